#include "controls/message_box.h"

#include <algorithm>
#include <memory>

#include "base/code_page.h"
#include "base/conversions.h"
#include "base/message_loop.h"
#include "base/one_based.h"
#include "controls/button/button.h"
#include "controls/button/glow_button.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "resources/resource_ids.h"

namespace {

struct Choice {
    std::string_view caption;
    BoxResult result;
};

// From right to left.
std::vector<Choice> ChoicesOf(BoxKind kind) {
    constexpr Choice kOk{"确认", BoxResultOk};
    constexpr Choice kCancel{"取消", BoxResultCancel};
    constexpr Choice kAbort{"放弃", BoxResultAbort};
    constexpr Choice kRetry{"重试", BoxResultRetry};
    constexpr Choice kIgnore{"忽略", BoxResultIgnore};
    constexpr Choice kYes{"是(&Y)", BoxResultYes};
    constexpr Choice kNo{"否(&N)", BoxResultNo};
    switch (kind) {
        case BoxKindOkCancel: return {kCancel, kOk};
        case BoxKindAbortRetryIgnore: return {kIgnore, kRetry, kAbort};
        case BoxKindYesNoCancel: return {kCancel, kNo, kYes};
        case BoxKindYesNo: return {kNo, kYes};
        case BoxKindRetryCancel: return {kCancel, kRetry};
        default: return {kOk};
    }
}

std::vector<Choice> ChoicesFor(const MsgBoxOptions& options) {
    std::vector<Choice> choices = ChoicesOf(options.boxKind);
    if (const auto& texts = options.buttonTexts) {
        choices.resize(std::min(choices.size(), texts->size()));
        for (std::size_t i = 0; i < choices.size(); ++i) choices[i].caption = (*texts)[i];
    }
    return choices;
}

// A button's tag is "box|result|number", where the box is known by its window.
struct ButtonTag {
    BoxResult result;
    int number;
};

constexpr char kTagSeparator = '|';

std::string FormatTag(HWND box, ButtonTag tag) {
    return std::to_string(HandleToLong(box)) + kTagSeparator + std::to_string(tag.result) +
           kTagSeparator + std::to_string(tag.number);
}

// Empty for a button that is not one of the box's own.
std::optional<ButtonTag> ParseTag(std::string_view tag) {
    if (std::ranges::count(tag, kTagSeparator) != 2) return {};
    const auto numberAfter = [tag](std::size_t separator) {
        return TruncateToInt(ParseDouble(tag.substr(separator + 1)));
    };
    return ButtonTag{static_cast<BoxResult>(numberAfter(tag.find(kTagSeparator))),
                     numberAfter(tag.rfind(kTagSeparator))};
}

constexpr RectF kSmallestBox{0, 0, 320, 150};
constexpr RectF kTextBesideIcon{85, 43, 200, 50};
constexpr RectF kTextAlone{30, 43, 260, 50};
constexpr RectI kIconRect{30, 40, 40, 40};

constexpr Size kPlainButton{70, 24};
constexpr Size kGlowButton{70, 26};
constexpr int kButtonMargin = 8;
constexpr int kButtonMarginAfterResize = 10;

struct BoxLayout {
    RectI window;  // on the screen
    RectI text;
};

// The box grows by as much as the text is too large for it.
BoxLayout LayOutBox(const RectF& reference, const RectF& measured, bool hasIcon) {
    constexpr float kSpareWidth = 10;
    constexpr float kSpareHeight = 5;
    constexpr float kShortTextHeight = 30;
    constexpr float kShortTextDrop = 4;

    RectF box = kSmallestBox;
    RectF text = hasIcon ? kTextBesideIcon : kTextAlone;
    if (measured.width > text.width) {
        box.width += measured.width - text.width;
        text.width = measured.width + kSpareWidth;
    }
    if (measured.height > text.height) {
        box.height += measured.height - text.height;
        text.height = measured.height + kSpareHeight;
    }
    if (measured.height < kShortTextHeight) text.y += kShortTextDrop;

    box.x = reference.x + (reference.width - box.width) / 2;
    box.y = reference.y + (reference.height - box.height) / 2;
    return {Trunc(box), Trunc(text)};
}

// A minimised window lies off the screen, where nobody could answer the box.
RectI ReferenceFor(HWND owner, bool centerOnOwner) {
    const bool onOwner = centerOnOwner && IsWindow(owner) && !IsIconic(owner);
    return onOwner ? WindowBounds(owner) : Ex_GetWorkArea();
}

Point ButtonPlace(Size box, int number, int margin) {
    constexpr int kPitch = 75;
    constexpr int kRise = 35;
    return {box.width - number * kPitch - margin, box.height - kRise};
}

void Ex_MsgBoxRelayout(HWND window, Size size) {
    for (const ElementKind kind : {EXK_BUTTON, EXK_GLOWBUTTON}) {
        Ex_Element* button = nullptr;
        while ((button = Ex_FindElementByKind(window, nullptr, button, kind))) {
            const auto tag = ParseTag(button->Tag());
            if (!tag) continue;
            const Point place = ButtonPlace(size, tag->number, kButtonMarginAfterResize);
            button->Move({.x = place.x, .y = place.y}, false);
        }
    }
}

AttachOptions OwnLook(const MsgBoxOptions& options) {
    constexpr int kLastVersionWithoutBlur = 5;
    const bool canBlur = options.lookAlpha && Ex_OsMajorVersion > kLastVersionWithoutBlur;
    return {.bkImage = options.lookImage,
            .bkColor = options.lookColor,
            .alpha = options.lookAlpha,
            .bkLayout = options.lookImageLayout,
            .frameStyle = options.lookFrameStyle,
            .resizable = false,
            .edgeGlow = options.lookEdgeGlow,
            .blurBehind = options.lookBlur.value_or(canBlur),
            .margins = options.lookMargins};
}

AttachOptions LookOf(const Ex_Window& owner) {
    const FrameKind frame = owner.FrameStyle();
    return {.alpha = owner.Alpha(),
            .bkLayout = owner.BkLayout(),
            .frameStyle = frame == FrameKind::SkinOnly ? FrameKind::Rounded : frame,
            .spareOption = owner.SpareOption(),
            .resizable = false,
            .blurBehind = owner.BlurBehind(),
            .margins = owner.Margins(),
            .skinParent = owner.Hwnd()};
}

AttachOptions ChooseLook(HWND owner, const MsgBoxOptions& options) {
    constexpr AttachOptions kTranslucentBlue{.bkColor = RGB(0, 136, 255), .alpha = 210};
    if (options.ownLook) return OwnLook(options);
    const Ex_Window* ownerHost = Ex_WindowFromHwnd(owner);
    return ownerHost ? LookOf(*ownerHost) : kTranslucentBlue;
}

int IconCell(UINT icon) {
    switch (icon) {
        case BoxIconWarning: return 1;
        case BoxIconQuestion: return 2;
        case BoxIconInfo: return 3;
        case BoxIconSuccess: return 4;
        default: return 0;
    }
}

// A white veil that thickens downwards and then thins again, as far as the band of the buttons.
void DrawPanel(Gdiplus::Graphics& graphics, Size size) {
    Gdiplus::Bitmap* strip = SharedPicture(IDR_MESSAGE_BOX_STRIP);
    constexpr RectF kVeilRows{0, 0, 1, 96};
    constexpr RectF kRowsUpwards{0, 97, 1, -21};
    constexpr RectF kBandRows{0, 129, 1, 31};
    constexpr int kFrameWidth = 7;
    constexpr int kVeilHeight = 96;
    constexpr int kBandHeight = 35;

    const RectI panel = Inset(AtOrigin(size), kFrameWidth);
    const auto stretch = [&](const RectF& rows, int top, int bottom) {
        const RectI target{panel.x, top, panel.width, bottom - top};
        Ex_DrawImagePart(graphics, strip, target, rows);
    };
    stretch(kVeilRows, panel.y, panel.y + kVeilHeight);
    stretch(kRowsUpwards, panel.y + kVeilHeight, panel.Bottom() - kBandHeight);
    stretch(kBandRows, panel.Bottom() - kBandHeight, panel.Bottom());
}

void Ex_MsgBoxPaint(HWND window, Gdiplus::Graphics& graphics, Size size) {
    DrawPanel(graphics, size);

    const UINT icon = kMessageBoxIcon.Get(window);
    if (kPopupKind.Get(window) != PopupKind::MessageBox || icon == BoxIconNone) return;
    const RectI cell{IconCell(icon) * kIconRect.width, 0, kIconRect.width, kIconRect.height};
    Ex_DrawImagePart(graphics, SharedPicture(IDR_MESSAGE_BOX_ICONS), kIconRect, cell);
}

bool Dismisses(const Message& message) {
    return message.id == WM_CLOSE || Ex_IsCloseKey(message);
}

void Ex_MsgBoxModalLoop(HWND box) {
    RunModalLoop(box);
}

class Box {
public:
    explicit Box(const MsgBoxOptions& boxOptions) : options(boxOptions) {}

