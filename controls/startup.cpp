#include "controls/startup.h"

#include "controls/menu/menu.h"
#include "engine/startup.h"

void FillEditContextMenu() {
    Ex_EditContextMenu.AddItem("剪切(&T)", {.notify = true, .command = 'X'});
    Ex_EditContextMenu.AddItem("复制(&C)", {.notify = true, .command = 'C'});
    Ex_EditContextMenu.AddItem("粘贴(&P)", {.notify = true, .command = 'V'});
    Ex_EditContextMenu.AddItem("", {.itemKind = MenuItemKind::Separator});
    Ex_EditContextMenu.AddItem("全部选择(&A)", {.notify = true, .command = 'A'});
}

void Ex_Startup() {
    Ex_InitEngine();
    FillEditContextMenu();
}
