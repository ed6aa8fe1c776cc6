/*
 * Builds a popup window filled with controls and disturbs it at random from inside its own event
 * routines. The Add methods record each control with a routine that creates it and one that
 * changes it; the constructor then creates them, and Run shows the window and stays in a modal
 * loop. Handlers made by Routine call MakeMischief on a lucky roll, which may destroy the window,
 * open boxes and menus, pump messages or go on to Meddle. Destroyed elements stay in exhibits
 * without a handle, so Meddle can create them again.
 */
#include "tests/stress/gallery.h"

#include "base/message_loop.h"
#include "controls/button/button.h"
#include "controls/button/glow_button.h"
#include "controls/button/image_button.h"
#include "controls/calendar.h"
#include "controls/drop_down/combox.h"
#include "controls/edit/edit.h"
#include "controls/group_box.h"
#include "controls/list_view/list_view.h"
#include "controls/message_box.h"
#include "controls/scroll_bar.h"
#include "engine/window/popup.h"
#include "tests/support/host_fixture.h"

namespace {

// MakeMischief does nothing once three calls of it are under way. Pumped messages and open boxes
// can run handlers inside handlers, and without this limit they could nest until the stack ran
// out.
constexpr int kDeepestMischief = 3;
constexpr int kIconSize = 16;

Bytes Square(COLORREF color) {
    return SolidPng({kIconSize, kIconSize}, Ex_ColorToArgb(color));
}

}  // namespace

// The window is the last member declared, so it is destroyed first, while the host, menus, icons
// and exhibits that its handlers may use still exist.
Gallery::Gallery(Dice& itsDice)
    : dice(itsDice),
      icons(ImageList_Create(kIconSize, kIconSize, ILC_COLOR32, 1, 0)),
      window(Ex_CreatePopupWindow(nullptr, "Gallery", {.width = 640, .height = 470})) {
    ImageList_AddIcon(icons.get(), LoadIconW(nullptr, IDI_WARNING));
    host.Attach(window.get(), {.bkColor = RGB(78, 169, 233),
                               .alpha = dice.OneIn(4) ? std::optional(220) : std::nullopt,
                               .frameStyle = dice.OneOf({FrameKind::Square, FrameKind::Rounded}),
                               .resizable = true,
                               .dragByBackground = dice.OneIn(2)});
    host.SetCloseEffect(AnyEffect());
    // Building the window takes as long as a hundred events.
    host.SetMessageHook([this](HWND, const Message& message) {
        // The dice are rolled for WM_CLOSE alone, as && stops at any other message. Five closes in
        // six on average are answered with 0 here, and the sixth is left unhandled.
        return message.id == WM_CLOSE && !dice.OneIn(6) ? 0 : kUnhandled;
    });
    host.SetLeftDownHandler(Routine(60));
    host.SetLeftUpHandler(Routine(60));
    host.SetDoubleClickHandler(Routine(20));
    host.SetMouseEnterHandler(Routine(100));
    host.SetMouseLeaveHandler(Routine(100));
    host.SetFocusGainedHandler(Routine(60));
    host.SetFocusLostHandler(Routine(60));
    host.SetResizedHandler(Routine(20));
    host.SetRightUpHandler([this](const HostEvent& event) {
        if (event.kind != EXK_EDIT) menu.Popup(event.window);
    });

    FillMenus();
    // These calls only record exhibits. Creation waits until the list is complete, so a routine
    // that runs meanwhile has exhibits to choose from, and the loop below never sees the vector
    // grow.
    AddButtons();
    AddEdits();
    AddDropDowns();
    AddListViews();
    AddOthers();
    for (const Exhibit& exhibit : exhibits) Create(exhibit);
}

void Gallery::Run() {
    host.ShowAnimated(AnyEffect());
    SetForegroundWindow(window.get());
    RunModalLoop(window.get());
}

// Both routines get the control through std::ref, since std::bind would store a copy. The control
// keeps its heap address when its unique_ptr moves into exhibits, so the references hold as long
// as the exhibit does.
template <class Control>
void Gallery::Add(std::function<void(Control&)> create, std::function<void(Control&)> change) {
    auto control = std::make_unique<Control>();
    const auto subject = std::ref(*control);
    exhibits.push_back(
        {std::move(control), std::bind(create, subject), std::bind(change, subject)});
}

