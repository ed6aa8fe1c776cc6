#include "controls/drop_down/popup.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/message_loop.h"
#include "controls/drop_down/skin.h"
#include "controls/floating_window.h"
#include "controls/list_view/list_view.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "engine/window/window.h"

namespace {

constexpr std::string_view kTitle = "Ri_ZeriraZE_Combox";
constexpr int kHeightPerItem = 19;
constexpr int kFrameHeight = 6;
constexpr int kMaxHeight = 130;
constexpr int kWindowAlpha = 111;
constexpr int kFrameWidth = 1;  // around the list
constexpr Argb kHighlight = Ex_ColorToArgb(RGB(0, 96, 192), 190);
// Posted to the popup by its list, with the row or 0 in wParam. It takes its turn behind whatever
// else has asked the popup to close, so the first of them decides.
constexpr UINT kRowPicked = WM_APP + 1;

void Ex_PaintDropDownPopup(HWND, Gdiplus::Graphics& graphics, Size size) {
    graphics.Clear(Argb{});
    DrawFrameCell(graphics, FrameCell::Hot, AtOrigin(size));
}

// One run of the popup. A press on another drop-down list opens the next before this one has
// returned, so nothing is shared between runs.
class DropDownPopup {
public:
    explicit DropDownPopup(std::function<void()> gone) : gone(std::move(gone)) {}
    bool Create(HWND owner, const RectI& bounds);
    void Fill(std::span<const std::string> items, std::string_view shown);
    int Run(const Watched<Ex_Element>& opener);

private:
    void CreateList(Size size);
    LRESULT OnMessage(HWND hwnd, const Message& message);
    void Ex_DropDownPicked(int index);

    // Decided by the first request to close: a row, or 0 for none.
    std::optional<int> Ex_DropDownChoice;
    std::function<void()> gone;

    Ex_Window host;
    Ex_ListView list;
    UniqueWindow window;  // last, so that it goes while the rest still answers its messages
};

bool DropDownPopup::Create(HWND owner, const RectI& bounds) {
    window = CreateFloatingWindow(owner, kTitle, bounds);
    const FloatingLook look{.painter = Ex_PaintDropDownPopup, .alpha = kWindowAlpha};
    if (!AttachFloatingWindow(host, window.get(), look)) return false;

    kPopupKind.Set(window.get(), PopupKind::DropDown);
    host.SetMessageHook(std::bind_front(&DropDownPopup::OnMessage, this));
    CreateList(bounds.Extent());
    return true;
}

void DropDownPopup::CreateList(Size size) {
    list.Create(window.get(), Inset(AtOrigin(size), kFrameWidth),
                {.headerHidden = true,
                 .gridLines = GridLines::None,
                 .hotTextColor = White(),
                 .selectedTextColor = White(),
                 .hotBackColor = kHighlight,
                 .selectedBackColor = kHighlight,
                 .backColor = White(0),
                 .borderColor = Black(0),
                 .visible = false});
    list.SelectOnHover(true);
    list.SetClickHandler([this](const ListEvent& event) { Ex_DropDownPicked(event.item); });
    // As wide as the rows beside the vertical bar, so that a trimmed text ends in view.
    const int besideBar =
        size.width - 2 * (kFrameWidth + Ex_ListView::kBorderWidth) - Ex_ScrollBar::kThickness;
    list.InsertColumn("", {.width = besideBar});
}

// The list stays hidden until it is scrolled into place, so that its rows are drawn only once.
void DropDownPopup::Fill(std::span<const std::string> items, std::string_view shown) {
    for (const std::string& item : items) list.InsertItem(item);
    list.SendMsg(EXM_LV_UPDATESCROLL);
    if (const int row = shown.empty() ? 0 : list.FindItem(shown)) {
        list.CurrentItem(row);
        list.EnsureVisible(row);
    }
    list.Visible(true);
}

int DropDownPopup::Run(const Watched<Ex_Element>& opener) {
    ShowWindow(window.get(), SW_SHOWNORMAL);
    SetForegroundWindow(window.get());
    host.SetFocusElement(list);
    RunLoopWhile([&] { return opener && host.Hwnd(); });
    return Ex_DropDownChoice.value_or(0);
}

LRESULT DropDownPopup::OnMessage(HWND hwnd, const Message& message) {
    switch (message.id) {
        case kRowPicked:
            if (!Ex_DropDownChoice) {
                Ex_DropDownChoice = static_cast<int>(message.wParam);
                SendMessageW(hwnd, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_CLOSE:
            if (!Ex_DropDownChoice) Ex_DropDownChoice = 0;
            break;
        case WM_DESTROY:
            if (gone) std::exchange(gone, {})();
            break;
        default: break;
    }
    return Ex_PopupHook(hwnd, message);
}

// Whichever press the release ends, also the one that opened the popup. The list raises no click
// for a release beside its rows, unless no row is current: then the index is 0, and the popup
// closes without a pick.
void DropDownPopup::Ex_DropDownPicked(int index) {
    PostMessageW(window.get(), kRowPicked, index, 0);
}

}  // namespace

RectI DropDownBounds(const RectI& box, int itemCount, const RectI& workArea) {
    const int height = itemCount == 0
                           ? kMaxHeight
                           : std::min(itemCount * kHeightPerItem + kFrameHeight, kMaxHeight);
    const bool fitsBelow = box.Bottom() + height <= workArea.Bottom();
    return {box.x, fitsBelow ? box.Bottom() : box.y - height, box.width, height};
}

int Ex_ShowDropDown(Ex_Element& element, std::span<const std::string> items, std::string_view shown,
                    std::function<void()> gone) {
    const RectI owner = WindowBounds(element.Hwnd());
    const RectI box = Ex_AdjustRect(Trunc(element.Rect()), owner.x, owner.y);
    const auto opener = element.Watch();

    DropDownPopup popup(std::move(gone));
    if (!popup.Create(element.Hwnd(), DropDownBounds(box, CountOf(items), Ex_GetWorkArea()))) {
        return 0;
    }
    popup.Fill(items, shown);
    return popup.Run(opener);
}
