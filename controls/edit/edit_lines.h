#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/one_based.h"
#include "base/win32.h"
#include "engine/drawing/geometry.h"

// Only typing is filtered, not what is pasted or set. Every mode but Normal turns the input method
// off while the box has the focus.
enum class EditMode {
    Normal,
    ReadOnly,
    Password,  // masked; nothing can be selected, and the clipboard is out of reach
    Integer,   // takes digits and "-"
    Decimal,   // takes digits, "-", "/" and one "."
};

// With the vertical bar alone, lines wrap.
enum class EditScrollBars { None, Horizontal, Vertical, Both };

constexpr std::string_view kLineBreak = "\r\n";

// A full-width character, whose size is the line height and the character width.
constexpr std::string_view Ex_EditSampleChar = "泆";

// A place between two characters.
struct EditPosition {
    int line = 1;
    int index = 0;  // the number of characters before it in its line

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of the generated code for a pointer.
    auto operator<=>(const EditPosition&) const = default;
};

struct Ex_EditLine {
    int start = 1;  // the byte position of its first byte
    RectF rect;     // in text coordinates, whose origin is the top left corner of line 1
};

// The text of an edit box, split into lines at CR LF. Lines count from 1; one that does not exist
// is empty, starts at 0 and has no area. A byte position names the gap before that byte and counts
// from 1 too; one outside the text stands for its nearer end.
//
// Every change rebuilds the table of lines, which have no size until the next Layout.
class Ex_EditLines {
public:
    // A single line ends at the first line break. Every LF that follows no CR is dropped.
    void SetText(std::string_view value, bool multiLine, EditMode mode, std::string_view mask);
    // A single line takes the value up to its first line break.
    void InsertAt(int position, std::string_view value, bool multiLine);
    // The two ends of a range may come in either order.
    void DeleteRange(int a, int b);
    std::string TextRange(int a, int b) const;

    const std::string& Text() const { return text; }
    // Zero-terminated, or null for an empty text.
    const char* TextData() const { return text.empty() ? nullptr : text.c_str(); }
    int ByteLength() const { return byteLength; }

    int LineCount() const { return lineCount; }
    bool IsValidLine(int line) const { return ItemAt(lines, line) != nullptr; }
    int LineStart(int line) const;
    // In characters.
    int LineLength(int line) const;
    // Without its line break, or `count` bytes from its start. The display form has a password
    // character for each character, or else a TAB for each space.
    std::string LineText(int line, std::optional<int> count = {}, bool display = false) const;
    EditPosition PositionOf(int bytePosition) const;

    void Layout(const Gdiplus::Graphics& graphics, const RectF& view, const Gdiplus::Font* font,
                const Gdiplus::StringFormat* format, EditScrollBars scrollBars);

    // What the last Layout found, in pixels.
    RectF LineRect(int line) const;
    int LineHeight() const { return lineHeight; }
    int CharWidth() const { return charWidth; }
    int TotalHeight() const { return totalHeight; }
    int MaxWidth() const { return maxWidth; }
    // The display form as it is handed to GDI+: one unit for each character of the line.
    std::wstring ShownText(int line) const;

private:
    // The value is in its stored form already.
    void Store(std::string value);
    int Clamped(int position) const;
    std::string DisplayForm(std::string plain, bool withTabs) const;

    std::string text;
    int byteLength = 0;
    int lineCount = 0;
    std::vector<Ex_EditLine> lines;
    EditMode inputMode = EditMode::Normal;
    std::string passwordChar;

    int maxWidth = 0;
    int totalHeight = 0;
    int lineHeight = 0;
    int charWidth = 0;
    // Whether GDI+ spaces TABs out at their stops; asked once for each font.
    bool tabsTakeRoom = true;
    const Gdiplus::Font* tabsMeasuredWith = nullptr;
};

// The rectangle that a text is measured in: without limits, but for the view's width when wrapping.
RectF MeasuringRect(const RectF& view, EditScrollBars scrollBars);

// The length in bytes of the first `count` characters, as far as there are any.
int Ex_CharsToBytes(std::string_view text, int count);
