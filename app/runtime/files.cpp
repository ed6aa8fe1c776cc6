#include "app/runtime/files.h"

#include <aclapi.h>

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

// What a file carries besides its content, which a file that takes its place takes over, as
// Windows' own ReplaceFile would: its attributes, when it was made, and who may do what with it.
struct Identity {
    bool found = false;  // nothing to take over from a file that is not there
    FILE_BASIC_INFO basic = {};
    PACL dacl = nullptr;  // within the descriptor
    UniqueLocal descriptor;
    bool protectedDacl = false;
};

// A volume that keeps no access lists, such as one formatted for a memory stick, has none to take
// over. When it cannot be told, the access is taken over as from any other.
bool KeepsAccess(HANDLE file) {
    DWORD flags = 0;
    return !GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) ||
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// Absent when the file is there but what it carries cannot be read.
std::optional<Identity> IdentityOf(const std::wstring& file) {
    const UniqueHandle handle =
        OpenFile(file, READ_CONTROL | FILE_READ_ATTRIBUTES,
                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    if (!handle) {
        if (IsMissing(GetLastError())) return Identity{};
        return {};
    }

    Identity identity{.found = true};
    if (!GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &identity.basic,
                                      sizeof identity.basic)) {
        return {};
    }
    if (!KeepsAccess(handle.get())) return identity;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle.get(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                        &identity.dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return {};
    }
    identity.descriptor.reset(descriptor);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorControl(descriptor, &control, &revision)) return {};
    identity.protectedDacl = (control & SE_DACL_PROTECTED) != 0;
    return identity;
}

// The attributes that one call can give, but read-only, which refuses the save before a draft is
// made. The draft was written, so it is marked for backup whatever the old file was marked.
bool TakeOver(HANDLE draft, const Identity& identity) {
    constexpr DWORD kCarried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                               FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    FILE_BASIC_INFO basic = {
        .CreationTime = identity.basic.CreationTime,
        .FileAttributes = (identity.basic.FileAttributes & kCarried) | FILE_ATTRIBUTE_ARCHIVE};
    // The access that the folder hands down is handed down to the draft afresh; only what was
    // set on the file itself is copied.
    const SECURITY_INFORMATION dacl =
        DACL_SECURITY_INFORMATION |
        (identity.protectedDacl ? PROTECTED_DACL_SECURITY_INFORMATION
                                : UNPROTECTED_DACL_SECURITY_INFORMATION);
    return SetFileInformationByHandle(draft, FileBasicInfo, &basic, sizeof basic) &&
           (!identity.dacl || SetSecurityInfo(draft, SE_FILE_OBJECT, dacl, nullptr, nullptr,
                                              identity.dacl, nullptr) == ERROR_SUCCESS);
}

// Flushed, so that the step that puts it in place cannot come to the disk before its content.
bool WriteDraft(const std::wstring& draft, ByteView content, const Identity& identity) {
    // A draft that a kill left behind may carry attributes that would refuse its creation.
    DeleteFileW(draft.c_str());
    const UniqueHandle handle = OpenFile(draft, GENERIC_WRITE | WRITE_DAC, 0, CREATE_ALWAYS);
    if (!handle) return false;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(content.size());
    return WriteFile(handle.get(), content.data(), size, &written, nullptr) && written == size &&
           (!identity.found || TakeOver(handle.get(), identity)) && FlushFileBuffers(handle.get());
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
// taken again by the next save. A read-only file is not replaced, though the superuser's move
// under Wine would replace it.
bool ReplaceWholeFile(const std::wstring& file, ByteView content) {
    if (content.size() > MAXDWORD) return false;
    const std::optional<Identity> identity = IdentityOf(file);
    if (!identity || identity->basic.FileAttributes & FILE_ATTRIBUTE_READONLY) return false;
    const std::wstring draft = file + L".new";
    const bool replaced = WriteDraft(draft, content, *identity) &&
                          MoveFileExW(draft.c_str(), file.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileW(draft.c_str());
    return replaced;
}
