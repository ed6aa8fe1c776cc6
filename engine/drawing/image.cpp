#include "engine/drawing/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "base/handles.h"
#include "base/one_based.h"

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

const GUID* TimeDimension() {
    static const GUID dimension = Ex_GuidFromText(L"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}");
    return &dimension;
}

template <class Object>
std::unique_ptr<Object> NullIfFailed(std::unique_ptr<Object> object) {
    if (object && object->GetLastStatus() != Gdiplus::Ok) object.reset();
    return object;
}

// The stream owns its memory.
UniqueCom<IStream> StreamOver(ByteView head, ByteView rest) {
    IStream* created = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &created))) return nullptr;
    UniqueCom<IStream> stream(created);

    for (const ByteView part : {head, rest}) {
        if (part.empty()) continue;
        if (FAILED(stream->Write(part.data(), static_cast<ULONG>(part.size()), nullptr))) return {};
    }
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    return stream;
}

bool Stretches(const RectF& target, const RectF& source) {
    return target.width != std::abs(source.width) || target.height != std::abs(source.height);
}

// Null where the image is drawn as it is.
std::unique_ptr<Gdiplus::ImageAttributes> AttributesFor(bool stretches, int alpha) {
    const bool translucent = alpha >= 0 && alpha < kOpaque;
    if (!stretches && !translucent) return nullptr;

    auto attributes = std::make_unique<Gdiplus::ImageAttributes>();
    // Stretching samples a little beyond the edges of the image, where GDI+ would otherwise blend
    // in transparency. Mirrored there, the image shows only its own pixels.
    if (stretches) attributes->SetWrapMode(Gdiplus::WrapModeTileFlipXY);
    if (translucent) {
        const Gdiplus::ColorMatrix matrix{{{1, 0, 0, 0, 0},
                                           {0, 1, 0, 0, 0},
                                           {0, 0, 1, 0, 0},
                                           {0, 0, 0, ToFloat(alpha) / kOpaque, 0},
                                           {0, 0, 0, 0, 1}}};
        attributes->SetColorMatrix(&matrix, Gdiplus::ColorMatrixFlagsDefault,
                                   Gdiplus::ColorAdjustTypeBitmap);
    }
    return attributes;
}

// A part of an image, and where it lies.
struct Part {
    Gdiplus::Image* image;
    RectF source;
    BitmapPtr copy;
};

// Beyond the edges of a part, a stretch would sample the pixels beside it in the image. A copy of
// the part has none beside it.
Part Isolated(Gdiplus::Image* image, const RectF& source) {
    const RectF upright{std::min(source.x, source.Right()), std::min(source.y, source.Bottom()),
                        std::abs(source.width), std::abs(source.height)};
    if (upright == AtOrigin(ImageSize(image))) return {image, source, nullptr};

    BitmapPtr copy = NewBitmap({Trunc(upright.width), Trunc(upright.height)});
    if (!copy) return {image, source, nullptr};
    Gdiplus::Graphics graphics(copy.get());
    graphics.DrawImage(image, Gdiplus::RectF(0, 0, upright.width, upright.height), upright.x,
                       upright.y, upright.width, upright.height, Gdiplus::UnitPixel);
    const RectF within{source.width < 0 ? upright.width : 0, source.height < 0 ? upright.height : 0,
                       source.width, source.height};
    return {copy.get(), within, std::move(copy)};
}

// When it stretches, Wine's rounding can place the first column or row just outside the source and
// leave it transparent. Starting a hair earlier keeps it inside. Where GDI+ keeps it inside itself,
// the hair moves each sample by less than 1/128 of a pixel, too little to change a colour.
RectF WithLeadingEdges(const RectF& target, const RectF& source) {
    constexpr float kHair = 1.0f / 128;
    const float dx = target.width > 0 && target.width != source.width ? kHair : 0;
    const float dy = target.height > 0 && target.height != source.height ? kHair : 0;
    return {target.x - dx, target.y - dy, target.width + dx, target.height + dy};
}

// One of the three columns or rows of a nine-grid.
struct Band {
    float start;
    float length;
};

std::array<Band, 3> SplitInThree(float start, float length, float before, float after) {
    return {{{start, before},
             {start + before, length - before - after},
             {start + length - after, after}}};
}

RectI Cell(Band column, Band row) {
    return Trunc({column.start, row.start, column.length, row.length});
}

// The pixels of a whole bitmap, locked in one format for as long as this lives.
class LockedPixels {
public:
    LockedPixels(Gdiplus::Bitmap* bitmap, Gdiplus::ImageLockMode mode, Gdiplus::PixelFormat format)
        : bitmap(bitmap) {
        const Size size = ImageSize(bitmap);
        const Gdiplus::Rect whole(0, 0, size.width, size.height);
        locked =
            !whole.IsEmptyArea() && bitmap->LockBits(&whole, mode, format, &data) == Gdiplus::Ok;
    }
    ~LockedPixels() {
        if (locked) bitmap->UnlockBits(&data);
    }
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;

