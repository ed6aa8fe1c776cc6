#include "app/globals.h"

#include "controls/menu/menu.h"

namespace {

// The order in which the objects are built, and also the one in which they are released.
void ForEachGlobal(auto action) {
    const auto each = [action](auto& array) {
        for (auto& member : array) action(member);
    };
    action(DateBox);
    each(HourMinuteLists);
    action(StatusLine);
    each(WindowHosts);
    each(TitleButtons);
    each(GroupBoxes);
    each(CommandButtons);
    each(StaticLabels);
    each(CountdownLists);
    action(CalendarPopup);
    action(SkinCloseButton);
    each(ColorButtons);
}

}  // namespace

void CreateGlobals() {
    ForEachGlobal(
        []<class Object>(std::unique_ptr<Object>& global) { global = std::make_unique<Object>(); });
    TaskMode = TaskModeNone;
}

void DestroyGlobals() {
    ForEachGlobal([](auto& global) { global.reset(); });
    Ex_EditContextMenu.ClearItems();
}
