/*
 * Joins a DLL's name to the system directory, loads it from that full path and looks the function
 * up; a null from any step ends in the same fatal error.
 */
#include "base/system_function.h"

#include <string>

#include "base/code_page.h"
#include "base/fatal_error.h"
#include "base/win32.h"

namespace {

HMODULE LoadSystemLibrary(const wchar_t* library) {
    wchar_t folder[MAX_PATH] = {};
    if (!GetSystemDirectoryW(folder, MAX_PATH)) return nullptr;
    const std::wstring path = std::wstring(folder) + L'\\' + library;
    // With a full path, this flag makes the library's own dependencies be sought beside it first.
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

void* ResolveSystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = LoadSystemLibrary(library);
    if (const FARPROC function = module ? GetProcAddress(module, name) : nullptr) {
        return reinterpret_cast<void*>(function);
    }
    FatalError((L"找不到系统函数 " + Ex_AnsiToWide(name) + L" (" + library + L")!").c_str());
}
