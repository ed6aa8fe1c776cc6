#include "engine/drawing/clip.h"

#include <utility>

#include "engine/drawing/color.h"

void ClipAndClear(Gdiplus::Graphics& graphics, const RectF& area) {
    Ex_SetClipRect(graphics, area);
    graphics.Clear(Argb{});
}

RectF Ex_VisibleClipBounds(const Gdiplus::Graphics& graphics) {
    Gdiplus::RectF bounds;
    graphics.GetVisibleClipBounds(&bounds);
    return FromGdiplus(bounds);
}

std::unique_ptr<Gdiplus::Region> Ex_RegionFromHrgn(HRGN region) {
    return std::make_unique<Gdiplus::Region>(region);
}

PixelClip::PixelClip(UniqueRegion pixels)
    : shape(std::move(pixels)), region(Ex_RegionFromHrgn(shape.get())) {}

bool PixelClip::Holds(const RectF& area) const {
    const RectI pixels = CoveringPixels(area);
    const UniqueRegion outside(CreateRectRgn(pixels.x, pixels.y, pixels.Right(), pixels.Bottom()));
    return outside && shape &&
           CombineRgn(outside.get(), outside.get(), shape.get(), RGN_DIFF) == NULLREGION;
}

std::vector<RectF> Ex_RegionRects(const Gdiplus::Region& region) {
    const Gdiplus::Matrix identity;
    std::vector<Gdiplus::RectF> scans(region.GetRegionScansCount(&identity));
    INT count = 0;
    if (scans.empty() || region.GetRegionScans(&identity, scans.data(), &count) != Gdiplus::Ok) {
        return {};
    }
    std::vector<RectF> rects(scans.size());
    std::ranges::transform(scans, rects.begin(), FromGdiplus);
    return rects;
}
