#include "app/runtime/unit.h"

#include "base/code_page.h"
#include "resources/resource_ids.h"

namespace {

constexpr wchar_t kClassName[] = L"Tarnwick";

// Closing, the system menu, and Alt with a key, which ends in one of them.
bool IsWindowCommand(UINT message) {
    return message == WM_CLOSE || message == WM_SYSCOMMAND ||
           (message >= WM_SYSKEYDOWN && message <= WM_SYSDEADCHAR);
}

void Bind(HWND window, Unit* unit) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(unit));
}

Unit* UnitBoundTo(HWND window) {
    return reinterpret_cast<Unit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

void Unit::RegisterWindowClass() {
    static const UniqueIcon smallIcon = LoadSmallIcon(IDI_TARNWICK);
    const HINSTANCE module = GetModuleHandleW(nullptr);
    // No background brush: erasing would flicker under whatever draws the window.
    const WNDCLASSEXW windowClass = {.cbSize = sizeof windowClass,
                                     .style = CS_DBLCLKS,
                                     .lpfnWndProc = Procedure,
                                     .hInstance = module,
                                     .hIcon = LoadIconW(module, MAKEINTRESOURCEW(IDI_TARNWICK)),
                                     .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                     .lpszClassName = kClassName,
                                     .hIconSm = smallIcon.get()};
    RegisterClassExW(&windowClass);
}

Unit::Unit(const UnitWindowOptions& options)
    : window(CreateWindowExW(
          options.extendedStyle, kClassName, Ex_AnsiToWide(options.title).c_str(), options.style,
          options.position.x, options.position.y, options.size.cx, options.size.cy, options.parent,
          nullptr, GetModuleHandleW(nullptr), nullptr)),
      takesCommands(options.takesCommands) {
    Bind(Handle(), this);
}

Unit::~Unit() {
    Bind(Handle(), nullptr);
}

void Unit::Abandon() {
    Bind(window.release(), nullptr);
}

LRESULT CALLBACK Unit::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Unit* unit = UnitBoundTo(handle)) {
        if (!unit->takesCommands && IsWindowCommand(message)) return 0;
        if (const std::optional<LRESULT> answer = unit->OnMessage(message, wParam, lParam)) {
            return *answer;
        }
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

UniqueIcon LoadSmallIcon(int resource) {
    return UniqueIcon(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
}
