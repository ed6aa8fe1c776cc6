#include "engine/drawing/icon.h"

#include <algorithm>
#include <span>

#include "base/handles.h"
#include "engine/drawing/back_buffer.h"

namespace {

// A 32-bit copy of the bitmap, whatever its depth and the order of its rows.
DibSection CopyToDibSection(HBITMAP bitmap) {
    BITMAP facts{};
    if (!GetObjectW(bitmap, sizeof facts, &facts)) return {};

    DibSection copy({facts.bmWidth, facts.bmHeight});
    BITMAPINFO format = copy.Format();
    GetDIBits(DcOf(nullptr).get(), bitmap, 0, static_cast<UINT>(facts.bmHeight),
              copy.Pixels().data(), &format, DIB_RGB_COLORS);
    return copy;
}

bool AnyPixelHasAlpha(std::span<const Argb> pixels) {
    return std::ranges::any_of(pixels, [](Argb pixel) { return Ex_SplitArgb(pixel).alpha != 0; });
}

// Where the mask is white, the icon is transparent.
void ApplyMask(std::span<Argb> pixels, std::span<const Argb> mask) {
    for (std::size_t i = 0; i < std::min(pixels.size(), mask.size()); ++i) {
        pixels[i] = Ex_ArgbToColor(mask[i]) ? Argb{} : Ex_ReplaceAlpha(pixels[i], kOpaque);
    }
}

BitmapPtr BitmapFromPixels(std::span<Argb> pixels, int width) {
    if (pixels.empty()) return nullptr;

    Gdiplus::Bitmap borrowed = BitmapOver(pixels, width, PixelFormat32bppARGB);
    BitmapPtr bitmap = NewBitmap(ImageSize(&borrowed));
    Gdiplus::Graphics graphics(bitmap.get());
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    Ex_DrawImageAt(graphics, &borrowed, {});
    return bitmap;
}

}  // namespace

BitmapPtr Ex_IconToBitmap(HICON icon) {
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) return nullptr;
    const UniqueBitmap colorBitmap(info.hbmColor);
    const UniqueBitmap maskBitmap(info.hbmMask);

    const DibSection color = CopyToDibSection(colorBitmap.get());
    const DibSection mask = CopyToDibSection(maskBitmap.get());
    // A monochrome icon has only the one bitmap: its mask above, its picture below.
    const std::span<Argb> pixels =
        colorBitmap ? color.Pixels() : mask.Pixels().last(mask.Pixels().size() / 2);
    if (!AnyPixelHasAlpha(pixels)) ApplyMask(pixels, mask.Pixels());
    return BitmapFromPixels(pixels, mask.Extent().width);
}