void Gallery::Create(const Exhibit& exhibit) {
    exhibit.create();
    exhibit.element->Tooltip("提示");
    for (const UINT code : {EXM_SETFOCUS, EXM_KILLFOCUS, UINT{WM_KEYDOWN}, UINT{WM_MOUSEWHEEL}}) {
        exhibit.element->SetEventHandler(code, Routine(40));
    }
}

void Gallery::AddButtons() {
    const auto rename = [this](Ex_ButtonBase& button) { button.Caption(AnyText()); };
    Add<Ex_Button>(
        [this](Ex_Button& button) {
            button.Create(window.get(), {15, 40, 80, 28}, {.caption = "&Box"});
            button.Icon(Square(RGB(200, 0, 0)));
            button.SetEventHandler(EXM_CLICK, [this](const ElementEvent&) { ShowBox(); });
        },
        rename);
    Add<Ex_GlowButton>(
        [this](Ex_GlowButton& button) {
            button.Create(window.get(), {100, 40, 80, 28}, {.caption = "菜单(&M)"});
            button.SetEventHandler(EXM_CLICK, [this](const auto&) { menu.Popup(window.get()); });
        },
        rename);
    Add<Ex_ImageButton>(
        [this](Ex_ImageButton& button) {
            button.Create(window.get(), {185, 40, 40, 28});
            button.SetImages({.normal = Square(RGB(0, 160, 0)), .hot = Square(RGB(0, 0, 200))});
            // Below(1) can only be 0, so every click here calls MakeMischief.
            button.SetEventHandler(EXM_CLICK, Routine(1));
        },
        rename);
}

void Gallery::AddEdits() {
    const auto add = [this](RectI bounds, EditOptions options) {
        // The create routine runs after AddEdits has returned, and again whenever the edit is
        // recreated, so bounds and options are captured by value.
        Add<Ex_Edit>(
            [=, this](Ex_Edit& edit) {
                edit.Create(window.get(), bounds, options);
                edit.SetChangedHandler(Routine(20));
            },
            [this](Ex_Edit& edit) { edit.Text(AnyText(), dice.OneIn(2)); });
    };
    constexpr std::string_view kLines =
        "第一行 one\r\n\r\na line that is too long for its box\r\n4\r\n5\r\n6";
    add({15, 75, 110, 24}, {.text = "单行 single line of text"});
    add({130, 75, 110, 24}, {.text = "密码pw", .inputMode = EditMode::Password});
    add({245, 75, 110, 24}, {.text = "-1.5", .inputMode = EditMode::Decimal});
    add({360, 75, 110, 24}, {.text = "只读 read-only", .inputMode = EditMode::ReadOnly});
    add({15, 105, 170, 70}, {.text = kLines, .multiLine = true});
    add({190, 105, 170, 70},
        {.text = kLines, .multiLine = true, .scrollBars = EditScrollBars::Vertical});
}

void Gallery::AddDropDowns() {
    for (const bool editable : {false, true}) {
        Add<Ex_Combox>(
            [=, this](Ex_Combox& list) {
                list.Create(window.get(), {editable ? 360 : 245, 40, 110, 26},
                            {.items = {"一", "二", "", "4", "5", "6", "7", "8", "9", "ten"},
                             .editable = editable});
                list.SetDropDownHandler(Routine(10));
                list.SetCloseUpHandler(Routine(10));
                list.SetSelChangedHandler(Routine(5));
            },
            [this](Ex_Combox& list) {
                if (dice.OneIn(10)) list.ClearItems();
                // Below(12) gives 0 to 11 while the list starts with ten items, so an index can
                // lie past the end. After ClearItems there is no item at all for DeleteItem to
                // find.
                list.DeleteItem(dice.Below(12));
                list.InsertItem(dice.Below(12), AnyText());
                list.CurSel(dice.Below(12));
            });
    }
}

