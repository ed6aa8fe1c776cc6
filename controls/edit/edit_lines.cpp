#include "controls/edit/edit_lines.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/text.h"
#include "engine/drawing/text.h"

namespace {

constexpr int kLineBreakBytes = kLineBreak.size();
constexpr float kEmptyLineWidth = 2;

// No second byte of a character is a control code, so the text can be searched byte by byte.
std::string Storable(std::string_view text, bool multiLine) {
    text = text.substr(0, text.find('\0'));
    if (!multiLine) text = text.substr(0, text.find(kLineBreak));

    std::string kept;
    for (const char byte : text) {
        if (byte != '\n' || kept.ends_with('\r')) kept += byte;
    }
    return kept;
}

// A lone lead byte at the end of the head would pair up with the tail's first byte and tear its
// character apart. It then becomes the "?" that it was shown as.
std::string Joined(const std::string& head, std::string_view tail) {
    std::string whole = head + std::string(tail);
    if (Ex_CharsToBytes(whole, Ex_WideLength(head)) > TextByteCount(head)) {
        whole[head.size() - 1] = '?';
    }
    return whole;
}

std::string Repeated(std::string_view piece, int times) {
    std::string result;
    while (times-- > 0) result += piece;
    return result;
}

}  // namespace

void Ex_EditLines::SetText(std::string_view value, bool multiLine, EditMode mode,
                           std::string_view mask) {
    inputMode = mode;
    passwordChar = mask.substr(0, FirstCharLength(mask));
    Store(value, multiLine);
}

void Ex_EditLines::Store(std::string_view value, bool multiLine) {
    text = Storable(value, multiLine);
    byteLength = TextByteCount(text);

    lines = {{.start = 1}};
    int position = 1;
    for (const char byte : text) {
        ++position;
        if (byte == '\n') lines.push_back({.start = position});
    }
    lineCount = CountOf(lines);
}

void Ex_EditLines::InsertAt(int position, std::string_view value, bool multiLine) {
    const std::string head = Joined(TextRange(1, position), Storable(value, multiLine));
    Store(Joined(head, TextRange(position, byteLength + 1)), multiLine);
}

void Ex_EditLines::DeleteRange(int a, int b, bool multiLine) {
    const auto [first, last] = std::minmax(a, b);
    Store(Joined(TextRange(1, first), TextRange(last, byteLength + 1)), multiLine);
}

std::string Ex_EditLines::TextRange(int a, int b) const {
    const int first = Clamped(std::min(a, b));
    return TextSlice(text, first, Clamped(std::max(a, b)) - first);
}

int Ex_EditLines::Clamped(int position) const {
    return std::clamp(position, 1, byteLength + 1);
}

int Ex_EditLines::LineStart(int line) const {
    return IsValidLine(line) ? ItemAt(lines, line)->start : 0;
}

RectF Ex_EditLines::LineRect(int line) const {
    return IsValidLine(line) ? ItemAt(lines, line)->rect : RectF{};
}

int Ex_EditLines::LineLength(int line) const {
    return Ex_WideLength(LineText(line));
}

std::string Ex_EditLines::LineText(int line, std::optional<int> count, bool display) const {
    if (!IsValidLine(line)) return {};

    const int start = LineStart(line);
    const int end = line == lineCount ? byteLength + 1 : LineStart(line + 1) - kLineBreakBytes;
    std::string result = TextSlice(text, start, count.value_or(end - start));
    if (!display) return result;
    if (inputMode == EditMode::Password) return Repeated(passwordChar, Ex_WideLength(result));

    // GDI+ measures a TAB at the end of a line, where it would overlook a space.
    std::ranges::replace(result, ' ', '\t');
    return result;
}

std::wstring Ex_EditLines::ShownText(int line) const {
    std::wstring shown = Ex_AnsiToWide(LineText(line, {}, true));
    // A GDI+ without tab stops skips all control codes, and then miscounts the characters as well.
    const auto isControl = [](wchar_t unit) { return unit < L' '; };
    if (!tabsTakeRoom) std::ranges::replace_if(shown, isControl, L' ');
    return shown;
}

EditPosition Ex_EditLines::PositionOf(int bytePosition) const {
    const int position = Clamped(bytePosition);
    int line = lineCount;
    while (LineStart(line) > position) --line;
    return {line, Ex_WideLength(LineText(line, position - LineStart(line)))};
}

void Ex_EditLines::Layout(const Gdiplus::Graphics& graphics, const RectF& view,
                          const Gdiplus::Font* font, const Gdiplus::StringFormat* format,
                          EditScrollBars scrollBars) {
    const auto measure = [&](const std::wstring& shown, const RectF& limits = {}) {
        return Ex_MeasureString(graphics, shown, font, format, limits).value_or(RectF{});
    };
    const RectF limits = MeasuringRect(view, scrollBars);
    const RectF sample = measure(Ex_AnsiToWide(Ex_EditSampleChar), limits);
    lineHeight = Trunc(sample.height);
    charWidth = Trunc(sample.width);
    tabsTakeRoom = measure(L"x\t\tx").width > measure(L"xx").width;
    maxWidth = 0;
    totalHeight = 0;
    if (text.empty()) return;

    for (int line = 1; line <= lineCount; ++line) {
        const std::wstring shown = ShownText(line);
        RectF box = shown.empty() ? RectF{} : measure(shown, limits);
        if (box.height <= 0) box = {0, 0, kEmptyLineWidth, sample.height};
        if (scrollBars != EditScrollBars::Vertical) box.height = ToFloat(lineHeight);

        ItemAt(lines, line)->rect = {0, ToFloat(totalHeight), box.width, box.height};
        maxWidth = std::max(maxWidth, Trunc(box.width));
        totalHeight += Trunc(box.height);
    }
}

RectF MeasuringRect(const RectF& view, EditScrollBars scrollBars) {
    return {.width = scrollBars == EditScrollBars::Vertical ? view.width : 0};
}

int Ex_CharsToBytes(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) rest.remove_prefix(FirstCharLength(rest));
    return TextByteCount(text) - TextByteCount(rest);
}
