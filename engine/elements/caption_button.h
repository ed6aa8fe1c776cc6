#pragma once

#include "engine/tree/element.h"

// A button in the caption that a host draws. Its kind is one of the flags EXCF_CLOSE to
// EXCF_EXTRA4; close, maximise and minimise act on the window by themselves.
class Ex_CaptionButton : public Ex_Element {
public:
    enum class State { Normal, Hot, Pressed };

    static Size ExtentOf(unsigned buttonKind);

    Ex_Element* Create(ElementParent where, const RectI& bounds, unsigned buttonKind,
                       bool shown = true);
    unsigned CaptionKind() const { return captionKind; }

    // Fades over that many frames. The state that is shown already is drawn only when forced.
    void DrawState(State newState, bool force = false, int frames = 0);

protected:
    LRESULT ElementProc(const Message& message) override;

private:
    void OnClick() const;

    unsigned captionKind = 0;
    State state = State::Normal;
};
