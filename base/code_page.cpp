#include "base/code_page.h"

#include "base/win32.h"

namespace {

constexpr UINT kCodePage = 936;

bool IsLeadByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x81 && code <= 0xFE;
}

bool IsTrailByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x40 && code <= 0xFE && code != 0x7F;
}

wchar_t WideChar(std::string_view character) {
    const char first = character.front();
    if (static_cast<unsigned char>(first) < 0x80) return static_cast<wchar_t>(first);

    wchar_t unit = 0;
    const int converted = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, character.data(),
                                              static_cast<int>(character.size()), &unit, 1);
    return converted == 1 ? unit : L'?';
}

}  // namespace

std::size_t FirstCharLength(std::string_view text) {
    if (text.empty()) return 0;
    return text.size() > 1 && IsLeadByte(text[0]) && IsTrailByte(text[1]) ? 2 : 1;
}

// One character at a time: given the whole text, Windows lets a lone lead byte swallow whatever
// follows it, and positions in the two forms would no longer agree.
std::wstring Ex_AnsiToWide(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    while (const std::size_t length = FirstCharLength(text)) {
        wide += WideChar(text.substr(0, length));
        text.remove_prefix(length);
    }
    return wide;
}

std::string Ex_WideToAnsi(std::wstring_view text) {
    std::string narrow(text.size() * 2, '\0');
    const int length =
        WideCharToMultiByte(kCodePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                            static_cast<int>(narrow.size()), nullptr, nullptr);
    narrow.resize(static_cast<std::size_t>(length));
    return narrow;
}

int Ex_WideLength(std::string_view text) {
    int units = 0;
    for (; !text.empty(); ++units) text.remove_prefix(FirstCharLength(text));
    return units;
}
