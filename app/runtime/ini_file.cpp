#include "app/runtime/ini_file.h"

#include <algorithm>
#include <vector>

#include "app/runtime/files.h"
#include "base/code_page.h"
#include "base/one_based.h"
#include "base/win32.h"

namespace {

constexpr DWORD kValueCapacity = 10240;

// The profile functions read a file by its byte order mark, and one without as the system's ANSI
// code page. A file is written back as it was read.
enum class Encoding { Ansi, Utf8, Utf16, Utf16BigEndian };

constexpr std::uint8_t kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
constexpr std::uint8_t kUtf16Mark[] = {0xFF, 0xFE};
constexpr std::uint8_t kUtf16BigEndianMark[] = {0xFE, 0xFF};

ByteView MarkOf(Encoding encoding) {
    switch (encoding) {
        case Encoding::Utf8: return kUtf8Mark;
        case Encoding::Utf16: return kUtf16Mark;
        case Encoding::Utf16BigEndian: return kUtf16BigEndianMark;
        case Encoding::Ansi: return {};
    }
    return {};
}

Encoding EncodingOf(ByteView bytes) {
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16, Encoding::Utf16BigEndian}) {
        const ByteView mark = MarkOf(encoding);
        if (bytes.size() >= mark.size() && std::ranges::equal(bytes.first(mark.size()), mark)) {
            return encoding;
        }
    }
    return Encoding::Ansi;
}

UINT CodePageOf(Encoding encoding) {
    return encoding == Encoding::Utf8 ? CP_UTF8 : CP_ACP;
}

std::wstring Decode(ByteView bytes, Encoding encoding) {
    bytes = bytes.subspan(MarkOf(encoding).size());
    std::wstring text;
    if (encoding == Encoding::Utf16 || encoding == Encoding::Utf16BigEndian) {
        const int high = encoding == Encoding::Utf16 ? 1 : 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
            text.push_back(static_cast<wchar_t>(bytes[i + high] << 8 | bytes[i + 1 - high]));
        }
        return text;
    }
    const auto* narrow = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    text.resize(MultiByteToWideChar(CodePageOf(encoding), 0, narrow, size, nullptr, 0));
    MultiByteToWideChar(CodePageOf(encoding), 0, narrow, size, text.data(), CountOf(text));
    return text;
}

Bytes Encode(std::wstring_view text, Encoding encoding) {
    const ByteView mark = MarkOf(encoding);
    Bytes bytes(mark.begin(), mark.end());
    if (encoding == Encoding::Utf16 || encoding == Encoding::Utf16BigEndian) {
        const bool lowFirst = encoding == Encoding::Utf16;
        for (const wchar_t unit : text) {
            const auto high = static_cast<std::uint8_t>(unit >> 8);
            const auto low = static_cast<std::uint8_t>(unit);
            bytes.push_back(lowFirst ? low : high);
            bytes.push_back(lowFirst ? high : low);
        }
        return bytes;
    }
    const auto size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CodePageOf(encoding), 0, text.data(), size, nullptr, 0,
                                           nullptr, nullptr);
    bytes.resize(mark.size() + length);
    WideCharToMultiByte(CodePageOf(encoding), 0, text.data(), size,
                        reinterpret_cast<char*>(bytes.data() + mark.size()), length, nullptr,
                        nullptr);
    return bytes;
}

// Ctrl+Z too, which ended text files once.
bool IsBlank(wchar_t character) {
    return character == L' ' || (character >= L'\t' && character <= L'\r') || character == 0x1A;
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    return CompareStringOrdinal(a.data(), CountOf(a), b.data(), CountOf(b), TRUE) == CSTR_EQUAL;
}

// The text of a settings file, changed as the profile functions would change it, except that every
// line that the change does not touch stays exactly as it was, comments, blank lines and all.
class Profile {
public:
    explicit Profile(std::wstring_view text) {
        while (!text.empty()) {
            const std::size_t end = std::min(text.find(L'\n'), text.size() - 1) + 1;
            const std::wstring_view line = text.substr(0, end);
            const std::size_t ending = line.ends_with(L"\r\n") ? 2 : line.ends_with(L'\n');
            lines.push_back({std::wstring(line.substr(0, end - ending)),
                             std::wstring(line.substr(end - ending))});
            text.remove_prefix(end);
        }
    }

    std::wstring Text() const {
        std::wstring text;
        for (const Line& line : lines) text += line.content + line.ending;
        return text;
    }

    void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
        while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
        const Range found = FindSection(section);
        if (found.empty()) {
            Append(L"[" + std::wstring(section) + L"]");
            Append(std::wstring(key) + L"=" + std::wstring(value));
        } else if (const auto line = FindKey(found, key)) {
            Line& entry = lines[*line];
            entry.content = std::wstring(KeyOf(entry.content)) + L"=" + std::wstring(value);
        } else {
            Insert(AfterLastEntry(found), std::wstring(key) + L"=" + std::wstring(value));
        }
    }

    void Delete(std::wstring_view section, std::wstring_view key) {
        if (const auto line = FindKey(FindSection(section), key)) Erase({*line, *line + 1});
    }

    void Delete(std::wstring_view section) { Erase(FindSection(section)); }

