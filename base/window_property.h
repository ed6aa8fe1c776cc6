#pragma once

#include <type_traits>

#include "base/win32.h"

// A named window property that holds a pointer, a handle, an integer or an enumerator. One that
// is absent reads as zero.
template <class Value>
struct WindowProperty {
    const wchar_t* name;

    Value Get(HWND window) const {
        const HANDLE stored = GetPropW(window, name);
        if constexpr (std::is_pointer_v<Value>) {
            return static_cast<Value>(stored);
        } else {
            return static_cast<Value>(reinterpret_cast<UINT_PTR>(stored));
        }
    }

    void Set(HWND window, Value value) const {
        if constexpr (std::is_pointer_v<Value>) {
            SetPropW(window, name, value);
        } else {
            SetPropW(window, name, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(value)));
        }
    }

    void Remove(HWND window) const { RemovePropW(window, name); }
};
