#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/handles.h"
#include "base/win32.h"
#include "engine/drawing/geometry.h"

inline void Ex_SetClipRect(Gdiplus::Graphics& graphics, const RectF& rect,
                           Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace) {
    graphics.SetClip(rect, mode);
}

inline void Ex_SetClipRegion(Gdiplus::Graphics& graphics, const Gdiplus::Region& region,
                             Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace) {
    graphics.SetClip(&region, mode);
}

inline void Ex_SetClipPath(Gdiplus::Graphics& graphics, const Gdiplus::GraphicsPath& path,
                           Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace) {
    graphics.SetClip(&path, mode);
}

inline void Ex_ResetClip(Gdiplus::Graphics& graphics) {
    graphics.ResetClip();
}

// Makes the area transparent, and leaves the graphics clipped to it.
void ClipAndClear(Gdiplus::Graphics& graphics, const RectF& area);

RectF Ex_VisibleClipBounds(const Gdiplus::Graphics& graphics);

// A copy: the GDI region stays the caller's.
std::unique_ptr<Gdiplus::Region> Ex_RegionFromHrgn(HRGN region);

// A shape of whole pixels to clip to. GDI+ would answer whether it holds an area only by working
// the shape out anew, as it does for each thing drawn under it, so the GDI region stays beside it.
class PixelClip {
public:
    explicit PixelClip(UniqueRegion pixels);

    const Gdiplus::Region& Region() const { return *region; }
    // Whether every pixel that the area touches lies inside: the clip then changes nothing there.
    bool Holds(const RectF& area) const;
    // The rectangles of the shape within the area, from the top down; together they are the
    // pixels of the area that the clip lets through. None when the system cannot tell them.
    std::optional<std::vector<RectI>> PiecesWithin(const RectI& area) const;

private:
    UniqueRegion shape;
    std::unique_ptr<Gdiplus::Region> region;
};

// The rectangles that the region is made of, from the top down.
std::vector<RectF> Ex_RegionRects(const Gdiplus::Region& region);
