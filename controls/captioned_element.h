#pragma once

#include <string>
#include <string_view>

#include "engine/elements/text_element.h"

// An element that shows a caption of its own: buttons and group boxes.
class CaptionedElement : public TextElement {
public:
    // The same caption again changes nothing.
    std::string Caption() const;
    void Caption(std::string_view value);
    const std::wstring& CaptionW() const { return caption; }
    void CaptionW(std::wstring value);

protected:
    // For Create: takes the caption without repainting.
    void TakeCaption(std::string_view value);
    // Runs once a new caption has been stored.
    virtual void CaptionChanged() { MeasureAndUpdate(); }

private:
    std::wstring caption;
};
