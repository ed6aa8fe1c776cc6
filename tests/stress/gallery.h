#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "controls/menu/menu.h"
#include "engine/window/window.h"
#include "tests/stress/dice.h"

// A window that holds every control, in a look chosen at random. Its event routines do what the
// engine has to put up with: they open boxes and menus, change, hide, disable, destroy and create
// elements, their own included, and destroy the window.
class Gallery {
public:
    explicit Gallery(Dice& itsDice);

    // Shows the window and returns when it has been closed.
    void Run();
    // Changes something behind the user's back.
    void Meddle();

private:
    struct Exhibit {
        std::unique_ptr<Ex_Element> element;
        std::function<void()> create;
        std::function<void()> change;
    };

    template <class Control>
    void Add(std::function<void(Control&)> create, std::function<void(Control&)> change);
    void AddButtons();
    void AddEdits();
    void AddDropDowns();
    void AddListViews();
    void AddOthers();
    void FillMenus();

    // An event routine for any signature, which now and then makes mischief.
    auto Routine(int oneIn) {
        return [this, oneIn](const auto&...) {
            if (dice.OneIn(oneIn)) MakeMischief();
        };
    }
    void MakeMischief();
    void Create(const Exhibit& exhibit);
    void ShowBox();
    WindowEffect AnyEffect();
    std::string AnyText();

    Dice& dice;
    int depth = 0;  // of mischief within mischief
    Unique<HIMAGELIST, ImageList_Destroy> icons;
    Ex_Menu menu;
    Ex_Menu submenu;
    Ex_Menu innermostMenu;
    Ex_Window host;
    std::vector<Exhibit> exhibits;
    UniqueWindow window;
};
