#include "app/runtime/files.h"

#include <aclapi.h>

#include <algorithm>
#include <vector>

#include "app/runtime/in_place.h"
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

// What a file carries besides its content, which a file that takes its place has to carry too.
struct Identity {
    bool found = false;  // nothing to take over from a file that is not there
    FILE_BASIC_INFO basic = {};
    DWORD names = 1;
    std::wstring path;     // where its name leads, as the system names it; empty when unknown
    UniqueLocal security;  // its owner and access list; empty on a volume that keeps none
};

// A volume that keeps no access lists, such as one formatted for a memory stick, has none to take
// over. When it cannot be told, the access is taken over as from any other.
bool KeepsAccess(HANDLE file) {
    DWORD flags = 0;
    return !GetVolumeInformationByHandleW(file, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) ||
           (flags & FILE_PERSISTENT_ACLS) != 0;
}

// A descriptor with the file's owner and access list; empty when they cannot be read.
UniqueLocal SecurityOf(HANDLE file) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD error = GetSecurityInfo(file, SE_FILE_OBJECT,
                                        OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                        nullptr, nullptr, nullptr, nullptr, &descriptor);
    return UniqueLocal(error == ERROR_SUCCESS ? descriptor : nullptr);
}

bool HaveOneOwner(PSECURITY_DESCRIPTOR a, PSECURITY_DESCRIPTOR b) {
    PSID first = nullptr;
    PSID second = nullptr;
    BOOL defaulted = FALSE;
    return GetSecurityDescriptorOwner(a, &first, &defaulted) &&
           GetSecurityDescriptorOwner(b, &second, &defaulted) && first && second &&
           EqualSid(first, second);
}

// A link that leads elsewhere is followed: the path is that of the file it leads to.
std::wstring FinalPathOf(HANDLE file) {
    std::wstring path(kLongestPath, L'\0');
    const DWORD size = GetFinalPathNameByHandleW(file, path.data(), kLongestPath,
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    path.resize(size < kLongestPath ? size : 0);
    return path;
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

    Identity identity{.found = true, .path = FinalPathOf(handle.get())};
    FILE_STANDARD_INFO standard = {};
    if (!GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &identity.basic,
                                      sizeof identity.basic) ||
        !GetFileInformationByHandleEx(handle.get(), FileStandardInfo, &standard, sizeof standard)) {
        return {};
    }
    identity.names = standard.NumberOfLinks;
    if (!KeepsAccess(handle.get())) return identity;
    identity.security = SecurityOf(handle.get());
    if (!identity.security) return {};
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

// The part of a file's access that is its own rather than handed down by its folder: whether it has
// an access list at all, whether that is shielded from what the folder hands down, and the entries
// that were set on the file itself.
struct OwnAccess {
    bool listed = false;
    bool shielded = false;
    std::vector<ByteView> entries;

    bool operator==(const OwnAccess& other) const {
        return listed == other.listed && shielded == other.shielded &&
               std::ranges::equal(entries, other.entries,
                                  [](ByteView a, ByteView b) { return std::ranges::equal(a, b); });
    }
};

// Absent when the descriptor cannot be read.
std::optional<OwnAccess> OwnAccessOf(PSECURITY_DESCRIPTOR descriptor) {
    const std::optional<AccessList> access = AccessListOf(descriptor);
    if (!access) return {};
    if (!access->entries) return OwnAccess{};
    OwnAccess own{.listed = true, .shielded = access->shielded};
    for (DWORD i = 0; i < access->entries->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(access->entries, i, &entry)) return {};
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceFlags & INHERITED_ACE) continue;
        own.entries.emplace_back(static_cast<const std::uint8_t*>(entry), header->AceSize);
    }
    return own;
}

// From the start, wherever the handle stands; absent when it cannot be read whole.
std::optional<Bytes> ReadWhole(HANDLE file) {
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(file, &size) || size.HighPart != 0) return {};
    Bytes bytes(size.LowPart);
    OVERLAPPED at = {};
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), size.LowPart, &read, &at) || read != size.LowPart) return {};
    return bytes;
}

bool WriteAt(HANDLE file, std::uint64_t offset, ByteView bytes) {
    OVERLAPPED at = {};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD written = 0;
    const auto size = static_cast<DWORD>(bytes.size());
    return WriteFile(file, bytes.data(), size, &written, &at) && written == size;
}

constexpr std::wstring_view kDraftEnding = L".new";

