#pragma once

#include <optional>

#include "base/bytes.h"
#include "base/win32.h"

// Caption flags.
constexpr unsigned EXCF_ICON = 1;
constexpr unsigned EXCF_TITLE = 2;
constexpr unsigned EXCF_CLOSE = 4;
constexpr unsigned EXCF_MAXIMIZE = 8;
constexpr unsigned EXCF_MINIMIZE = 16;
constexpr unsigned EXCF_EXTRA1 = 32;       // a box with an arrow
constexpr unsigned EXCF_EXTRA2 = 64;       // a shirt
constexpr unsigned EXCF_EXTRA3 = 128;      // a speech bubble
constexpr unsigned EXCF_EXTRA4 = 256;      // a gear
constexpr unsigned EXCF_SHADOW = 512;      // Attach always adds it
constexpr unsigned EXCF_FROMSTYLE = 1024;  // icon, title, close and what the window's style has

enum class FrameKind {
    Square = 0,
    SkinOnly = 1,  // nothing but the background image and what the paint routine draws
    Rounded = 7,
};

enum class BackgroundLayout { Natural, Stretched, Centred };

enum class WindowEffect {
    None = 0,
    Fade = 1,
    Pop = 2,  // closing only; as an opening effect it wipes from the bottom
    WipeFromLeft = 3,
    WipeFromRight = 4,
    WipeFromTop = 5,
    WipeFromBottom = 6,
    Zoom = 7,
};

struct AttachOptions {
    ByteView bkImage;                 // the bytes of an image file
    std::optional<COLORREF> bkColor;  // absent or CLR_INVALID: the image's average, or black
    unsigned captionFlags = EXCF_FROMSTYLE;
    std::optional<int> alpha;  // present: the window is layered
    BackgroundLayout bkLayout = BackgroundLayout::Natural;
    FrameKind frameStyle = FrameKind::Rounded;
    bool spareOption = true;        // only handed on, to message boxes
    std::optional<bool> resizable;  // absent: whether the window has a sizing frame
    bool dragByBackground = true;
    bool edgeGlow = true;
    std::optional<bool> blurBehind;  // absent: on Windows 6.x, the only ones that can
    RECT margins{};                  // the nine-grid centre of a skin-only background image
    HWND skinParent = nullptr;       // lends its background image and colour at every redraw
};

enum class PresentMode { None = -1, AtOnce, FadeIn };

struct RedrawOptions {
    std::optional<ByteView> bkImageData;  // absent: the image stays
    std::optional<COLORREF> bkColor;      // absent or CLR_INVALID: it stays, or follows a new image
    PresentMode presentMode = PresentMode::AtOnce;
    bool quietRedraw = false;  // no EXM_BKGNDCHANGED
};
