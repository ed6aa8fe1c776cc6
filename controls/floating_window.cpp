#include "controls/floating_window.h"

#include "engine/window/native_window.h"
#include "engine/window/popup.h"

namespace {

// Among the low bits of the style, whose meaning is up to the window's class.
constexpr DWORD kUnwantedClassStyles = 0x4B0;

}  // namespace

UniqueWindow CreateFloatingWindow(HWND owner, std::string_view title, const RectI& bounds) {
    return Ex_CreatePopupWindow(owner, title,
                                {.x = bounds.x,
                                 .y = bounds.y,
                                 .width = bounds.width,
                                 .height = bounds.height,
                                 .style = WS_POPUP,
                                 .exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW});
}

bool AttachFloatingWindow(Ex_Window& host, HWND window, const FloatingLook& look) {
    host.SetPaintHandler(look.painter);
    const bool attached = host.Attach(window, {.bkColor = look.bkColor,
                                               .captionFlags = 0,
                                               .alpha = look.alpha,
                                               .frameStyle = FrameKind::SkinOnly,
                                               .spareOption = false,
                                               .resizable = false,
                                               .dragByBackground = false});
    if (attached) Ex_ClearWindowStyle(window, WS_SYSMENU | kUnwantedClassStyles);
    return attached;
}
