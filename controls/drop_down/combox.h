#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/one_based.h"
#include "controls/edit/edit.h"
#include "engine/drawing/string_format.h"
#include "engine/tree/element.h"

struct ComboxOptions {
    int curSel = 1;
    std::vector<std::string> items;
    std::vector<int> itemData;  // 0 for the items that it does not reach
    bool editable = false;
    Argb textColor = kDefaultTextColor;
    bool visible = true;
};

// A drop-down list: a box that shows the selected item and opens a popup of all items when it is
// pressed. An editable one has an edit box over its text. Items count from 1; an operation on one
// that does not exist changes nothing and answers 0, false or an empty text.
class Ex_Combox : public Ex_Element {
public:
    ~Ex_Combox() override { Destroy(); }

    Ex_Element* Create(ElementParent where, const RectI& bounds, ComboxOptions options = {});

    // What the box shows, which need not be an item.
    std::string Text() const { return text; }
    void Text(std::string_view value);
    Argb TextColor() const { return textColor; }
    void TextColor(Argb value);
    // Keeps its number when other items come and go, so it may lie past the last. Setting it shows
    // the item and raises no event.
    int CurSel() const { return curSel; }
    void CurSel(int index);

    int ItemCount() const { return CountOf(items); }
    bool IsValidIndex(int index) const { return ItemAt(items, index) != nullptr; }
    std::string ItemText(int index) const;
    bool SetItemText(int index, std::string_view value);
    int ItemData(int index) const;
    bool SetItemData(int index, int value);
    void AddItem(std::string value, int data = 0);
    // Before the item with that index; one past the last appends.
    void InsertItem(int index, std::string value, int data = 0);
    // When it is the selected item, the one before it is selected.
    bool DeleteItem(int index);
    // Also empties the text, without a repaint.
    void ClearItems();

    // Of the edit box; a list that is not editable has none.
    Ex_Edit* EditHandle() { return editable ? &edit : nullptr; }
    EditMode InputMode() const { return editable ? edit.InputMode() : EditMode::Normal; }
    void InputMode(EditMode mode);
    // From then on, and for as long as this edit box lives, Text no longer follows the typing.
    void SetEditChangedHandler(EditRoutine routine);

    // In the order in which they run: before the popup opens, after it has closed, and with the
    // index if an item was picked, be it the one that was selected already.
    void SetDropDownHandler(std::function<void()> routine) { onDropDown = std::move(routine); }
    void SetCloseUpHandler(std::function<void()> routine) { onCloseUp = std::move(routine); }
    void SetSelChangedHandler(std::function<void(int)> routine) {
        onSelChanged = std::move(routine);
    }

protected:
    LRESULT ElementProc(const Message& message) override;

private:
    void CreateEdit();
    RectI EditBounds() const;
    bool IsEdit(LPARAM element) const { return editable && element == ElementParam(&edit); }
    LRESULT OnKeyDown(WPARAM key);
    LRESULT OnMouseLeave(LPARAM entered);
    void OnEditChanged();
    void OnEditLeave();
    void OnSetFocus();
    void OnDestroy();
    void DropDown();
    void TakePick(int index);
    void OnPopupGone();
    bool FocusIsElsewhere() const;
    void Relook(bool asHot);
    void Paint(std::optional<bool> asHot = {});
    void PaintText(const Ex_PaintContext& paint) const;

    std::vector<std::string> items;
    std::vector<int> itemData;  // one for each item
    int curSel = 1;
    std::string text;
    Argb textColor;
    Ex_StringFormat stringFormat;
    bool editable = false;
    Ex_Edit edit;
    bool droppedDown = false;  // while the popup runs, which may be after its window has gone
    bool open = false;         // while the popup shows
    // The look that was last painted.
    bool hot = false;
    bool paintedOpen = false;
    std::string paintedText;

    std::function<void()> onDropDown;
    std::function<void()> onCloseUp;
    std::function<void(int)> onSelChanged;
};
