#include "engine/drawing/back_buffer.h"

#include <algorithm>
#include <optional>

#include "engine/drawing/image.h"

namespace {

std::optional<BackBuffer> scratch;
Size scratchSize;

std::unique_ptr<Gdiplus::Graphics> Ex_CreateBufferGraphics(HDC buffer) {
    auto graphics = std::make_unique<Gdiplus::Graphics>(buffer);
    UseSmoothDrawing(*graphics);
    return graphics;
}

}  // namespace

DibSection::DibSection(Size size) : extent(size) {
    const BITMAPINFO format = Format();
    void* memory = nullptr;
    bitmap.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &memory, nullptr, 0));
    bits = static_cast<Argb*>(memory);
}

BITMAPINFO DibSection::Format() const {
    return {.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                          .biWidth = extent.width,
                          .biHeight = -extent.height,
                          .biPlanes = 1,
                          .biBitCount = 32,
                          .biCompression = BI_RGB}};
}

std::span<Argb> DibSection::Pixels() const {
    if (!bitmap) return {};
    GdiFlush();
    return {bits, static_cast<std::size_t>(extent.width) * static_cast<std::size_t>(extent.height)};
}

BackBuffer::BackBuffer(Size size) : dib(size), dc(CreateCompatibleDC(nullptr)) {
    SelectObject(dc.get(), dib.Handle());
}

Gdiplus::Graphics& BackBuffer::Graphics() {
    if (!graphics) graphics = Ex_CreateBufferGraphics(dc.get());
    return *graphics;
}

void BackBuffer::Clear() {
    std::ranges::fill(dib.Pixels(), Argb{});
}

void CopyArea(HDC target, HDC source, const RectI& area) {
    BitBlt(target, area.x, area.y, area.width, area.height, source, area.x, area.y, SRCCOPY);
}

void BlendArea(HDC target, const RectI& to, HDC source, const RectI& from, int alpha) {
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(alpha), 0};
    GdiAlphaBlend(target, to.x, to.y, to.width, to.height, source, from.x, from.y, from.width,
                  from.height, blend);
}

void Ex_UpdateLayered(HWND window, const BackBuffer& buffer) {
    SIZE size{buffer.Extent().width, buffer.Extent().height};
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, kOpaque, AC_SRC_ALPHA};
    UpdateLayeredWindow(window, nullptr, nullptr, &size, buffer, &origin, 0, &blend, ULW_ALPHA);
}

void Ex_EnsureScratchBuffer(Size size) {
    scratchSize = {std::max(size.width, scratchSize.width),
                   std::max(size.height, scratchSize.height)};
}

// Made when it is first needed: a window at rest has no use for the memory.
BackBuffer& Ex_ScratchBuffer() {
    if (!scratch || scratch->Extent() != scratchSize) scratch.emplace(scratchSize);
    return *scratch;
}

Gdiplus::Graphics& Ex_ScratchGraphics() {
    return Ex_ScratchBuffer().Graphics();
}