void Gallery::AddListViews() {
    const auto change = [this](Ex_ListView& list) {
        // A list of 40 gives 0 to 41 and an empty one 0 or 1, so the methods below are also called
        // with items that do not exist.
        const int item = dice.Below(list.ItemCount() + 2);
        switch (dice.Below(8)) {
            case 0: list.ClearItems(); break;
            case 1: list.DeleteColumn(dice.Below(4)); break;
            case 2: list.InsertColumn(AnyText(), {.width = dice.Below(200)}); break;
            case 3: list.DeleteItem(item); break;
            case 4: list.EnsureVisible(item); break;
            case 5: list.CurrentItem(item); break;
            case 6: list.SetCellText(item, dice.Below(4), AnyText()); break;
            default: list.InsertItem(AnyText(), {.index = item, .redraw = true});
        }
    };
    const auto add = [&](RectI bounds, ListViewOptions options) {
        const auto create = [=, this](Ex_ListView& list) {
            // Skips the whole routine for a list that already has a handle, so that its columns
            // and 40 items are not added twice.
            if (list.Handle()) return;
            list.Create(window.get(), bounds, options);
            list.SetImageLists({icons.get(), icons.get()});
            for (const char* title : {"名称", "Size", ""}) list.InsertColumn(title, {.width = 90});
            // The icons run -1, 0, 1 and around again, but the image list holds a single image, at
            // index 0.
            for (int i = 0; i < 40; ++i) list.InsertItem(AnyText(), {.icon = i % 3 - 1});
            list.SetClickHandler(Routine(10));
            list.SetRightClickHandler(Routine(10));
            list.SetCurrentChangedHandler(Routine(10));
            list.SetCheckHandler(Routine(3));
        };
        Add<Ex_ListView>(create, change);
    };
    add({15, 185, 200, 130}, {.singleSelection = false, .checkBoxes = true});
    add({220, 185, 180, 130}, {.view = ListViewKind::Icon, .singleSelection = dice.OneIn(2)});
    add({15, 325, 150, 130}, {.view = ListViewKind::List});
}

void Gallery::AddOthers() {
    Add<Ex_GroupBox>(
        [this](auto& group) {
            group.Create(window.get(), {175, 325, 225, 130}, {.caption = "组"});
        },
        [this](auto& group) { group.Caption(AnyText()); });
    // Names the element itself and not its slot in exhibits, so it stays valid when the next Add
    // calls make the vector grow. The label and the picture are created inside the group and are
    // therefore added after it.
    Ex_Element& group = *exhibits.back().element;
    Add<Ex_Label>(
        [&group](auto& label) {
            label.Create(group, {185, 345, 120, 40}, {.text = "标签"});
        },
        [this](auto& label) { label.Text(AnyText(), TransitionOptions{}); });
    Add<Ex_Picture>(
        [&group](auto& picture) {
            picture.Create(group, {320, 345, 24, 24}, AnimatedGif(), {.playing = true});
        },
        [this](auto& picture) {
            const auto style = static_cast<TransitionKind>(dice.Between(-1, 4));
            picture.Image(dice.OneIn(4) ? Square(0) : AnimatedGif(), TransitionOptions{style});
        });
    Add<Ex_Calendar>(
        [this](Ex_Calendar& calendar) {
            // The start is the 31st of January in a leap year: a month on there is no such day, as
            // February 2028 ends on the 29th.
            calendar.Create(window.get(), {410, 185, 210, 160},
                            {.date = MakeDateTime(2028, 1, 31)});
            calendar.SetNavigateHandler(Routine(5));
            calendar.SetDayPickedHandler(Routine(5));
        },
        &Ex_Calendar::Update);
    for (const RectI bounds : {RectI{410, 360, 180, 10}, RectI{605, 350, 10, 105}}) {
        const auto orientation =
            bounds.width > bounds.height ? Orientation::Horizontal : Orientation::Vertical;
        Add<Ex_ScrollBar>(
            [=, this](Ex_ScrollBar& bar) {
                bar.Create(window.get(), bounds, {.orientation = orientation});
                bar.SetChangedHandler(Routine(20));
            },
            [this](Ex_ScrollBar& bar) {
                bar.Maximum(dice.OneOf({0, 1, 100, INT_MAX}));
            });
    }
}

