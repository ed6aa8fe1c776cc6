// The look of a drop-down list, which its popup and the calendar share.
#pragma once

#include "base/win32.h"
#include "engine/drawing/color.h"
#include "engine/drawing/geometry.h"

// Each picture is two cells side by side, in the order of these enumerators.
enum class FrameCell { Normal, Hot };
enum class ArrowCell { Down, Up };

// Decoded at their first use, and kept for as long as the process runs.
Gdiplus::Bitmap* Ex_ComboxFrameImage();
Gdiplus::Bitmap* Ex_ComboxArrowImage();

// The part of a frame cell that stretches: all but five pixels on every side.
constexpr RectF kFrameCellCentre{5, 5, 10, 16};

// Stretches the cell over the target as a nine-grid.
void DrawFrameCell(Gdiplus::Graphics& graphics, FrameCell cell, const RectF& target,
                   int alpha = kOpaque, const RectF& centre = kFrameCellCentre);

// The same stretched over a bitmap of the size, made once for each cell, size and opacity and kept:
// the pictures that it comes from never change. Laid on a clear bitmap of that size, it is the cell
// drawn there anew. Only the looks used last are kept (kKeptFrameCells), so the bitmap is valid
// until the next call.
constexpr std::size_t kKeptFrameCells = 8;
Gdiplus::Bitmap* StretchedFrameCell(FrameCell cell, Size size, int alpha = kOpaque);

// Draws the cell at its own size, centred in the target.
void DrawArrowCell(Gdiplus::Graphics& graphics, ArrowCell cell, const RectF& target);
