#include "app/runtime/window_loader.h"

#include <memory>
#include <optional>
#include <vector>

#include "base/fatal_error.h"
#include "base/message_loop.h"

namespace {

std::optional<Unit> hiddenOwner;
std::vector<std::unique_ptr<LoadedWindow>> loadedWindows;  // The oldest comes first.

HWND OwnerFor(bool dialog) {
    if (dialog && !loadedWindows.empty()) return loadedWindows.back()->Handle();
    return hiddenOwner ? hiddenOwner->Handle() : nullptr;
}

void Forget(const WindowDefinition& window) {
    std::erase_if(loadedWindows,
                  [&](const auto& loaded) { return &loaded->Definition() == &window; });
    WakeLoop();
}

void Load(const WindowDefinition& window, bool asDialog, const wchar_t* failure) {
    if (FindLoadedWindow(window)) return;

    loadedWindows.push_back(std::make_unique<LoadedWindow>(
        window, LoadedWindowOptions{.owner = OwnerFor(asDialog),
                                    .isDialog = asDialog,
                                    .onDestroyed = [&window] { Forget(window); }}));
    const auto loaded = loadedWindows.back()->Watch();
    if (!loaded->IsComplete()) FatalError(failure);

    Raise(window.WindowCreated);
    if (loaded) loaded->Shown(true);
    if (!asDialog) return;

    RunLoopWhile([&loaded] { return static_cast<bool>(loaded); });
    if (loaded) loaded->Destroy();  // The loop was told to quit.
}

}  // namespace

void PrepareWindowLoading() {
    if (hiddenOwner) return;
    Unit::RegisterWindowClass();
    hiddenOwner.emplace(UnitWindowOptions{.style = WS_POPUP, .extendedStyle = WS_EX_TOOLWINDOW});
}

void LoadStartupWindow(const WindowDefinition& window) {
    Load(window, false, L"载入启动窗口失败");
}

void OpenWindowFromData(const WindowDefinition& window, bool asDialog) {
    Load(window, asDialog, L"载入窗口失败");
}

void RunMessageLoop() {
    RunLoopWhile([] { return !loadedWindows.empty(); });
}

void DestroyLoadedWindows() {
    // The routine of one window may destroy others.
    std::vector<Watched<LoadedWindow>> windows;
    for (const auto& loaded : loadedWindows) windows.insert(windows.begin(), loaded->Watch());
    for (const auto& window : windows) {
        if (window) window->Destroy();
    }
}

LoadedWindow* FindLoadedWindow(const WindowDefinition& window) {
    for (const auto& loaded : loadedWindows) {
        if (&loaded->Definition() == &window) return loaded.get();
    }
    return nullptr;
}

void FatalNotLoaded() {
    FatalError(L"窗口或组件尚未载入");
}
