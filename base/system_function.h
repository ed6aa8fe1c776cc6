// Functions of system libraries that are needed too rarely to load them at every start.
#pragma once

// Loads the library for good, from the system folder and nowhere else. It is a fatal error when
// the library or the function is missing.
void* ResolveSystemFunction(const wchar_t* library, const char* name);

//     SystemFunction<decltype(Beep)>(L"kernel32.dll", "Beep")(440, 100);
template <class Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
    return reinterpret_cast<Function*>(ResolveSystemFunction(library, name));
}
