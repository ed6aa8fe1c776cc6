#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "engine/drawing/image.h"
#include "engine/drawing/shapes.h"
#include "engine/tree/element.h"

struct PictureOptions {
    bool playing = false;
    Argb backColor;
    bool fixZeroDelays = false;  // a frame without a delay is shown for a tenth of a second
    ImageFit drawMode = ImageFit::Stretched;
    RECT margins{};  // the centre of the nine-grid
    Border border;
    bool visible = true;
};

// Shows an image file, which may be an animation, or an icon.
class Ex_Picture : public Ex_Element {
public:
    Ex_Element* Create(ElementParent where, const RectI& bounds, ByteView bytes,
                       const PictureOptions& options = {});
    // The icon stays the caller's.
    Ex_Element* CreateFromIcon(ElementParent where, const RectI& bounds, HICON icon,
                               const PictureOptions& options = {});

    // Setting it goes back to the first frame.
    bool Playing() const { return playing; }
    void Playing(bool value);
    const Bytes& Image() const { return imageData; }
    void Image(ByteView bytes, std::optional<TransitionOptions> transition = {},
               bool redraw = true);
    Argb BackColor() const { return backColor; }
    void BackColor(Argb value) { SetAndUpdate(backColor, value); }

protected:
    LRESULT ElementProc(const Message& message) override;
    void Paint();

private:
    Ex_Element* CreateWith(ElementParent where, const RectI& bounds, const PictureOptions& options);
    void Load(ByteView bytes);
    void Take(ImagePtr newImage);
    void Draw();
    void DrawImage(const Ex_PaintContext& paint);
    void ScheduleNextFrame();
    int FirstFrame() const;
    int FrameDue() const;
    int DelayOf(int frame) const;
    void OnTimer();
    void OnDestroy();

    Bytes imageData;
    ImagePtr image;
    ImageFit drawMode = ImageFit::Stretched;
    RECT margins{};
    Argb backColor;
    Border borderStyle;

    bool playing = false;
    bool fixZeroDelays = false;
    int frameCount = 0;
    int frameIndex = 0;            // the frame to show next, from 1, or one past the last
    std::vector<int> frameDelays;  // hundredths of a second
};