private:
    struct Line {
        std::wstring content;
        std::wstring ending;  // "\r\n", "\n", or nothing at the end of the file
    };
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool empty() const { return begin == end; }
    };

    // A section begins at a line that starts with "[" and has a "]", and its name is what lies
    // between the first and the last of them.
    static std::optional<std::wstring_view> SectionOf(std::wstring_view content) {
        const std::wstring_view line = Trimmed(content);
        const std::size_t close = line.rfind(L']');
        if (!line.starts_with(L'[') || close == line.npos) return {};
        return line.substr(1, close - 1);
    }

    // Any other line that is not blank is an entry, also one without "=".
    static std::wstring_view KeyOf(std::wstring_view content) {
        const std::wstring_view line = Trimmed(content);
        return Trimmed(line.substr(0, line.find(L'=')));
    }

    static bool IsEntry(std::wstring_view content) {
        return !SectionOf(content) && !Trimmed(content).empty();
    }

    // The first section of the name, from its heading to the next; empty when there is none.
    Range FindSection(std::wstring_view name) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto section = SectionOf(lines[i].content);
            if (!section || !SameName(*section, name)) continue;
            std::size_t end = i + 1;
            while (end < lines.size() && !SectionOf(lines[end].content)) ++end;
            return {i, end};
        }
        return {};
    }

    std::optional<std::size_t> FindKey(Range section, std::wstring_view key) const {
        if (section.empty()) return {};
        for (std::size_t i = section.begin + 1; i < section.end; ++i) {
            if (IsEntry(lines[i].content) && SameName(KeyOf(lines[i].content), key)) return i;
        }
        return {};
    }

    std::size_t AfterLastEntry(Range section) const {
        std::size_t after = section.begin + 1;
        for (std::size_t i = after; i < section.end; ++i) {
            if (IsEntry(lines[i].content)) after = i + 1;
        }
        return after;
    }

    void Insert(std::size_t at, std::wstring content) {
        if (at > 0 && lines[at - 1].ending.empty()) lines[at - 1].ending = kNewLine;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     Line{std::move(content), std::wstring(kNewLine)});
    }

    void Append(std::wstring content) { Insert(lines.size(), std::move(content)); }

    void Erase(Range range) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.begin),
                    lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    }

    static constexpr std::wstring_view kNewLine = L"\r\n";
    std::vector<Line> lines;
};

std::wstring WithoutLeadingBlanks(std::wstring_view name) {
    return {std::ranges::find_if(name, [](wchar_t character) { return character > L' '; }),
            name.end()};
}

}  // namespace

std::string IniRead(const std::wstring& file, std::string_view section, std::string_view key,
                    std::string_view defaultValue) {
    const std::wstring fileName = WithoutLeadingBlanks(file);
    const std::wstring sectionName = WithoutLeadingBlanks(Ex_AnsiToWide(section));
    const std::wstring keyName = WithoutLeadingBlanks(Ex_AnsiToWide(key));
    if (fileName.empty() || sectionName.empty() || keyName.empty()) return {};

    std::wstring value(kValueCapacity, L'\0');
    value.resize(GetPrivateProfileStringW(sectionName.c_str(), keyName.c_str(),
                                          Ex_AnsiToWide(defaultValue).c_str(), value.data(),
                                          kValueCapacity, fileName.c_str()));
    return Ex_WideToAnsi(value);
}

// The profile functions would write the file in place, which for a moment leaves it empty, and on
// a full disk cut short. So the file is read and changed here, and replaced whole.
bool IniWrite(const std::wstring& file, std::string_view section,
              std::optional<std::string_view> key, std::optional<std::string_view> value) {
    const std::wstring sectionName(Trimmed(Ex_AnsiToWide(section)));
    const std::wstring keyName(Trimmed(key ? Ex_AnsiToWide(*key) : L""));
    if (sectionName.empty() || (key && keyName.empty())) return false;

    const std::optional<Bytes> old = LoadFileIfAny(file);
    if (!old) return false;  // Written anew, it would lose what it holds.
    const Encoding encoding = EncodingOf(*old);
    Profile profile(Decode(*old, encoding));
    if (!key) {
        profile.Delete(sectionName);
    } else if (!value) {
        profile.Delete(sectionName, keyName);
    } else {
        profile.Set(sectionName, keyName, Ex_AnsiToWide(*value));
    }

    const Bytes changed = Encode(profile.Text(), encoding);
    return changed == *old || ReplaceWholeFile(file, changed);
}
