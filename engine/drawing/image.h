// Wherever an image is passed by pointer it may be null: it then has no size and draws nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "base/bytes.h"
#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"

using ImagePtr = std::unique_ptr<Gdiplus::Image>;
using BitmapPtr = std::unique_ptr<Gdiplus::Bitmap>;

// From its form in braces, in which GDI+ documents its frame dimensions and encoders.
GUID Ex_GuidFromText(const wchar_t* text);

// A transparent 32-bit ARGB bitmap; null for a size without pixels.
BitmapPtr NewBitmap(Size size);

// A bitmap that borrows the pixels, which are whole rows from the top and have to outlive it.
Gdiplus::Bitmap BitmapOver(std::span<Argb> pixels, int width, Gdiplus::PixelFormat format);

// Sets anti-aliased shapes and grid-fitted anti-aliased text, as all of the engine draws.
void UseSmoothDrawing(Gdiplus::Graphics& graphics);

// The image of a file held in memory, with all its frames; null when it does not decode.
ImagePtr DecodeImage(ByteView bytes, bool prependPngSignature = false);

// The same as a plain 32-bit ARGB bitmap, of the first frame.
BitmapPtr Ex_ImageFromBytes(ByteView bytes, bool prependPngSignature = false);

// A picture built into the program, by its id in resources/resource_ids.h.
BitmapPtr EmbeddedPicture(int resourceId);

// The same, decoded at its first use, turned as asked and kept for as long as the process runs.
Gdiplus::Bitmap* SharedPicture(int resourceId,
                               Gdiplus::RotateFlipType turn = Gdiplus::RotateNoneFlipNone);

BitmapPtr Ex_CloneBitmapArea(Gdiplus::Bitmap* bitmap, const RectF& area);

// Makes every pixel transparent. Graphics::Clear does the same, but first works out its clip.
void Ex_ClearBitmap(Gdiplus::Bitmap* bitmap);

int Ex_ImageWidth(Gdiplus::Image* image);
int Ex_ImageHeight(Gdiplus::Image* image);
Size ImageSize(Gdiplus::Image* image);

// Zero for a pixel that cannot be read.
Argb Ex_GetPixel(Gdiplus::Bitmap* bitmap, Point point);

// The mean of all pixels, taken over black.
COLORREF Ex_AverageColor(Gdiplus::Bitmap* bitmap);

// The frames of an animation; `index` counts from 0 and delays are hundredths of a second.
int Ex_FrameCount(Gdiplus::Image* image);
bool Ex_SelectFrame(Gdiplus::Image* image, int index);
std::vector<int> Ex_ReadFrameDelays(Gdiplus::Image* image);

// Stretches the whole image over the target; its edges stay as sharp as its insides.
void Ex_DrawImageRect(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target);

// Stretches a part of the image over the target, showing none of what lies beside the part. A
// negative width or height of the source takes it the other way round.
void Ex_DrawImagePart(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                      const RectF& source, int alpha = kOpaque);

// Draws an image of the target's size with an overall opacity.
void Ex_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                       int alpha);

// Whether the image lies on whole pixels at its own size, so that each part of it can be drawn
// alone.
bool Ex_IsDrawnAsIs(Gdiplus::Image* image, const RectF& target);

// The same, for a target of which only the part within `visible` can show. Where the image is
// drawn as it is, nothing outside `visible` is touched, clip or no clip.
void Ex_DrawImageAlpha(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                       int alpha, const RectF& visible);

enum class Anchor { TopLeft, Centre };

// Draws the image at its own size.
void Ex_DrawImageAt(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                    Anchor anchor = Anchor::TopLeft);

// Stretches the `centre` of the image both ways, what lies beside it one way, and no corner.
void Ex_DrawNineGrid(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
                     const RectF& centre, int alpha = kOpaque);

// The nine-grid around the centre rectangle `margins`; when that is empty, the image as it is.
void DrawSkin(Gdiplus::Graphics& graphics, Gdiplus::Image* image, const RectF& target,
              const RECT& margins);

enum class ImageFit { Natural, Stretched, Centred, NineGrid };