// The new content beside the file until it takes the file's place. It is made with the right to
// delete it, which a handle keeps whatever access it is given later: access taken over from the
// old file may allow no deletion, and a draft that does not take the file's place is deleted. The
// move opens it anew, which its sharing allows.
class Draft {
public:
    explicit Draft(const std::wstring& file) : name(file + std::wstring(kDraftEnding)) {
        // One that a kill left behind may carry attributes that would refuse the creation.
        DeleteFileW(name.c_str());
        handle =
            OpenFile(name, GENERIC_WRITE | DELETE | READ_CONTROL, FILE_SHARE_DELETE, CREATE_ALWAYS);
    }
    ~Draft() {
        if (!handle || placed) return;
        FILE_DISPOSITION_INFO disposition = {.DeleteFile = TRUE};
        SetFileInformationByHandle(handle.get(), FileDispositionInfo, &disposition,
                                   sizeof disposition);
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    // Gives the draft what the old file carries, and tells whether it is then all that the old
    // file is but for its content. A file with a second name or a link to it is not: a move
    // would put the draft in the place of one name alone, or of the link. Nor is one that belongs
    // to another user, since a new file belongs to whoever makes it.
    bool BecomeLike(const Identity& old) const {
        if (!handle) return false;
        if (!old.found) return true;
        if (old.names != 1 || old.path.empty() ||
            FinalPathOf(handle.get()) != old.path + std::wstring(kDraftEnding) ||
            !TakeOverAttributes(old.basic)) {
            return false;
        }
        if (!old.security) return true;
        UniqueLocal given = SecurityOf(handle.get());
        if (!given || !HaveOneOwner(old.security.get(), given.get())) return false;
        if (MustTakeOverAccess(old.security.get(), given.get())) {
            if (!TakeOverAccess(old.security.get())) return false;
            // What is set may come back as other access: Wine keeps only what its permission
            // bits can hold, so that an owner's file of mode 600 would become one of 775.
            given = SecurityOf(handle.get());
        }
        return given && ShowsTheSameAccess(old.security.get(), given.get());
    }

    // Flushed, so that the move cannot come to the disk before the content.
    bool Write(ByteView content) const {
        return handle && WriteAt(handle.get(), 0, content) && FlushFileBuffers(handle.get());
    }

    bool Replace(const std::wstring& file) {
        placed = MoveFileExW(name.c_str(), file.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        return placed;
    }

private:
    // The attributes that one call can give, but read-only, which refuses the save before a draft
    // is made. The draft is written, so it is marked for backup whatever the old file was marked.
    bool TakeOverAttributes(const FILE_BASIC_INFO& old) const {
        constexpr DWORD kCarried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                   FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        FILE_BASIC_INFO basic = {
            .CreationTime = old.CreationTime,
            .FileAttributes = (old.FileAttributes & kCarried) | FILE_ATTRIBUTE_ARCHIVE};
        return SetFileInformationByHandle(handle.get(), FileBasicInfo, &basic, sizeof basic);
    }

    // The right to change the access is asked for only where the draft lacks some of the old
    // file's, not where the folder hands both the same. Where the user may change files but not
    // their access, as on a share that grants changing alone, the file is then written in place.
    bool TakeOverAccess(PSECURITY_DESCRIPTOR old) const {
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

// The draft has a name of its own, not a new one each time: one that a kill left behind is
// taken again by the next save.
bool ReplaceWhole(const std::wstring& file, ByteView content, const Identity& old) {
    Draft draft(file);
    return draft.BecomeLike(old) && draft.Write(content) && draft.Replace(file);
}

// The file as the system's writer opens it, through a handle that shares it with every program
// that holds it open.
class OpenFileInPlace final : public FileInPlace {
public:
    explicit OpenFileInPlace(const std::wstring& file)
        : handle(OpenFile(file, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING)) {}

    explicit operator bool() const { return bool(handle); }

    std::optional<std::uint64_t> Size() override {
        LARGE_INTEGER size = {};
        if (!GetFileSizeEx(handle.get(), &size)) return {};
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    std::optional<Bytes> Read() override { return ReadWhole(handle.get()); }

    bool Write(std::uint64_t offset, ByteView bytes) override {
        return WriteAt(handle.get(), offset, bytes);
    }

    bool Cut(std::uint64_t length) override {
        FILE_END_OF_FILE_INFO end = {.EndOfFile = {.QuadPart = static_cast<LONGLONG>(length)}};
        return SetFileInformationByHandle(handle.get(), FileEndOfFileInfo, &end, sizeof end);
    }

    bool Flush() override { return FlushFileBuffers(handle.get()); }

private:
    UniqueHandle handle;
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
    return ReadWhole(handle.get());
}

// A read-only file is not written, though the superuser's move under Wine would replace it.
bool WriteWholeFile(const std::wstring& file, ByteView content, const Padding& padding) {
    if (content.size() > MAXDWORD) return false;
    const std::optional<Identity> identity = IdentityOf(file);
    if (!identity || identity->basic.FileAttributes & FILE_ATTRIBUTE_READONLY) return false;
    if (ReplaceWhole(file, content, *identity)) return true;
    if (!identity->found) return false;
    OpenFileInPlace inPlace(file);
    return inPlace && WriteInPlace(inPlace, content, padding);
}

// Of a file without an access list, the draft keeps what its folder gives it rather than be opened
// to everyone, and so it does not show the same access; of one whose access is all handed down, it
// is given the same.
bool MustTakeOverAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh) {
    const std::optional<OwnAccess> own = OwnAccessOf(old);
    if (!own || !own->listed || (!own->shielded && own->entries.empty())) return false;
    return own != OwnAccessOf(fresh);
}

bool ShowsTheSameAccess(PSECURITY_DESCRIPTOR old, PSECURITY_DESCRIPTOR fresh) {
    const std::optional<OwnAccess> own = OwnAccessOf(old);
    return own && own == OwnAccessOf(fresh);
}
