#include "engine/drawing/string_format.h"

#include <type_traits>

namespace {

// Sets the value when one is given, and answers the value that the format then has. Without a
// format, the answer is the value given, or else the GDI+ default.
template <auto get, auto set, class Value>
Value Property(Gdiplus::StringFormat* format, std::type_identity_t<std::optional<Value>> value,
               Value byDefault) {
    if (!format) return value.value_or(byDefault);
    if (value) (format->*set)(*value);
    return (format->*get)();
}

}  // namespace

Gdiplus::StringAlignment Ex_FormatAlignment(Gdiplus::StringFormat* format,
                                            std::optional<Gdiplus::StringAlignment> value) {
    return Property<&Gdiplus::StringFormat::GetAlignment, &Gdiplus::StringFormat::SetAlignment>(
        format, value, Gdiplus::StringAlignmentNear);
}

Gdiplus::StringTrimming Ex_FormatTrimming(Gdiplus::StringFormat* format,
                                          std::optional<Gdiplus::StringTrimming> value) {
    return Property<&Gdiplus::StringFormat::GetTrimming, &Gdiplus::StringFormat::SetTrimming>(
        format, value, Gdiplus::StringTrimmingCharacter);
}

int Ex_FormatFlags(Gdiplus::StringFormat* format, std::optional<int> value) {
    return Property<&Gdiplus::StringFormat::GetFormatFlags, &Gdiplus::StringFormat::SetFormatFlags>(
        format, value, 0);
}

bool Ex_StringFormat::Create(int flags, LANGID language) {
    format = std::make_unique<Gdiplus::StringFormat>(flags, language);
    if (format->GetLastStatus() != Gdiplus::Ok) Delete();
    return format != nullptr;
}

Gdiplus::HotkeyPrefix Ex_StringFormat::HotkeyPrefix() const {
    return Property<&Gdiplus::StringFormat::GetHotkeyPrefix,
                    &Gdiplus::StringFormat::SetHotkeyPrefix>(Format(), {},
                                                             Gdiplus::HotkeyPrefixNone);
}

void Ex_StringFormat::HotkeyPrefix(Gdiplus::HotkeyPrefix value) {
    Property<&Gdiplus::StringFormat::GetHotkeyPrefix, &Gdiplus::StringFormat::SetHotkeyPrefix>(
        Format(), value, Gdiplus::HotkeyPrefixNone);
}

Ex_StringFormat SingleLineFormat(Gdiplus::StringTrimming trimming, Gdiplus::HotkeyPrefix prefix) {
    Ex_StringFormat format;
    format.Create(Gdiplus::StringFormatFlagsNoWrap);
    format.Trimming(trimming);
    format.HotkeyPrefix(prefix);
    return format;
}
