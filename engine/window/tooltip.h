#pragma once

#include <string>
#include <string_view>

#include "base/handles.h"
#include "engine/drawing/geometry.h"

// A system tooltip for a window, with a single tool that is moved to wherever it is needed.
class TooltipWindow {
public:
    explicit TooltipWindow(HWND window);
    ~TooltipWindow();
    TooltipWindow(const TooltipWindow&) = delete;
    TooltipWindow& operator=(const TooltipWindow&) = delete;

    HWND Hwnd() const { return tooltip.get(); }

    // An empty text leaves the window without a tool.
    void SetTool(const RectF& area, std::string_view text);
    void MoveTool(const RectF& area);
    void RemoveTool() { Send(TTM_DELTOOLW); }

private:
    void Send(UINT message);

    UniqueWindow tooltip;
    std::wstring toolText;
    TOOLINFOW toolInfo;
};
