#include "controls/edit/edit_lines.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "base/code_page.h"
#include "base/text.h"
#include "engine/drawing/text.h"

namespace {

constexpr int kLineBreakBytes = kLineBreak.size();
constexpr float kEmptyLineWidth = 2;

// Text that comes in from outside, as it is stored. No second byte of a character is a control
// code, so the text can be searched byte by byte.
std::string Storable(std::string_view text, bool multiLine) {
    text = text.substr(0, text.find('\0'));
    if (!multiLine) text = text.substr(0, text.find(kLineBreak));

    std::string kept;
    for (const char byte : text) {
        if (byte != '\n' || kept.ends_with('\r')) kept += byte;
    }
    return kept;
}

// Puts pieces of stored text together with every seam whole. An LF that no longer follows its CR
// goes, as it would from any stored text. A lone lead byte at the end of a piece would pair up with
// the next piece's first byte and tear its character apart: it becomes the "?" that it was shown
// as.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string whole;
    for (std::string_view piece : pieces) {
        if (piece.starts_with('\n') && !whole.ends_with('\r')) piece.remove_prefix(1);
        const int seam = TextByteCount(whole);
        const int characters = Ex_WideLength(whole);
        whole += piece;
        if (seam > 0 && Ex_CharsToBytes(whole, characters) > seam) whole[seam - 1] = '?';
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
    Store(Storable(value, multiLine));
}

void Ex_EditLines::Store(std::string value) {
    text = std::move(value);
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
    Store(Joined(
        {TextRange(1, position), Storable(value, multiLine), TextRange(position, byteLength + 1)}));
}

void Ex_EditLines::DeleteRange(int a, int b) {
    const auto [first, last] = std::minmax(a, b);
    Store(Joined({TextRange(1, first), TextRange(last, byteLength + 1)}));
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
    return display ? DisplayForm(std::move(result), true) : result;
}

std::wstring Ex_EditLines::ShownText(int line) const {
    return Ex_AnsiToWide(DisplayForm(LineText(line), tabsTakeRoom));
}

// A password character for each character, or else a TAB for each space: GDI+ measures a TAB at
// the end of a line, where it would overlook a space. Without TABs, for a GDI+ that gives them no
// width, the spaces stay and every control code shows as one, since such a GDI+ skips them all and
// then miscounts the characters as well.
std::string Ex_EditLines::DisplayForm(std::string plain, bool withTabs) const {
    std::string shown = inputMode == EditMode::Password
                            ? Repeated(passwordChar, Ex_WideLength(plain))
                            : std::move(plain);
    if (!withTabs) {
        const auto isControl = [](char byte) { return static_cast<unsigned char>(byte) < ' '; };
        std::ranges::replace_if(shown, isControl, ' ');
    } else if (inputMode != EditMode::Password) {
        std::ranges::replace(shown, ' ', '\t');
    }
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
    if (font != tabsMeasuredWith) {
        tabsTakeRoom = measure(L"x\t\tx").width > measure(L"xx").width;
        tabsMeasuredWith = font;
    }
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
