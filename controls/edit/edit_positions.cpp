// Between places in the text, byte positions and points.
#include "controls/edit/edit.h"

#include <algorithm>

void Ex_Edit::Select(EditPosition anchor, EditPosition caret) {
    anchorLine = anchor.line;
    anchorChar = anchor.index;
    caretLine = caret.line;
    caretChar = caret.index;
}

EditPosition Ex_Edit::Before(EditPosition position) const {
    if (position.index > 0) return {position.line, position.index - 1};
    return position.line > 1 ? EndOfLine(position.line - 1) : position;
}

EditPosition Ex_Edit::After(EditPosition position) const {
    if (position < EndOfLine(position.line)) return {position.line, position.index + 1};
    return position.line < lines.LineCount() ? EditPosition{position.line + 1, 0} : position;
}

EditPosition Ex_Edit::LinesFrom(EditPosition position, int count) const {
    const int line = std::clamp(position.line + count, 1, lines.LineCount());
    return std::min(EditPosition{line, position.index}, EndOfLine(line));
}

int Ex_Edit::ByteOffset(EditPosition position) const {
    return lines.LineStart(position.line) +
           Ex_CharsToBytes(lines.LineText(position.line), position.index);
}

// The line that holds the y of text coordinates, or else the first or the last.
int Ex_Edit::LineAtY(int y, int startLine) const {
    const auto top = [this](int line) { return Trunc(lines.LineRect(line).y); };
    int line = lines.IsValidLine(startLine) ? startLine : 1;
    while (line > 1 && top(line) > y) --line;
    while (line < lines.LineCount() && top(line + 1) <= y) ++line;
    return line;
}

EditPosition Ex_Edit::HitTest(Point client) const {
    const Point local = ToLocal(client);
    const int x = std::max(local.x - viewRect.x, 0);
    const int y = local.y - viewRect.y;
    const int line = LineAtY(y - scrollY, firstVisibleLine);
    const TypesetLine typeset =
        Typeset(line, Ex_ScrollRect(lines.LineRect(line), scrollX, scrollY));
    return {line, Ex_CharAtPoint(typeset, {ToFloat(x), ToFloat(y)})};
}
