#include "app/runtime/files.h"

#include "base/handles.h"
#include "base/win32.h"

namespace {

constexpr DWORD kLongestPath = 32768;

UniqueHandle OpenForReading(const std::wstring& file) {
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace

std::wstring ProgramFolder() {
    std::wstring file(kLongestPath, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), kLongestPath));
    return file.substr(0, file.rfind(L'\\'));
}

Bytes LoadWholeFile(const std::wstring& file) {
    const UniqueHandle handle = OpenForReading(file);
    LARGE_INTEGER size = {};
    if (!handle || !GetFileSizeEx(handle.get(), &size) || size.HighPart != 0) return {};

    Bytes bytes(size.LowPart);
    DWORD read = 0;
    const bool succeeded = ReadFile(handle.get(), bytes.data(), size.LowPart, &read, nullptr);
    if (!succeeded || read != size.LowPart) return {};
    return bytes;
}
