#pragma once

#include "base/win32.h"
#include "engine/drawing/image.h"

// The icon as a 32-bit ARGB bitmap, transparent by its alpha channel or else by its mask; null for
// no icon. The icon stays the caller's.
BitmapPtr Ex_IconToBitmap(HICON icon);
