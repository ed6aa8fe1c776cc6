#include "engine/drawing/clip.h"

#include <cstddef>
#include <span>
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

std::optional<std::vector<RectI>> PixelClip::PiecesWithin(const RectI& area) const {
    const UniqueRegion within(CreateRectRgn(area.x, area.y, area.Right(), area.Bottom()));
    if (!within || !shape || CombineRgn(within.get(), within.get(), shape.get(), RGN_AND) == ERROR)
        return std::nullopt;

    const DWORD size = GetRegionData(within.get(), 0, nullptr);
    std::vector<std::byte> data(size);
    auto* region = reinterpret_cast<RGNDATA*>(data.data());
    if (size < sizeof(RGNDATAHEADER) || GetRegionData(within.get(), size, region) != size)
        return std::nullopt;

    const std::span rects(reinterpret_cast<const RECT*>(region->Buffer), region->rdh.nCount);
    std::vector<RectI> pieces;
    pieces.reserve(rects.size());
    for (const RECT& rect : rects) {
        pieces.push_back({rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top});
    }
    return pieces;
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
