#include "app/runtime/files.h"

#include <aclapi.h>

#include <algorithm>
#include <vector>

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

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What a file carries besides its content, which a file that takes its place takes over, as
// Windows' own ReplaceFile would: its attributes, when it was made, and who may do what with it.
struct Identity {
    bool found = false;  // nothing to take over from a file that is not there
    FILE_BASIC_INFO basic = {};
    UniqueLocal access;  // a descriptor with its access list; empty on a volume that keeps none
};

// A volume that keeps no access lists, such as one formatted for a memory stick, has none to take
// over. When it cannot be told, the access is taken over as from any other.
bool KeepsAccess(HANDLE file) {
    DWORD flags = 0;
    return !GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) ||
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// A descriptor with the file's access list alone; empty when it cannot be read.
UniqueLocal AccessOf(HANDLE file) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD error = GetSecurityInfo(file, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                        nullptr, nullptr, nullptr, &descriptor);
    return UniqueLocal(error == ERROR_SUCCESS ? descriptor : nullptr);
}

// The file is opened for writing, as the system's writer opens it, so that a file which the user
// may read but not write is left as it is, although its folder may let it be replaced. Absent
// then, and when the file is there but what it carries cannot be read.
std::optional<Identity> IdentityOf(const std::wstring& file) {
    const UniqueHandle handle = OpenFile(file, GENERIC_WRITE | READ_CONTROL | FILE_READ_ATTRIBUTES,
                                         kShareAll, OPEN_EXISTING);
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
    identity.access = AccessOf(handle.get());
    if (!identity.access) return {};
    return identity;
}

// The access list within a descriptor, and whether it is shielded from what the folder hands down.
struct AccessList {
    PACL entries = nullptr;  // none: everyone may do everything
    bool shielded = false;
};

std::optional<AccessList> AccessListOf(PSECURITY_DESCRIPTOR descriptor) {
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    AccessList access;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!GetSecurityDescriptorDacl(descriptor, &present, &access.entries, &defaulted) ||
        !GetSecurityDescriptorControl(descriptor, &control, &revision)) {
        return {};
    }
    if (!present) access.entries = nullptr;
    access.shielded = (control & SE_DACL_PROTECTED) != 0;
    return access;
}

// The part of a file's access that is its own rather than handed down by its folder: whether it is
// shielded from what the folder hands down, and the entries that were set on the file itself.
struct OwnAccess {
    bool shielded = false;
    std::vector<ByteView> entries;

    bool operator==(const OwnAccess& other) const {
        return shielded == other.shielded &&
               std::ranges::equal(entries, other.entries,
                                  [](ByteView a, ByteView b) { return std::ranges::equal(a, b); });
    }
};

// Absent for a file without an access list.
std::optional<OwnAccess> OwnAccessOf(PSECURITY_DESCRIPTOR descriptor) {
    const std::optional<AccessList> access = AccessListOf(descriptor);
    if (!access || !access->entries) return {};
    OwnAccess own{.shielded = access->shielded};
    for (DWORD i = 0; i < access->entries->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(access->entries, i, &entry)) return {};
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceFlags & INHERITED_ACE) continue;
        own.entries.emplace_back(static_cast<const std::uint8_t*>(entry), header->AceSize);
    }
    return own;
}

// The new content beside the file until it takes the file's place. It is made with the right to
// delete it, which a handle keeps whatever access it is given later: access taken over from the
// old file may allow no deletion, and a draft that does not take the file's place is deleted. The
// move opens it anew, which its sharing allows.
class Draft {
public:
    explicit Draft(std::wstring name) : name(std::move(name)) {
        // One that a kill left behind may carry attributes that would refuse the creation.
        DeleteFileW(this->name.c_str());
        handle = OpenFile(this->name, GENERIC_WRITE | DELETE | READ_CONTROL, FILE_SHARE_DELETE,
                          CREATE_ALWAYS);
    }
    ~Draft() {
        if (!handle || placed) return;
        FILE_DISPOSITION_INFO disposition = {.DeleteFile = TRUE};
        SetFileInformationByHandle(handle.get(), FileDispositionInfo, &disposition,
                                   sizeof disposition);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    // Flushed, so that the move cannot come to the disk before the content.
    bool Write(ByteView content, const Identity& identity) const {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(content.size());
        return handle && WriteFile(handle.get(), content.data(), size, &written, nullptr) &&
               written == size && (!identity.found || TakeOver(identity)) &&
               FlushFileBuffers(handle.get());
    }

    bool Replace(const std::wstring& file) {
        placed = MoveFileExW(name.c_str(), file.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return placed;
    }

private:
    // The attributes that one call can give, but read-only, which refuses the save before a draft
    // is made. The draft was written, so it is marked for backup whatever the old file was marked.
    bool TakeOver(const Identity& identity) const {
        constexpr DWORD kCarried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                   FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        FILE_BASIC_INFO basic = {
            .CreationTime = identity.basic.CreationTime,
            .FileAttributes = (identity.basic.FileAttributes & kCarried) | FILE_ATTRIBUTE_ARCHIVE};
        return SetFileInformationByHandle(handle.get(), FileBasicInfo, &basic, sizeof basic) &&
               (!identity.access || TakeOverAccess(identity.access.get()));
    }

    // The right to change the access is asked for only where the draft lacks some of the old
    // file's, not where the folder hands both the same. Where the user may change files but not
    // their access, as on a share that grants changing alone, the save then fails: the draft would
    // lack what the old file's own entries allow or forbid.
    bool TakeOverAccess(PSECURITY_DESCRIPTOR old) const {
        const UniqueLocal fresh = AccessOf(handle.get());
        if (!fresh) return false;
        if (!MustTakeOverAccess(old, fresh.get())) return true;

        const std::optional<AccessList> access = AccessListOf(old);
        if (!access) return false;
        // What the folder hands down is handed down to the draft afresh; only the old file's own
        // entries are copied.
        const SECURITY_INFORMATION what =
            DACL_SECURITY_INFORMATION | (access->shielded ? PROTECTED_DACL_SECURITY_INFORMATION
                                                          : UNPROTECTED_DACL_SECURITY_INFORMATION);
        // Setting it reads what is there. With no right to the content, this handle shares the
        // file with the draft's own.
        const UniqueHandle changer =
            OpenFile(name, WRITE_DAC | READ_CONTROL, kShareAll, OPEN_EXISTING);
        return changer && SetSecurityInfo(changer.get(), SE_FILE_OBJECT, what, nullptr, nullptr,
                                          access->entries, nullptr) == ERROR_SUCCESS;
    }

    std::wstring name;
    UniqueHandle handle;
    bool placed = false;
};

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
    Draft draft(file + L".new");
    return draft.Write(content, *identity) && draft.Replace(file);
}

bool MustTakeOverAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh) {
    const std::optional<OwnAccess> own = OwnAccessOf(old);
    // Of a file without an access list, the draft keeps what its folder gives it rather than be
    // opened to everyone; of one whose access is all handed down, it is given the same.
    if (!own || (!own->shielded && own->entries.empty())) return false;
    return own != OwnAccessOf(fresh);
}
