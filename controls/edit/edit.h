#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "controls/edit/edit_lines.h"
#include "controls/edit/typeset_line.h"
#include "controls/scroll_bar.h"
#include "engine/drawing/font.h"
#include "engine/drawing/shapes.h"
#include "engine/drawing/string_format.h"
#include "engine/tree/element.h"

class Ex_Edit;

struct EditOptions {
    std::string_view text;
    Argb textColor = Black(230);
    Argb backColor = White(160);
    FontOptions font;
    bool multiLine = false;
    EditMode inputMode = EditMode::Normal;
    std::string_view passwordChar = "*";
    EditScrollBars scrollBars = EditScrollBars::Both;  // a single-line box has none
    Border border = Black(80);
    bool visible = true;
};

// `parent` is null for a top-level box.
using EditRoutine = std::function<void(Ex_Element* parent, Ex_Edit& edit)>;

// A box for one line of text or for many, which draws its own text, selection and caret. The
// selection runs from the anchor, its fixed end, to the caret.
//
// A point in text coordinates (see Ex_EditLines) shows at that point plus the scroll offsets,
// counted from the corner of the view. The view and the caret are relative to the element.
class Ex_Edit : public Ex_Element {
public:
    ~Ex_Edit() override { Destroy(); }

    Ex_Element* Create(ElementParent where, const RectI& bounds, const EditOptions& options = {});

    // They go by WM_GETTEXT, which answers the address of the text or 0 for an empty one, and by
    // WM_SETTEXT, whose wParam is a zero-terminated text and whose lParam is 1 for `toEnd`. A new
    // text has the caret at its start, or on request at its end.
    std::string Text();
    void Text(std::string_view value, bool toEnd = false);

    void SetTextColor(Argb color);
    Argb BackColor() const { return backColor; }
    void BackColor(Argb value) { SetAndUpdate(backColor, value); }
    EditMode InputMode() const { return inputMode; }
    void InputMode(EditMode value);

    // The routine runs after every change of the text.
    void SetChangedHandler(EditRoutine routine) { onChanged = std::move(routine); }
    void RaiseChanged();

    EditPosition Anchor() const { return {anchorLine, anchorChar}; }
    EditPosition Caret() const { return {caretLine, caretChar}; }
    std::string SelectedText() const;
    // Replaces the selection, unless the box is read-only.
    void InsertText(std::string_view text);
    // False when there was nothing to delete; a read-only box deletes nothing and answers true.
    // When quiet, the changed routine does not run.
    bool DeleteSelection(bool quiet = false);

protected:
    LRESULT ElementProc(const Message& message) override;

    // For derived classes. HookProc sees every message first. OnPaint draws over the background
    // and may narrow the view before the scroll bars take their part; it must not destroy the box.
    virtual LRESULT HookProc(const Message&) { return kUnhandled; }
    virtual void OnPaint(const Ex_PaintContext&, RectI& /*view*/, bool /*relayout*/) {}

private:
    // The caret starts this far above its line.
    static constexpr int kCaretRise = 2;
    static constexpr int kBlinkMilliseconds = 500;

    // edit.cpp
    void OnCreate();
    void OnDestroy();
    void OnSetText(const char* text, bool toEnd);
    void OnSetFocus();
    void OnKillFocus();
    void OnResized();

    // edit_positions.cpp
    bool HasSelection() const { return Anchor() != Caret(); }
    void Select(EditPosition anchor, EditPosition caret);
    void SetCaret(EditPosition caret) { Select(caret, caret); }
    EditPosition EndOfLine(int line) const { return {line, lines.LineLength(line)}; }
    EditPosition EndOfText() const { return EndOfLine(lines.LineCount()); }
    EditPosition Before(EditPosition position) const;
    EditPosition After(EditPosition position) const;
    EditPosition LinesFrom(EditPosition position, int count) const;
    int ByteOffset(EditPosition position) const;
    int LineAtY(int y, int startLine) const;
    EditPosition HitTest(Point client) const;

    // edit_paint.cpp
    TypesetLine Typeset(int line, const RectF& layout) const;
    void LayoutLines();
    void Paint(bool relayout = false);
    int RowHeight() const;
    RectI InnerRect() const;
    void DrawLines(const Ex_PaintContext& paint);
    void DrawLine(int line, const RectF& lineRect, const Ex_PaintContext& paint) const;
    TextRange SelectedRange(int line, int length) const;
    RectF HighlightBand(const RectF& row, bool wrapped) const;
    void DrawHighlight(const TypesetLine& typeset, TextRange range, bool wrapped) const;

    // edit_caret.cpp
    RectF BoxBeforeCaret(EditPosition position) const;
    RectI CaretBox(EditPosition position) const;
    RectI CaretRect(EditPosition position, bool scroll, int margin = 0);
    void UpdateCaretRect(bool scroll, int margin = 0);
    void ShowCaretMove(int margin = 0);
    void CreateSystemCaretUnlessTaken();
    void CreateSystemCaret();
    void DestroySystemCaret();
    bool CanDrawCaret() const;
    void DrawCaret(bool show, bool placed);

    // edit_scroll.cpp
    bool HasBar(EditScrollBars bar) const {
        return scrollBars == bar || scrollBars == EditScrollBars::Both;
    }
    void CreateScrollBars();
    void LayoutScrollBars();
    void SetScrollRanges();
    void SetScrollBarAlpha(int value);
    void ScrollIntoView(const RectI& caret, int margin);
    void ScrollToEnd();
    void LimitScrolling();
    void OnVScroll(int position);
    void OnHScroll(int position);
    void OnMouseWheel(int delta);

    // edit_keyboard.cpp
    LRESULT OnKeyDown(WPARAM key, bool fromMenu);
    LRESULT OnCommand(WPARAM letter);
    LRESULT OnPlainKey(WPARAM key);
    void MoveCaret(EditPosition position);
    void OnChar(WPARAM code);
    void OnImeResult();
    void RestoreInputMethod();

    // edit_text.cpp
    int MeasuredHeight(std::string_view text) const;
    void Backspace();
    void SelectAll();
    bool CopySelection() const;

    // edit_mouse.cpp
    void OnLeftDown(const Message& message);
    void SelectWord();
    void OnDrag(Point client);
    void ShowContextMenu();

    Ex_EditLines lines;
    bool multiLine = false;
    EditMode inputMode = EditMode::Normal;
    std::string passwordChar;
    EditRoutine onChanged;

    ElementFont font;
    Ex_StringFormat stringFormat;
    std::unique_ptr<Gdiplus::SolidBrush> textBrush;
    Argb backColor;
    Border border;
    RectI textRect;
    RectI viewRect;  // textRect less the scroll bars

    EditScrollBars scrollBars = EditScrollBars::None;
    Ex_ScrollBar hScrollBar;
    Ex_ScrollBar vScrollBar;
    int scrollX = 0;  // both 0 or negative
    int scrollY = 0;
    int firstVisibleLine = 0;  // where the search for a line starts

    int anchorLine = 0;
    int anchorChar = 0;
    int caretLine = 0;
    int caretChar = 0;
    RectI caretRect;
    RectI oldCaretRect;  // where the caret was last put, before any drag or scrolling since
    bool caretShown = false;

    HIMC savedImc = nullptr;    // the window's input context, while the box withholds it
    std::string imeEcho;        // what the input method's last result will send again as WM_CHAR
    bool clickPending = false;  // another click soon after the double click selects the line
    DWORD doubleClickTime = 0;
};
