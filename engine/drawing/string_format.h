#pragma once

#include <memory>
#include <optional>

#include "base/win32.h"

// Each sets the value when one is given, and answers the value that the format then has. A null
// format has the GDI+ defaults and answers whatever it is given.
Gdiplus::StringAlignment Ex_FormatAlignment(Gdiplus::StringFormat* format,
                                            std::optional<Gdiplus::StringAlignment> value = {});
Gdiplus::StringTrimming Ex_FormatTrimming(Gdiplus::StringFormat* format,
                                          std::optional<Gdiplus::StringTrimming> value = {});
int Ex_FormatFlags(Gdiplus::StringFormat* format, std::optional<int> value = {});

// Owns a GDI+ string format, or none. Flags are Gdiplus::StringFormatFlags bits.
class Ex_StringFormat {
public:
    bool Create(int flags = 0, LANGID language = LANG_NEUTRAL);
    void Delete() { format.reset(); }

    Gdiplus::StringAlignment Alignment() const { return Ex_FormatAlignment(Format()); }
    void Alignment(Gdiplus::StringAlignment value) { Ex_FormatAlignment(Format(), value); }
    Gdiplus::StringTrimming Trimming() const { return Ex_FormatTrimming(Format()); }
    void Trimming(Gdiplus::StringTrimming value) { Ex_FormatTrimming(Format(), value); }
    int Flags() const { return Ex_FormatFlags(Format()); }
    void Flags(int value) { Ex_FormatFlags(Format(), value); }
    Gdiplus::HotkeyPrefix HotkeyPrefix() const;
    void HotkeyPrefix(Gdiplus::HotkeyPrefix value);

    Gdiplus::StringFormat* Format() const { return format.get(); }

private:
    std::unique_ptr<Gdiplus::StringFormat> format;
};

// The format of most text: one line, aligned near.
Ex_StringFormat SingleLineFormat(Gdiplus::StringTrimming trimming,
                                 Gdiplus::HotkeyPrefix prefix = Gdiplus::HotkeyPrefixNone);
