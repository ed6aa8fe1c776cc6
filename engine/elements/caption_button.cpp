#include "engine/elements/caption_button.h"

#include "engine/startup.h"
#include "engine/window/window_options.h"

namespace {

constexpr Size kCloseCell{39, 19};
constexpr Size kOtherCell{28, 19};
constexpr int kCellTop = 2;
constexpr int kCellGap = 1;

// The sprite holds the glyphs side by side in this order, each in three cells: normal, hot and
// pressed.
enum class Glyph { Close, Maximize, Restore, Minimize, Extra1, Extra2, Extra3, Extra4 };
constexpr int kCellsPerGlyph = 3;
constexpr int kCloseGlyphWidth = kCellsPerGlyph * (kCloseCell.width + kCellGap);
constexpr int kOtherGlyphWidth = kCellsPerGlyph * (kOtherCell.width + kCellGap);

constexpr int kFadeInterval = 60;
constexpr int kFadeInFrames = 3;
constexpr int kFadeOutFrames = 4;

std::optional<Glyph> GlyphOf(unsigned kind, bool maximized) {
    switch (kind) {
        case EXCF_CLOSE: return Glyph::Close;
        case EXCF_MAXIMIZE: return maximized ? Glyph::Restore : Glyph::Maximize;
        case EXCF_MINIMIZE: return Glyph::Minimize;
        case EXCF_EXTRA1: return Glyph::Extra1;
        case EXCF_EXTRA2: return Glyph::Extra2;
        case EXCF_EXTRA3: return Glyph::Extra3;
        case EXCF_EXTRA4: return Glyph::Extra4;
        default: return {};
    }
}

// Where the glyph's first cell starts in the sprite.
int GlyphLeft(Glyph glyph) {
    if (glyph == Glyph::Close) return 0;
    return kCloseGlyphWidth + (static_cast<int>(glyph) - 1) * kOtherGlyphWidth;
}

}  // namespace

Size Ex_CaptionButton::ExtentOf(unsigned buttonKind) {
    return buttonKind == EXCF_CLOSE ? kCloseCell : kOtherCell;
}

Ex_Element* Ex_CaptionButton::Create(ElementParent where, const RectI& bounds, unsigned buttonKind,
                                     bool shown) {
    if (Handle()) return this;

    captionKind = buttonKind;
    return CreateElement(where, bounds,
                         {.kind = EXK_CAPTIONBUTTON,
                          .visible = shown,
                          .focusable = false,
                          .transitionInterval = kFadeInterval});
}

void Ex_CaptionButton::DrawState(State newState, bool force, int frames) {
    if (newState == state && !force) return;

    state = newState;
    Transition(frames);
    const auto paint = Ex_BeginPaint(*this);
    if (!paint) return;
    if (const std::optional<Glyph> glyph = GlyphOf(captionKind, IsZoomed(Hwnd()))) {
        const Size cell = ExtentOf(captionKind);
        const int x = GlyphLeft(*glyph) + static_cast<int>(state) * (cell.width + kCellGap);
        Ex_DrawImagePart(paint->graphics, Ex_CaptionButtonSprite.get(), paint->area,
                         RectI{x, kCellTop, cell.width, cell.height});
    }
    Ex_EndPaint(*this, *paint);
}

LRESULT Ex_CaptionButton::ElementProc(const Message& message) {
    switch (message.id) {
        case WM_PAINT: DrawState(State::Normal, true); break;
        case WM_LBUTTONDOWN: DrawState(State::Pressed); break;
        case WM_LBUTTONUP: DrawState(State::Hot); break;
        case EXM_MOUSEENTER: DrawState(State::Hot, false, kFadeInFrames); break;
        case EXM_MOUSELEAVE: DrawState(State::Normal, false, kFadeOutFrames); break;
        case EXM_TRANSITIONEND: Transition(0); break;
        case EXM_CANPRESS: return 0;
        case EXM_CLICK: OnClick(); break;
        case EXM_MOVED:
            // The caption is laid out anew whenever the window is maximised or restored.
            if (captionKind == EXCF_MAXIMIZE) DrawState(State::Normal, true);
            break;
        case WM_DESTROY:
            captionKind = 0;
            state = State::Normal;
            break;
        default: break;
    }
    return kUnhandled;
}

void Ex_CaptionButton::OnClick() const {
    if (Disabled()) return;

    const HWND window = Hwnd();
    switch (captionKind) {
        case EXCF_CLOSE: PostMessageW(window, WM_CLOSE, 0, 0); break;
        case EXCF_MAXIMIZE:
            PostMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
            break;
        case EXCF_MINIMIZE:
            if (!IsIconic(window)) PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            break;
        default: break;
    }
}
