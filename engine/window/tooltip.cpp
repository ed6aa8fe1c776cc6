#include "engine/window/tooltip.h"

#include "base/code_page.h"

namespace {

constexpr int kWidestTip = 1024;

}  // namespace

TooltipWindow::TooltipWindow(HWND window)
    : tooltip(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, L"",
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, nullptr, nullptr,
                              nullptr, nullptr)),
      // The size that every version of the common controls accepts.
      toolInfo{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE),
               .uFlags = TTF_SUBCLASS,
               .hwnd = window} {
    SendMessageW(Hwnd(), TTM_SETMAXTIPWIDTH, 0, kWidestTip);
}

TooltipWindow::~TooltipWindow() {
    RemoveTool();
}

void TooltipWindow::SetTool(const RectF& area, std::string_view text) {
    RemoveTool();
    if (text.empty()) return;

    toolText = Ex_AnsiToWide(text);
    toolInfo.rect = Ex_XywhToRect(area);
    toolInfo.lpszText = toolText.data();
    Send(TTM_ADDTOOLW);
}

void TooltipWindow::MoveTool(const RectF& area) {
    toolInfo.rect = Ex_XywhToRect(area);
    Send(TTM_NEWTOOLRECTW);
}

void TooltipWindow::Send(UINT message) {
    SendMessageW(Hwnd(), message, 0, reinterpret_cast<LPARAM>(&toolInfo));
}
