#include "engine/drawing/string_format.h"

Gdiplus::StringAlignment Ex_FormatAlignment(Gdiplus::StringFormat* format,
                                            std::optional<Gdiplus::StringAlignment> value) {
    if (!format) return value.value_or(Gdiplus::StringAlignmentNear);
    if (value) format->SetAlignment(*value);
    return format->GetAlignment();
}

Gdiplus::StringTrimming Ex_FormatTrimming(Gdiplus::StringFormat* format,
                                          std::optional<Gdiplus::StringTrimming> value) {
    if (!format) return value.value_or(Gdiplus::StringTrimmingCharacter);
    if (value) format->SetTrimming(*value);
    return format->GetTrimming();
}

int Ex_FormatFlags(Gdiplus::StringFormat* format, std::optional<int> value) {
    if (!format) return value.value_or(0);
    if (value) format->SetFormatFlags(*value);
    return format->GetFormatFlags();
}

bool Ex_StringFormat::Create(int flags, LANGID language) {
    format = std::make_unique<Gdiplus::StringFormat>(flags, language);
    if (format->GetLastStatus() != Gdiplus::Ok) Delete();
    return format != nullptr;
}

Gdiplus::HotkeyPrefix Ex_StringFormat::HotkeyPrefix() const {
    return format ? format->GetHotkeyPrefix() : Gdiplus::HotkeyPrefixNone;
}

void Ex_StringFormat::HotkeyPrefix(Gdiplus::HotkeyPrefix value) {
    if (format) format->SetHotkeyPrefix(value);
}

Ex_StringFormat SingleLineFormat(Gdiplus::StringTrimming trimming, Gdiplus::HotkeyPrefix prefix) {
    Ex_StringFormat format;
    format.Create(Gdiplus::StringFormatFlagsNoWrap);
    format.Trimming(trimming);
    format.HotkeyPrefix(prefix);
    return format;
}
