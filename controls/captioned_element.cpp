#include "controls/captioned_element.h"

#include "base/code_page.h"

std::string CaptionedElement::Caption() const {
    return Ex_WideToAnsi(caption);
}

void CaptionedElement::Caption(std::string_view value) {
    CaptionW(Ex_AnsiToWide(value));
}

void CaptionedElement::CaptionW(std::wstring value) {
    if (value == caption) return;
    caption = std::move(value);
    CaptionChanged();
}

void CaptionedElement::TakeCaption(std::string_view value) {
    caption = Ex_AnsiToWide(value);
}