void Gallery::FillMenus() {
    const auto fill = [this](Ex_Menu& level, const Ex_Menu* next) {
        level.AddItem("命令(&B)", {.icon = Square(0), .routine = Routine(1)});
        level.AddItem("", {.itemKind = MenuItemKind::Separator});
        level.AddItem("Checked", {.state = MenuItemState::Checked, .notify = true, .command = 'V'});
        level.AddItem("Disabled", {.state = MenuItemState::Disabled});
        level.AddItem("Hidden", {.state = MenuItemState::Hidden});
        level.SetPopupHandler(Routine(20));
        // The innermost menu ends here. In the others both entries open the same next level.
        if (!next) return;
        for (const char* text : {"&Submenu", "更多(&M)"}) {
            level.AddItem(text, {.itemKind = MenuItemKind::Submenu, .submenu = next->Watch()});
        }
    };
    fill(menu, &submenu);
    fill(submenu, &innermostMenu);
    fill(innermostMenu, nullptr);
}

// Runs inside whatever handler called it, and does nothing when host.Hwnd() is null. Of the 40
// rolls, 0 destroys the window, 1 redraws it, 2 to 7 open a box or a menu or pump messages, and
// the other 32 go to Meddle.
void Gallery::MakeMischief() {
    if (depth == kDeepestMischief || !host.Hwnd()) return;
    ++depth;
    switch (dice.Below(40)) {
        // The Gallery outlives its window: Run cannot return before the handlers on the stack
        // have, so the code after the switch still has a live object to work on.
        case 0: DestroyWindow(window.get()); break;
        case 1:
            host.Redraw({.bkColor = dice.Below(1 << 24), .presentMode = PresentMode::FadeIn});
            break;
        case 2:
        case 3: ShowBox(); break;
        case 4:
        case 5: menu.Popup(window.get()); break;
        case 6:
        case 7: PumpPendingMessages(); break;
        default: Meddle();
    }
    --depth;
}

// Half of the time it is the element with the focus, whose routine is likely to be the one running.
void Gallery::Meddle() {
    const Exhibit* exhibit = &exhibits[dice.Bits() % exhibits.size()];
    if (dice.OneIn(2)) {
        for (const Exhibit& other : exhibits) {
            if (other.element.get() == host.Focus()) exhibit = &other;
        }
    }
    Ex_Element& element = *exhibit->element;
    if (!element.Handle()) return Create(*exhibit);

    // Cases 0 to 8 have one chance in 14 each; 9 to 13 fall to default, so the exhibit's own
    // change gets five.
    switch (dice.Below(14)) {
        case 0: return element.Destroy();
        case 1: element.Destroy(); return Create(*exhibit);
        case 2: return element.Visible(!element.Visible());
        case 3: return element.Disabled(!element.Disabled());
        case 4: return element.Move({.width = dice.Below(220), .height = dice.Below(140)});
        case 5: return element.Move({.x = dice.Between(-50, 600), .y = dice.Between(-50, 450)});
        case 6: return element.Alpha(dice.Below(256));
        case 7: return element.SetZOrder(dice.OneOf({ZOrder::Top, ZOrder::Bottom}));
        case 8: return host.SetFocusElement(element);
        default: return exhibit->change();
    }
}

void Gallery::ShowBox() {
    Ex_MsgBox(window.get(), AnyText(),
              {.boxKind = static_cast<BoxKind>(dice.Between(BoxKindOk, BoxKindRetryCancel)),
               .iconType = dice.OneOf({BoxIconNone, BoxIconQuestion, BoxIconSuccess}),
               .playBeep = false,
               .centerOnOwner = dice.OneIn(2),
               .boxShowEffect = AnyEffect(),
               .boxCloseEffect = AnyEffect(),
               .glowButtons = dice.OneIn(2)});
}

WindowEffect Gallery::AnyEffect() {
    // Counts on the effects running from 0 to Zoom without gaps; one added after Zoom would never
    // be chosen.
    return static_cast<WindowEffect>(dice.Between(0, static_cast<int>(WindowEffect::Zoom)));
}

// "\x81" is half a character.
std::string Gallery::AnyText() {
    std::string text;
    // Zero to five pieces, so the text may be empty, and an ampersand or a line break can land
    // anywhere, in captions as well as in edits.
    for (int pieces = dice.Below(6); pieces > 0; --pieces) {
        text += dice.OneOf(
            {"word", " ", "汉字", "42", "\r\n", "\n", "\t", "&", "\x81", "a longer piece"});
    }
    return text;
}
