#include "app/runtime/files.h"

#include "base/handles.h"
#include "base/win32.h"

namespace {

constexpr DWORD kLongestPath = 32768;

UniqueHandle OpenFile(const std::wstring& file, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE handle = CreateFileW(file.c_str(), access, sharing, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Flushed, so that the step that puts it in place cannot come to the disk before its content.
bool WriteDraft(const std::wstring& draft, ByteView content) {
    const UniqueHandle handle = OpenFile(draft, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!handle) return false;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(content.size());
    return WriteFile(handle.get(), content.data(), size, &written, nullptr) && written == size &&
           FlushFileBuffers(handle.get());
}

}  // namespace

std::wstring ProgramFolder() {
    std::wstring file(kLongestPath, L'\0');
    file.resize(GetModuleFileNameW(nullptr, file.data(), kLongestPath));
    return file.substr(0, file.rfind(L'\\'));
}

Bytes LoadWholeFile(const std::wstring& file) {
    return LoadFileIfAny(file).value_or(Bytes{});
}

std::optional<Bytes> LoadFileIfAny(const std::wstring& file) {
    const UniqueHandle handle =
        OpenFile(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (!handle) {
        if (IsMissing(GetLastError())) return Bytes{};
        return {};
    }
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(handle.get(), &size) || size.HighPart != 0) return {};

    Bytes bytes(size.LowPart);
    DWORD read = 0;
    const bool succeeded = ReadFile(handle.get(), bytes.data(), size.LowPart, &read, nullptr);
    if (!succeeded || read != size.LowPart) return {};
    return bytes;
}

// The draft has a name of its own, not a new one each time: one that a kill left behind is
// taken again by the next save.
bool ReplaceWholeFile(const std::wstring& file, ByteView content) {
    if (content.size() > MAXDWORD) return false;
    const std::wstring draft = file + L".new";
    const bool replaced = WriteDraft(draft, content) &&
                          MoveFileExW(draft.c_str(), file.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileW(draft.c_str());
    return replaced;
}