    explicit operator bool() const { return locked; }
    int Height() const { return static_cast<int>(data.Height); }
    std::span<Argb> Row(int y) const {
        auto* row = static_cast<std::byte*>(data.Scan0) + std::ptrdiff_t{y} * data.Stride;
        return {reinterpret_cast<Argb*>(row), data.Width};
    }

private:
    Gdiplus::Bitmap* bitmap;
    Gdiplus::BitmapData data{};
    bool locked = false;
};

}  // namespace

GUID Ex_GuidFromText(const wchar_t* text) {
    GUID guid{};
    CLSIDFromString(text, &guid);
    return guid;
}

BitmapPtr NewBitmap(Size size) {
    if (size.width <= 0 || size.height <= 0) return nullptr;
    return NullIfFailed(
        std::make_unique<Gdiplus::Bitmap>(size.width, size.height, PixelFormat32bppARGB));
}

Gdiplus::Bitmap BitmapOver(std::span<Argb> pixels, int width, Gdiplus::PixelFormat format) {
    const int height = width > 0 ? CountOf(pixels) / width : 0;
    return {width, height, width * int{sizeof(Argb)}, format,
            reinterpret_cast<BYTE*>(pixels.data())};
}

void UseSmoothDrawing(Gdiplus::Graphics& graphics) {
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
}

ImagePtr DecodeImage(ByteView bytes, bool prependPngSignature) {
    if (bytes.empty()) return nullptr;
    const auto stream = StreamOver(prependPngSignature ? kPngSignature : ByteView(), bytes);
    if (!stream) return nullptr;
    // The image holds a reference to the stream, from which it reads later frames.
    return NullIfFailed(std::make_unique<Gdiplus::Image>(stream.get()));
}

BitmapPtr Ex_ImageFromBytes(ByteView bytes, bool prependPngSignature) {
    const ImagePtr decoded = DecodeImage(bytes, prependPngSignature);
    const Size size = ImageSize(decoded.get());
    BitmapPtr bitmap = NewBitmap(size);
    if (!bitmap) return nullptr;

    Gdiplus::Graphics graphics(bitmap.get());
    Ex_DrawImageRect(graphics, decoded.get(), AtOrigin(size));
    return bitmap;
}

BitmapPtr EmbeddedPicture(int resourceId) {
    return Ex_ImageFromBytes(ResourceBytes(resourceId));
}

Gdiplus::Bitmap* SharedPicture(int resourceId, Gdiplus::RotateFlipType turn) {
    static std::map<std::pair<int, Gdiplus::RotateFlipType>, BitmapPtr> pictures;
    const auto [place, isNew] = pictures.try_emplace({resourceId, turn});
    BitmapPtr& picture = place->second;
    if (isNew) {
        picture = EmbeddedPicture(resourceId);
        if (picture && turn != Gdiplus::RotateNoneFlipNone) picture->RotateFlip(turn);
    }
    return picture.get();
}

BitmapPtr Ex_CloneBitmapArea(Gdiplus::Bitmap* bitmap, const RectF& area) {
    if (!bitmap) return nullptr;
    return BitmapPtr(bitmap->Clone(Gdiplus::RectF(area), bitmap->GetPixelFormat()));
}

void Ex_ClearBitmap(Gdiplus::Bitmap* bitmap) {
    const LockedPixels pixels(bitmap, Gdiplus::ImageLockModeWrite, PixelFormat32bppARGB);
    if (!pixels) return;
    for (int y = 0; y < pixels.Height(); ++y) std::ranges::fill(pixels.Row(y), Argb{});
}

int Ex_ImageWidth(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetWidth()) : 0;
}

int Ex_ImageHeight(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetHeight()) : 0;
}

Size ImageSize(Gdiplus::Image* image) {
    return {Ex_ImageWidth(image), Ex_ImageHeight(image)};
}

Argb Ex_GetPixel(Gdiplus::Bitmap* bitmap, Point point) {
    Gdiplus::Color color;
    if (!bitmap || bitmap->GetPixel(point.x, point.y, &color) != Gdiplus::Ok) return {};
    return {color.GetValue()};
}

COLORREF Ex_AverageColor(Gdiplus::Bitmap* bitmap) {
    const LockedPixels pixels(bitmap, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB);
    if (!pixels) return 0;

    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
    std::int64_t count = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
        for (const Argb pixel : pixels.Row(y)) {
            const auto channels = Ex_SplitArgb(pixel);
            red += channels.red;
            green += channels.green;
            blue += channels.blue;
            ++count;
        }
    }
    return RGB(red / count, green / count, blue / count);
}