    BoxResult Run(HWND owner, std::string_view text);

private:
    bool Attach(HWND owner);
    BoxLayout FitTo(std::string_view text, const RectI& reference);
    void CreateButtons(Size size);
    void CreateButton(const Choice& choice, Point place);
    void Show();
    LRESULT OnMessage(HWND box, const Message& message);
    void Ex_MsgBoxClick(const HostEvent& click);

    const MsgBoxOptions& options;
    // Set once. The box lingers during its closing effect, and keys still reach its buttons then.
    std::optional<BoxResult> answer;
    Ex_Window host;
    std::vector<std::unique_ptr<Ex_ButtonBase>> buttons;
    Ex_Label label;
    UniqueWindow window;  // last, so that it goes while all that its messages reach is still there
};

BoxResult Box::Run(HWND owner, std::string_view text) {
    const RectI reference = ReferenceFor(owner, options.centerOnOwner);
    const RectI start = LayOutBox(reference, {}, false).window;
    window = Ex_CreatePopupWindow(owner, options.titleText,
                                  {start.x, start.y, start.width, start.height});
    if (!window) return BoxResultCancel;

    // From here on, because the opening effect dispatches messages too.
    const ExclusiveInput modal(window.get());
    if (!Attach(owner)) return BoxResultCancel;

    const BoxLayout layout = FitTo(text, reference);
    CreateButtons(layout.window.Extent());
    label.Create(window.get(), layout.text, {.text = text, .multiLine = true});
    Raise(options.sizedRoutine, window.get(), layout.window.Extent());

    if (host.Hwnd()) Show();
    Ex_MsgBoxModalLoop(host.Hwnd());
    return answer.value_or(BoxResultCancel);
}

bool Box::Attach(HWND owner) {
    kPopupKind.Set(window.get(), PopupKind::MessageBox);
    kMessageBoxIcon.Set(window.get(), options.iconType);

    AttachOptions look = ChooseLook(owner, options);
    look.captionFlags = options.titleBarParts;
    host.SetPaintHandler(Ex_MsgBoxPaint);
    if (!host.Attach(window.get(), look)) return false;

    host.SetMessageHook(std::bind_front(&Box::OnMessage, this));
    host.SetResizedHandler(Ex_MsgBoxRelayout);
    host.SetClickHandler(std::bind_front(&Box::Ex_MsgBoxClick, this));
    return true;
}

BoxLayout Box::FitTo(std::string_view text, const RectI& reference) {
    const auto measured = Ex_MeasureString(host.Ex_WindowGraphics(), Ex_AnsiToWide(text),
                                           Ex_DefaultFont.get(), nullptr, {});
    const BoxLayout layout =
        LayOutBox(reference, measured.value_or(RectF{}), options.iconType != BoxIconNone);
    const auto [x, y, width, height] = layout.window;
    MoveWindow(window.get(), x, y, width, height, FALSE);
    return layout;
}

void Box::CreateButtons(Size size) {
    for (const Choice& choice : ChoicesFor(options)) {
        CreateButton(choice, ButtonPlace(size, CountOf(buttons) + 1, kButtonMargin));
    }
    const auto* chosen = ItemAt(buttons, options.defaultButton);
    if (!chosen) chosen = ItemAt(buttons, 1);
    if (chosen) host.SetFocusElement(**chosen);
}

void Box::CreateButton(const Choice& choice, Point place) {
    if (options.glowButtons) {
        buttons.push_back(std::make_unique<Ex_GlowButton>());
    } else {
        buttons.push_back(std::make_unique<Ex_Button>());
    }
    Ex_ButtonBase& button = *buttons.back();
    const Size size = options.glowButtons ? kGlowButton : kPlainButton;
    button.Create(window.get(), {place.x, place.y, size.width, size.height},
                  {.caption = choice.caption, .visible = false});
    button.Tag(FormatTag(window.get(), {choice.result, CountOf(buttons)}));
    if (!options.glowButtons) button.IconOffsetY(-1);
    button.Visible(true);
}

void Box::Show() {
    if (options.iconType != BoxIconNone && options.playBeep) MessageBeep(options.iconType);
    host.SetCloseEffect(options.boxCloseEffect);
    host.ShowAnimated(options.boxShowEffect);
    if (!host.Hwnd()) return;
    SetForegroundWindow(host.Hwnd());
    Ex_MakeTopmost(host.Hwnd());
}

LRESULT Box::OnMessage(HWND box, const Message& message) {
    if (!answer && Dismisses(message)) answer = BoxResultCancel;
    return Ex_PopupHook(box, message);
}

void Box::Ex_MsgBoxClick(const HostEvent& click) {
    const bool onButton = click.kind == EXK_BUTTON || click.kind == EXK_GLOWBUTTON;
    if (answer || !onButton || !click.element) return;

    const auto tag = ParseTag(click.element->Tag());
    answer = tag ? tag->result : BoxResultCancel;
    PostMessageW(click.window, WM_CLOSE, 0, 0);
}

Ex_Element* SearchStart(HWND window, const Ex_Element* parent, const Ex_Element* after) {
    if (after) return after->NextSibling();
    if (parent) return parent->FirstChild();
    const Ex_Window* host = Ex_WindowFromHwnd(window);
    return host ? host->FirstElement() : nullptr;
}

}  // namespace

BoxResult Ex_MsgBox(HWND ownerWindow, std::string_view messageText, const MsgBoxOptions& options) {
    return Box(options).Run(ownerWindow, messageText);
}

Ex_Element* Ex_FindElementByKind(HWND window, const Ex_Element* parent, const Ex_Element* after,
                                 ElementKind kind, bool followSiblings) {
    Ex_Element* candidate = SearchStart(window, parent, after);
    while (followSiblings && candidate && candidate->Kind() != kind) {
        candidate = candidate->NextSibling();
    }
    return candidate;
}
