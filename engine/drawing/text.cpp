#include "engine/drawing/text.h"

#include "base/one_based.h"
#include "engine/drawing/font.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"

namespace {

constexpr int kZeroTerminated = -1;

// The glow's canvas reaches this far beyond the text's top left corner, and is this much larger.
constexpr int kGlowMargin = 4;
constexpr int kGlowExtra = 7;

// Not every GDI+ knows that a carriage return before a line feed has no glyph. Where GDI+ knows it,
// taking the return out changes nothing, since it had neither a glyph nor a width.
std::wstring WithPlainLineFeeds(std::wstring text) {
    for (auto at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) {
        text.erase(at, 1);
    }
    return text;
}

// Whether a line that is too long is simply cut off at the right edge.
bool IsCutAtEdge(const Gdiplus::StringFormat* format) {
    return format && (format->GetFormatFlags() & Gdiplus::StringFormatFlagsNoWrap) &&
           !(format->GetFormatFlags() & Gdiplus::StringFormatFlagsNoClip) &&
           format->GetTrimming() == Gdiplus::StringTrimmingNone &&
           format->GetAlignment() == Gdiplus::StringAlignmentNear;
}

void DrawString(Gdiplus::Graphics& graphics, RectF layout, const std::wstring& text,
                const TextStyle& style, Argb color) {
    const Gdiplus::GraphicsState state = graphics.Save();
    // Wine leaves out a character unless both it and a margin fit, even when told not to trim. So
    // the line gets room for another, and the clip does the cutting. A GDI+ that draws the part
    // that fits draws the same within the clip: the line starts at the left whatever its width.
    if (IsCutAtEdge(style.format) && layout.width > 0 && layout.height > 0) {
        graphics.IntersectClip(layout);
        layout.width += 2 * Ex_FontSize(style.font);
    }
    if (!Ex_HasNoRoomForText(layout, style.font)) {
        const auto brush = Ex_SolidBrush(color);
        graphics.DrawString(WithPlainLineFeeds(text).c_str(), kZeroTerminated, style.font, layout,
                            style.format, &brush);
    }
    graphics.Restore(state);
}

Argb GlowColor(const TextStyle& style) {
    if (style.effectColor) return style.effectColor;
    return Ex_IsColorDark(style.color) ? White(85) : Black(75);
}

BitmapPtr Outline(Size canvasSize, Size textSize, const std::wstring& text,
                  const TextStyle& style) {
    BitmapPtr canvas = NewBitmap(canvasSize);
    Gdiplus::Graphics graphics(canvas.get());
    UseSmoothDrawing(graphics);
    const RectI centre{kGlowMargin, kGlowMargin, textSize.width, textSize.height};
    for (const Point shift : {Point{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}) {
        DrawString(graphics, Ex_AdjustRect(centre, shift.x, shift.y), text, style,
                   GlowColor(style));
    }
    return canvas;
}

BitmapPtr Shrink(Gdiplus::Image* image, float factor) {
    const RectF whole = AtOrigin(ImageSize(image));
    const Size size{Trunc(whole.width / factor), Trunc(whole.height / factor)};
    BitmapPtr shrunk = NewBitmap(size);
    Gdiplus::Graphics graphics(shrunk.get());
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetCompositingQuality(Gdiplus::CompositingQualityGammaCorrected);
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    Ex_DrawImageRect(graphics, image, AtOrigin(size));
    return shrunk;
}

}  // namespace

bool Ex_HasNoRoomForText(const RectF& layout, const Gdiplus::Font* font) {
    // A narrower layout counts as one without width, which does not limit the text.
    constexpr float kLeastWidth = 0.5f;
    const float margins = 2 * (Ex_FontSize(font) / 6);
    return layout.width >= kLeastWidth && layout.width - margins < kLeastWidth;
}

std::optional<RectF> Ex_MeasureString(const Gdiplus::Graphics& graphics, const std::wstring& text,
                                      const Gdiplus::Font* font,
                                      const Gdiplus::StringFormat* format, const RectF& layout) {
    if (Ex_HasNoRoomForText(layout, font)) return RectF{};
    Gdiplus::RectF bounds;
    const Gdiplus::Status status =
        graphics.MeasureString(WithPlainLineFeeds(text).c_str(), kZeroTerminated, font,
                               Gdiplus::RectF(layout), format, &bounds);
    if (status != Gdiplus::Ok) return {};
    // Wine gives a line no height at all when it is a fraction taller than the layout. A GDI+ that
    // gives every line that has a width its height never comes here.
    if (bounds.Width > 0 && bounds.Height <= 0) bounds.Height = layout.height;
    return FromGdiplus(bounds);
}

std::optional<RectF> Ex_MeasureRange(const Gdiplus::Graphics& graphics, const std::wstring& text,
                                     const Gdiplus::Font* font, Gdiplus::StringFormat* format,
                                     TextRange range, const RectF& layout,
                                     Gdiplus::Region* region) {
    // Not every GDI+ refuses such a range itself.
    if (range.first < 0 || range.count < 0 || range.first + range.count > CountOf(text)) return {};
    if (!format) return {};

    Gdiplus::Region ownRegion;
    Gdiplus::Region& covered = region ? *region : ownRegion;
    covered.MakeEmpty();
    if (range.count == 0) return RectF{};

    const Gdiplus::CharacterRange characters(range.first, range.count);
    format->SetMeasurableCharacterRanges(1, &characters);
    Gdiplus::RectF bounds;
    const Gdiplus::Status status = graphics.MeasureCharacterRanges(
        text.c_str(), kZeroTerminated, font, layout, format, 1, &covered);
    if (status != Gdiplus::Ok || covered.GetBounds(&bounds, &graphics) != Gdiplus::Ok) return {};
    return FromGdiplus(bounds);
}

void Ex_DrawText(Gdiplus::Graphics& graphics, const RectF& layout, const std::wstring& text,
                 const TextStyle& style) {
    const RectI pixels = Trunc(layout);
    if (style.effect == Glow::Soft) Ex_GlowText(graphics, pixels, text, style);
    if (style.effect == Glow::Sharp) Ex_GlowText(graphics, pixels, text, style, 1);
    DrawString(graphics, pixels, text, style, style.color);
}

void Ex_GlowText(Gdiplus::Graphics& graphics, const RectI& layout, const std::wstring& text,
                 const TextStyle& style, float shrinkFactor) {
    const RectI target = Ex_AdjustRect(layout, -kGlowMargin, -kGlowMargin, kGlowExtra, kGlowExtra);
    const BitmapPtr outline = Outline(target.Extent(), layout.Extent(), text, style);
    Ex_DrawImageRect(graphics, Shrink(outline.get(), shrinkFactor).get(), target);
}

IconTextLayout Ex_LayoutIconText(Size iconSize, const RectF& measured, const RectF& area,
                                 const IconTextOptions& options) {
    // GDI+ needs a little more room to draw a text than it says that the text takes.
    constexpr int kSlack = 2;
    constexpr int kWideSlack = 5;

    const float gap = ToFloat(options.gap);
    const RectF box = Ex_AdjustRect(area, options.offset.x, options.offset.y);
    const auto centredX = [&](float width) { return std::trunc(box.x + (box.width - width) / 2); };
    const auto centredY = [&](float height) {
        return std::trunc(box.y + (box.height - height) / 2);
    };

    RectF icon = AtOrigin(iconSize);
    icon.x = centredX(icon.width);
    icon.y = centredY(icon.height);
    RectF text{centredX(measured.width), centredY(measured.height), measured.width + kSlack,
               measured.height + kSlack};
    const float pairX = centredX(icon.width + gap + measured.width);
    const float widthBesideIcon = area.width - icon.width - gap - ToFloat(options.offset.x);

    switch (options.placement) {
        case IconPlacement::Left:
            icon.x = pairX;
            text.x = icon.Right() + gap;
            break;
        case IconPlacement::Right:
            text.x = pairX;
            icon.x = text.x + measured.width + gap;
            break;
        case IconPlacement::Above:
            icon.y = centredY(icon.height + gap + measured.height);
            text.y = icon.Bottom() + gap;
            break;
        case IconPlacement::Behind: break;
        case IconPlacement::LeftEdge:
            icon.x = box.x;
            text = {icon.Right() + gap, text.y, widthBesideIcon, text.height};
            break;
        case IconPlacement::RightEdge:
            text = {box.x, text.y, widthBesideIcon, text.height};
            icon.x = text.Right() + gap;
            break;
        case IconPlacement::TopEdge:
            icon.y = box.y;
            text = {text.x, icon.Bottom() + gap, measured.width + kWideSlack, text.height};
            break;
        default: return {};
    }
    return {Trunc(icon), Trunc(text)};
}
