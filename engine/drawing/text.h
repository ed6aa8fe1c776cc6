// A layout rectangle without width or height does not limit the text in that direction.
#pragma once

#include <optional>
#include <string>

#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"

enum class Glow { None = 0, Soft = 3, Sharp = 4 };

struct TextStyle {
    const Gdiplus::Font* font = nullptr;
    const Gdiplus::StringFormat* format = nullptr;
    Argb color = kDefaultTextColor;
    Glow effect = Glow::None;
    Argb effectColor;  // none: white around dark text and black around light text
};

// Whether the layout is too narrow for any text in the font: GDI+ keeps a sixth of the font's size
// free at each end of a line. Wine's GDI+ fits nothing there, and keeps the device context that it
// made for each such text on a bitmap, so such text is neither drawn nor measured.
bool Ex_HasNoRoomForText(const RectF& layout, const Gdiplus::Font* font);

// The bounding box of the text: empty where there is no room for any.
std::optional<RectF> Ex_MeasureString(const Gdiplus::Graphics& graphics, const std::wstring& text,
                                      const Gdiplus::Font* font,
                                      const Gdiplus::StringFormat* format, const RectF& layout);

// UTF-16 units, counted from 0.
struct TextRange {
    int first = 0;
    int count = 0;
};

// The bounds of a range of the text, and on request the region that it covers. Fails for a range
// that is not within the text. The format remembers the range.
std::optional<RectF> Ex_MeasureRange(const Gdiplus::Graphics& graphics, const std::wstring& text,
                                     const Gdiplus::Font* font, Gdiplus::StringFormat* format,
                                     TextRange range, const RectF& layout,
                                     Gdiplus::Region* region = nullptr);

// The layout rectangle is truncated to whole pixels.
void Ex_DrawText(Gdiplus::Graphics& graphics, const RectF& layout, const std::wstring& text,
                 const TextStyle& style);

// Draws the glow alone: an outline of the text in the effect colour, blurred by shrinking it by the
// factor and stretching it back.
void Ex_GlowText(Gdiplus::Graphics& graphics, const RectI& layout, const std::wstring& text,
                 const TextStyle& style, float shrinkFactor = 3);

enum class IconPlacement {
    Left,       // the pair is centred
    Right,      // the pair is centred
    Above,      // the pair is centred
    Behind,     // both are centred
    LeftEdge,   // the text fills the rest of the width
    RightEdge,  // the text fills the rest of the width
    TopEdge,    // the text is centred below
};

struct IconTextOptions {
    IconPlacement placement = IconPlacement::Left;
    Point offset;
    int gap = 0;
};

struct IconTextLayout {
    RectI icon;
    RectI text;
};

// Places an icon and a text, of which only the measured width and height count, in the area.
IconTextLayout Ex_LayoutIconText(Size iconSize, const RectF& measured, const RectF& area,
                                 const IconTextOptions& options);
