// The skinned, modal message box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "engine/window/window.h"

// The buttons, named from left to right. Any other value acts as BoxKindOk.
enum BoxKind : int {
    BoxKindOk = 0,
    BoxKindOkCancel = 1,
    BoxKindAbortRetryIgnore = 2,
    BoxKindYesNoCancel = 3,
    BoxKindYesNo = 4,
    BoxKindRetryCancel = 5,
};

enum BoxResult : int {
    BoxResultOk = 0,
    BoxResultCancel = 1,
    BoxResultAbort = 2,
    BoxResultRetry = 3,
    BoxResultIgnore = 4,
    BoxResultYes = 5,
    BoxResultNo = 6,
};

// Each is also the kind of sound for MessageBeep. Any other value shows the error icon.
enum BoxIcon : UINT {
    BoxIconNone = 0,
    BoxIconError = 0x10,
    BoxIconQuestion = 0x20,
    BoxIconWarning = 0x30,
    BoxIconInfo = 0x40,
    BoxIconSuccess = 0x80,
};

// Buttons are counted from the right, starting at 1.
struct MsgBoxOptions {
    BoxKind boxKind = BoxKindOk;
    std::string_view titleText = "提示：";
    BoxIcon iconType = BoxIconNone;
    ResizedRoutine sizedRoutine;  // called when the box is built, before it is shown
    bool playBeep = true;         // only with an icon
    bool centerOnOwner = false;   // rather than in the work area
    unsigned titleBarParts = EXCF_TITLE | EXCF_CLOSE;
    // One button for each text, as far as the kind has buttons. The results stay the kind's.
    std::optional<std::vector<std::string>> buttonTexts;
    int defaultButton = 1;  // has the focus; 1 again when there is no such button

    // The look is the owner's, or translucent blue when the owner has no host, unless it is these.
    bool ownLook = false;
    ByteView lookImage;
    std::optional<COLORREF> lookColor;  // absent: the image's average, or black
    std::optional<int> lookAlpha;       // present: the window is layered
    BackgroundLayout lookImageLayout = BackgroundLayout::Natural;
    FrameKind lookFrameStyle = FrameKind::Square;
    bool lookEdgeGlow = true;
    std::optional<bool> lookBlur;  // absent: with an alpha, from Windows Vista on
    RECT lookMargins{};

    WindowEffect boxShowEffect = WindowEffect::None;
    WindowEffect boxCloseEffect = WindowEffect::None;
    bool glowButtons = false;
};

// Shows the message and returns when the box is gone. From the first moment to the last, other
// windows get no keyboard or mouse input, while their painting and timers go on.
//
// The result is the user's first answer; nothing changes it afterwards. It is BoxResultCancel,
// whatever the kind, when the box ends in any other way than by a button: by Esc, by being closed,
// with its owner, or with the program. So test for the answer that permits, never for its opposite.
BoxResult Ex_MsgBox(HWND ownerWindow, std::string_view messageText,
                    const MsgBoxOptions& options = {});

// The first element of the kind among the children of `parent`, or without a parent among the
// window's top-level elements, starting behind `after` if that is given. Without `followSiblings`
// it is the element where that search would start, whatever its kind.
Ex_Element* Ex_FindElementByKind(HWND window, const Ex_Element* parent, const Ex_Element* after,
                                 ElementKind kind, bool followSiblings = true);