int Ex_FrameCount(Gdiplus::Image* image) {
    return image ? static_cast<int>(image->GetFrameCount(TimeDimension())) : 0;
}

bool Ex_SelectFrame(Gdiplus::Image* image, int index) {
    return image &&
           image->SelectActiveFrame(TimeDimension(), static_cast<UINT>(index)) == Gdiplus::Ok;
}

std::vector<int> Ex_ReadFrameDelays(Gdiplus::Image* image) {
    const UINT size = image ? image->GetPropertyItemSize(PropertyTagFrameDelay) : 0;
    if (size == 0) return {};

    // The first record is the item; its value lies in the room behind it.
    std::vector<Gdiplus::PropertyItem> room(size / sizeof(Gdiplus::PropertyItem) + 1);
    if (image->GetPropertyItem(PropertyTagFrameDelay, size, room.data()) != Gdiplus::Ok) return {};

    const Gdiplus::PropertyItem& item = room.front();
    const bool holdsLongs = item.type == PropertyTagTypeLong || item.type == PropertyTagTypeSLONG;
    if (!holdsLongs || !item.value) return {};
    const auto* delays = static_cast<const int*>(item.value);
    return {delays, delays + item.length / sizeof(int)};
}

void Ex_DrawImageRect(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target) {
    Ex_DrawImagePart(graphics, image, target, AtOrigin(ImageSize(image)));
}

void Ex_DrawImagePart(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                      const RectF& source, int alpha) {
    const bool stretches = Stretches(target, source);
    const Part part = stretches ? Isolated(image, source) : Part{image, source, nullptr};
    const auto attributes = AttributesFor(stretches, alpha);
    const RectF& from = part.source;
    graphics.DrawImage(part.image, WithLeadingEdges(target, from), from.x, from.y, from.width,
                       from.height, Gdiplus::UnitPixel, attributes.get());
}

void Ex_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                       int alpha) {
    Ex_DrawImagePart(graphics, image, target, {0, 0, target.width, target.height}, alpha);
}

bool Ex_IsDrawnAsIs(Gdiplus::Image* image, const RectF& target) {
    return OnWholePixels(target) && image && ImageSize(image) == Trunc(target).Extent();
}

// GDI+ blends the whole target and only then applies the clip, which costs as much for a sliver as
// for all of it. An image that lies on whole pixels at its own size is the same when it is drawn
// only where it can show.
void Ex_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                       int alpha, const RectF& visible) {
    if (!Ex_IsDrawnAsIs(image, target)) return Ex_DrawImageAlpha(graphics, image, target, alpha);

    const RectI whole = Trunc(target);
    const RectI part = Intersection(whole, CoveringPixels(visible));
    if (part.width == 0 || part.height == 0) return;
    if (part == whole) return Ex_DrawImageAlpha(graphics, image, target, alpha);

    const RectI source = Ex_AdjustRect(part, -whole.x, -whole.y);
    Ex_DrawImagePart(graphics, image, part, source, alpha);
}

void Ex_DrawImageAt(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                    Anchor anchor) {
    RectI place{Trunc(target.x), Trunc(target.y), Ex_ImageWidth(image), Ex_ImageHeight(image)};
    if (anchor == Anchor::Centre) {
        place.x = Round(target.x + (target.width - ToFloat(place.width)) / 2);
        place.y = Round(target.y + (target.height - ToFloat(place.height)) / 2);
    }
    Ex_DrawImageRect(graphics, image, place);
}

void Ex_DrawNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                     const RectF& centre, int alpha) {
    if (!image) return;

    const RectF whole = AtOrigin(ImageSize(image));
    const float right = whole.width - centre.Right();
    const float bottom = whole.height - centre.Bottom();
    const auto sourceColumns = SplitInThree(0, whole.width, centre.x, right);
    const auto sourceRows = SplitInThree(0, whole.height, centre.y, bottom);
    const auto columns = SplitInThree(target.x, target.width, centre.x, right);
    const auto rows = SplitInThree(target.y, target.height, centre.y, bottom);

    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            Ex_DrawImagePart(graphics, image, Cell(columns[column], rows[row]),
                             Cell(sourceColumns[column], sourceRows[row]), alpha);
        }
    }
}

void DrawSkin(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
              const RECT& margins) {
    if (IsRectEmpty(&margins)) return Ex_DrawImageAt(graphics, image, target);
    Ex_DrawNineGrid(graphics, image, target, Ex_RectToXywh(margins));
}
