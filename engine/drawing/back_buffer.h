#pragma once

#include <memory>
#include <span>

#include "base/handles.h"
#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"

// A 32-bit GDI bitmap whose pixels can be reached in memory, row by row from the top.
class DibSection {
public:
    DibSection() = default;
    explicit DibSection(Size size);

    HBITMAP Handle() const { return bitmap.get(); }
    Size Extent() const { return extent; }
    BITMAPINFO Format() const;
    // Empty when the bitmap could not be made.
    std::span<Argb> Pixels() const;

private:
    Size extent;
    Argb* bits = nullptr;
    UniqueBitmap bitmap;
};

// An off-screen picture with premultiplied alpha that GDI and GDI+ both draw on. It serves as its
// own device context.
class BackBuffer {
public:
    explicit BackBuffer(Size size);
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;

    operator HDC() const { return dc.get(); }
    Gdiplus::Graphics& Graphics();
    const DibSection& Dib() const { return dib; }
    Size Extent() const { return dib.Extent(); }

    // Makes every pixel transparent.
    void Clear();

private:
    // In this order, so that nothing is released while the next is still using it.
    DibSection dib;
    UniqueMemoryDc dc;
    std::unique_ptr<Gdiplus::Graphics> graphics;
};

// Shared, so that code which is drawing can hold on to a buffer that its owner replaces meanwhile.
using BackBufferPtr = std::shared_ptr<BackBuffer>;

inline BackBufferPtr Ex_CreateBackBuffer(Size size) {
    return std::make_shared<BackBuffer>(size);
}

// Copies an area to the same place in the target.
void CopyArea(HDC target, HDC source, const RectI& area);

// Lays an area of the source over the target with one opacity for all its pixels.
void BlendArea(HDC target, const RectI& to, HDC source, const RectI& from, int alpha);

// Shows the whole buffer as the look of a layered window.
void Ex_UpdateLayered(HWND window, const BackBuffer& buffer);

// The scratch buffer is shared by all windows. It only ever grows, and lasts as long as the
// process.
void Ex_EnsureScratchBuffer(Size size);
BackBuffer& Ex_ScratchBuffer();
Gdiplus::Graphics& Ex_ScratchGraphics();
