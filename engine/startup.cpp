#include "engine/startup.h"

#include "base/code_page.h"
#include "base/system_function.h"
#include "engine/drawing/font.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kClassIconResource = 129;

}  // namespace

void Ex_InitEngine() {
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&Ex_GdiplusToken, &input, nullptr);
    Ex_GetOsMajorVersion();
    Ex_DefaultFont = Ex_CreateDefaultFont();
    Ex_SetDefaultCursor(IDC_ARROW);
    Ex_CaptionButtonSprite = EmbeddedPicture(IDR_CAPTION_BUTTONS);
    Ex_RegisterWindowClass();
    InitCommonControls();  // for the tooltip class
}

// GetVersionEx would answer with the newest version that the manifest happens to name.
void Ex_GetOsMajorVersion() {
    OSVERSIONINFOW version{.dwOSVersionInfoSize = sizeof version};
    SystemFunction<LONG WINAPI(OSVERSIONINFOW*)>(L"ntdll.dll", "RtlGetVersion")(&version);
    Ex_OsMajorVersion = static_cast<int>(version.dwMajorVersion);
}

void Ex_SetDefaultCursor(HCURSOR cursor) {
    Ex_DefaultCursor = cursor;
}

void Ex_SetDefaultCursor(LPCWSTR systemCursor) {
    Ex_DefaultCursor = LoadCursorW(nullptr, systemCursor);
}

void Ex_RegisterWindowClass(const WindowClassOptions& options) {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    Ex_ClassIcon =
        options.icon ? *options.icon : LoadIconW(program, MAKEINTRESOURCEW(kClassIconResource));

    const std::wstring name = Ex_AnsiToWide(options.name);
    const WNDCLASSEXW windowClass{.cbSize = sizeof windowClass,
                                  .style = options.style,
                                  .lpfnWndProc = options.procedure,
                                  .hInstance = program,
                                  .hIcon = Ex_ClassIcon,
                                  .hCursor = options.cursor,
                                  .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                  .lpszClassName = name.c_str()};
    RegisterClassExW(&windowClass);
}
