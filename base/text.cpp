/*
 * Finds, cuts and replaces pieces of multi-byte text. Positions are bytes, but FindInText moves by
 * whole characters, and SubstituteText, TextLeftOf and TextBetween take their positions from it.
 * Results are new strings, so they do not depend on the text passed in.
 */
#include "base/text.h"

#include <climits>

#include "base/code_page.h"

namespace {

// Shortens the caller's view by the character it returns.
std::string_view TakeChar(std::string_view& text) {
    const std::string_view character = text.substr(0, FirstCharLength(text));
    text.remove_prefix(character.size());
    return character;
}

int LowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter;
}

// The second byte of a Chinese character can look like a letter, but has no case.
bool IsSameChar(std::string_view a, std::string_view b, bool ignoreCase) {
    if (ignoreCase && a.size() == 1 && b.size() == 1) return LowerCase(a[0]) == LowerCase(b[0]);
    return a == b;
}

bool StartsWith(std::string_view text, std::string_view prefix, bool ignoreCase) {
    while (!prefix.empty()) {
        // When the text runs out first, TakeChar gives an empty view, which equals no character of
        // the prefix, so no length check is needed.
        if (!IsSameChar(TakeChar(text), TakeChar(prefix), ignoreCase)) return false;
    }
    return true;
}

}  // namespace

int TextByteCount(std::string_view text) {
    return static_cast<int>(text.size());
}

int FindInText(std::string_view text, std::string_view sought, int start, bool ignoreCase) {
    if (sought.empty()) return kNotInText;

    // Where characters begin can only be told by walking from the first one.
    for (int position = 1; !text.empty(); position += TextByteCount(TakeChar(text))) {
        // A start inside a character takes effect at the next one: after a two-byte character the
        // position goes from 1 to 3, so a start of 2 first compares at 3.
        if (position >= start && StartsWith(text, sought, ignoreCase)) return position;
    }
    return kNotInText;
}

std::string TextHead(std::string_view text, int count) {
    return TextSlice(text, 1, count);
}

std::string TextSlice(std::string_view text, int start, int count) {
    // The count may reach past the end, where substr stops; TextBetween passes INT_MAX to get the
    // rest.
    if (start < 1 || start > TextByteCount(text) || count <= 0) return {};
    return std::string(
        text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

std::string SubstituteText(std::string_view text, std::string_view sought,
                           std::string_view replacement, const SubstituteOptions& options) {
    std::string result;
    int start = options.start;
    for (int left = options.count.value_or(INT_MAX); left > 0; --left) {
        const int position = FindInText(text, sought, start, options.ignoreCase);
        if (position == kNotInText) break;

        // With "-" replaced by "+" in "a-b-c", the first round adds "a+" and leaves "b-c", the
        // second adds "b+" and leaves "c", which the return appends.
        const std::string before = TextHead(text, position - 1);
        result.append(before).append(replacement);
        text.remove_prefix(before.size() + sought.size());
        // The caller's start counts in the whole text, so it holds for the first search only.
        start = 1;
    }
    return result.append(text);
}

std::string TextLeftOf(std::string_view text, std::string_view delimiter, int start,
                       bool ignoreCase) {
    const int position = FindInText(text, delimiter, start, ignoreCase);
    return position == kNotInText ? "" : TextHead(text, position - 1);
}

std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing,
                        int start, bool caseSensitive) {
    const auto spelledOut = [](std::string_view delimiter) {
        return SubstituteText(delimiter, "#引号", "\"");
    };
    const std::string first = spelledOut(opening);
    const int position = FindInText(text, first, start, !caseSensitive);
    if (position == kNotInText) return {};

    const std::string rest = TextSlice(text, position + TextByteCount(first), INT_MAX);
    return TextLeftOf(rest, spelledOut(closing), 1, !caseSensitive);
}
