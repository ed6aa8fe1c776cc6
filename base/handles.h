// Owning types for what Windows hands out.
#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "base/win32.h"

template <auto Release>
struct ReleaseWith {
    template <class Handle>
    void operator()(Handle handle) const {
        Release(handle);
    }
};

// Owns a handle that `Release` gives back. Null is the only empty value.
template <class Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, ReleaseWith<Release>>;

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueLocal = Unique<HLOCAL, LocalFree>;
using UniqueMemoryDc = Unique<HDC, DeleteDC>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
// The window may have been destroyed by other means meanwhile, which DestroyWindow tolerates.
using UniqueWindow = Unique<HWND, DestroyWindow>;

struct ReleaseInterface {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <class Interface>
using UniqueCom = std::unique_ptr<Interface, ReleaseInterface>;

struct ReleaseWindowDc {
    HWND window = nullptr;
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
using WindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, ReleaseWindowDc>;

// The device context of a window, or of the screen for none.
inline WindowDc DcOf(HWND window) {
    return WindowDc(GetDC(window), {window});
}

// Keeps a movable memory block locked. Its view is empty when the block cannot be locked.
template <class Item>
class GlobalView {
public:
    explicit GlobalView(HGLOBAL memory)
        : block(memory), first(static_cast<Item*>(GlobalLock(memory))) {}
    ~GlobalView() {
        if (first) GlobalUnlock(block);
    }
    GlobalView(const GlobalView&) = delete;
    GlobalView& operator=(const GlobalView&) = delete;

    std::span<Item> Items() const { return {first, first ? GlobalSize(block) / sizeof(Item) : 0}; }

private:
    HGLOBAL block;
    Item* first;
};
