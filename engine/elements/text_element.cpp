#include "engine/elements/text_element.h"

#include "engine/window/window.h"

void TextElement::Font(FontPtr value) {
    font = ElementFont(std::move(value));
    MeasureAndUpdate();
}

void TextElement::ChangeFont(const FontOptions& options) {
    font.Change(options);
    MeasureAndUpdate();
}

void TextElement::StringFormat(Ex_StringFormat value) {
    stringFormat = std::move(value);
    MeasureAndUpdate();
}

void TextElement::TakeTextLook(TextLook look) {
    font = ElementFont(look.font);
    stringFormat = std::move(look.stringFormat);
    textColor = look.textColor;
    textEffect = look.textEffect;
    effectColor = look.effectColor;
    autoContrast = look.autoContrast;
}

void TextElement::ReleaseTextLook() {
    font = {};
    stringFormat.Delete();
}

TextStyle TextElement::CurrentStyle() const {
    const Argb color = autoContrast ? ContrastingColor(*this, textColor) : textColor;
    return {font, stringFormat.Format(), color, textEffect, effectColor};
}

void TextElement::MeasureAndUpdate() {
    Measure();
    Update();
}
