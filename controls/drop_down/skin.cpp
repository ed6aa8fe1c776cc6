#include "controls/drop_down/skin.h"

#include <algorithm>
#include <vector>

#include "engine/drawing/image.h"
#include "resources/resource_ids.h"

namespace {

BitmapPtr CropHalf(Gdiplus::Bitmap* picture, bool right) {
    const int width = Ex_ImageWidth(picture) / 2;
    return Ex_CloneBitmapArea(picture, RectI{right ? width : 0, 0, width, Ex_ImageHeight(picture)});
}

}  // namespace

Gdiplus::Bitmap* Ex_ComboxFrameImage() {
    return SharedPicture(IDR_COMBOX_FRAME);
}

Gdiplus::Bitmap* Ex_ComboxArrowImage() {
    return SharedPicture(IDR_COMBOX_ARROW);
}

void DrawFrameCell(Gdiplus::Graphics& graphics, FrameCell cell, const RectF& target, int alpha,
                   const RectF& centre) {
    const BitmapPtr frame = CropHalf(Ex_ComboxFrameImage(), cell == FrameCell::Hot);
    Ex_DrawNineGrid(graphics, frame.get(), target, centre, alpha);
}

Gdiplus::Bitmap* StretchedFrameCell(FrameCell cell, Size size, int alpha) {
    struct Kept {
        FrameCell cell;
        Size size;
        int alpha;
        BitmapPtr look;
    };
    // The most recently used first. A window's lists share a size or two, but each size that a
    // list has ever had would otherwise stay.
    static std::vector<Kept> kept;
    const auto found = std::ranges::find_if(kept, [&](const Kept& look) {
        return look.cell == cell && look.size == size && look.alpha == alpha;
    });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
        return kept.front().look.get();
    }

    BitmapPtr look = NewBitmap(size);
    if (!look) return nullptr;
    {
        Gdiplus::Graphics graphics(look.get());
        UseSmoothDrawing(graphics);
        DrawFrameCell(graphics, cell, AtOrigin(size), alpha);
    }
    if (kept.size() == kKeptFrameCells) kept.pop_back();
    kept.insert(kept.begin(), {cell, size, alpha, std::move(look)});
    return kept.front().look.get();
}

void DrawArrowCell(Gdiplus::Graphics& graphics, ArrowCell cell, const RectF& target) {
    const BitmapPtr arrow = CropHalf(Ex_ComboxArrowImage(), cell == ArrowCell::Up);
    Ex_DrawImageAt(graphics, arrow.get(), target, Anchor::Centre);
}
