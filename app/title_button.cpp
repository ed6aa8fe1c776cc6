#include "app/title_button.h"

#include "app/runtime/files.h"

void CreateTitleButton(Ex_ImageButton& button, HWND window, const RectI& bounds,
                       const std::wstring& name) {
    const std::wstring stem = ProgramFolder() + L"\\skin\\" + name;
    button.Create(window, bounds);
    button.SetImages({.normal = LoadWholeFile(stem + L"_0.png"),
                      .hot = LoadWholeFile(stem + L"_1.png"),
                      .pressed = LoadWholeFile(stem + L"_2.png")});
}
