// Lengths and positions count bytes, so a Chinese character counts 2. Positions start at 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr int kNotInText = -1;

int TextByteCount(std::string_view text);

// The position of the first occurrence at or after `start`, or kNotInText, also when nothing is
// sought. A match never splits a character. Only ASCII letters have a case.
int FindInText(std::string_view text, std::string_view sought, int start = 1,
               bool ignoreCase = false);

// The first `count` bytes, as far as there are any.
std::string TextHead(std::string_view text, int count);

// `count` bytes from `start`, as far as there are any; empty when `start` is outside the text.
std::string TextSlice(std::string_view text, int start, int count);

struct SubstituteOptions {
    int start = 1;
    std::optional<int> count;  // The most occurrences to replace; all of them when absent.
    bool ignoreCase = false;
};

// The whole text with the occurrences replaced. What was put in is not searched again.
std::string SubstituteText(std::string_view text, std::string_view sought,
                           std::string_view replacement, const SubstituteOptions& options = {});

// What stands before the first delimiter at or after `start`; empty when there is none.
std::string TextLeftOf(std::string_view text, std::string_view delimiter, int start = 1,
                       bool ignoreCase = false);

// What stands between the first `opening` at or after `start` and the next `closing`; empty when
// either is missing. In both of them "#引号" stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing,
                        int start = 1, bool caseSensitive = false);
