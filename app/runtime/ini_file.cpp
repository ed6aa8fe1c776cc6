#include "app/runtime/ini_file.h"

#include <algorithm>
#include <vector>

#include "app/runtime/files.h"
#include "base/code_page.h"
#include "base/one_based.h"
#include "base/win32.h"

namespace {

constexpr DWORD kValueCapacity = 10240;

// Windows' profile functions take a file for UTF-16 only when it begins with FF FE, and read any
// other as bytes in the system's ANSI code page: a UTF-8 or a big-endian mark is then text of the
// first line, which is therefore no section heading. Wine's take those two marks for Unicode too,
// so under Wine such a file reads otherwise than this writer, which writes for Windows, expects.
enum class Encoding { Ansi, Utf16 };

constexpr std::uint8_t kUtf16Mark[] = {0xFF, 0xFE};

Encoding EncodingOf(ByteView bytes) {
    const bool marked = bytes.size() >= 2 && std::ranges::equal(bytes.first(2), kUtf16Mark);
    return marked ? Encoding::Utf16 : Encoding::Ansi;
}

std::size_t UnitSize(Encoding encoding) {
    return encoding == Encoding::Utf16 ? 2 : 1;
}

// In the ANSI code pages of Windows, a line feed or a carriage return is never part of a
// double-byte character, so the text splits into lines by bytes.
unsigned UnitAt(ByteView bytes, std::size_t at, Encoding encoding) {
    if (encoding == Encoding::Ansi) return bytes[at];
    return unsigned{bytes[at]} | unsigned{bytes[at + 1]} << 8;
}

// Only for comparing names. A trail byte of a double-byte code page can be "[" or "]", so the bytes
// are read as the profile functions read them: as whole characters.
std::wstring Decode(ByteView bytes, Encoding encoding) {
    std::wstring text;
    if (encoding == Encoding::Utf16) {
        for (std::size_t i = 0; i < bytes.size(); i += 2) {
            text.push_back(static_cast<wchar_t>(UnitAt(bytes, i, encoding)));
        }
        return text;
    }
    const auto* narrow = reinterpret_cast<const char*>(bytes.data());
    const auto size = static_cast<int>(bytes.size());
    text.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, narrow, size, nullptr, 0)));
    MultiByteToWideChar(CP_ACP, 0, narrow, size, text.data(), CountOf(text));
    return text;
}

Bytes Encode(std::wstring_view text, Encoding encoding) {
    Bytes bytes;
    if (encoding == Encoding::Utf16) {
        for (const wchar_t unit : text) {
            bytes.push_back(static_cast<std::uint8_t>(unit));
            bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        return bytes;
    }
    const auto size = static_cast<int>(text.size());
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr)));
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, reinterpret_cast<char*>(bytes.data()),
                        CountOf(bytes), nullptr, nullptr);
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

// A settings file, changed as the profile functions would change it, except that every line that
// the change does not touch keeps its bytes, comments, blank lines, line ends and all, also those
// that the code page cannot spell. Only a line that is written is encoded, in the file's encoding.
//
// A UTF-16 file that a copy cut short may end in an odd byte, which the profile functions, reading
// whole units, never see. It stays the last byte of the file, so that what a save adds is read in
// step and a second save of the same value changes nothing. A line that is written before it is
// ended first, or a reader that takes the odd byte for a character would read it into the value.
class Profile {
public:
    explicit Profile(ByteView file) : encoding(EncodingOf(file)) {
        const std::size_t unit = UnitSize(encoding);
        const std::size_t markSize = encoding == Encoding::Utf16 ? std::size(kUtf16Mark) : 0;
        mark.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(markSize));
        file = file.subspan(markSize);
        const ByteView odd = file.last(file.size() % unit);
        tail.assign(odd.begin(), odd.end());
        file = file.first(file.size() - odd.size());
        while (!file.empty()) {
            std::size_t feed = 0;
            while (feed < file.size() && UnitAt(file, feed, encoding) != L'\n') feed += unit;
            const ByteView line = file.first(std::min(feed + unit, file.size()));
            const ByteView content = line.first(line.size() - EndingSize(line));
            lines.push_back({Decode(content, encoding), Bytes(content.begin(), content.end()),
                             Bytes(line.begin() + CountOf(content), line.end())});
            file = file.subspan(line.size());
        }
    }

    Bytes File() const {
        Bytes file = mark;
        for (const Line& line : lines) {
            file.insert(file.end(), line.content.begin(), line.content.end());
            file.insert(file.end(), line.ending.begin(), line.ending.end());
        }
        file.insert(file.end(), tail.begin(), tail.end());
        return file;
    }

    void Set(std::wstring_view section, std::wstring_view key, std::wstring_view value) {
        while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
        const Range found = FindSection(section);
        if (found.empty()) {
            Append(L"[" + std::wstring(section) + L"]");
            Append(std::wstring(key) + L"=" + std::wstring(value));
        } else if (const auto line = FindKey(found, key)) {
            Rewrite(lines[*line],
                    std::wstring(KeyOf(lines[*line].text)) + L"=" + std::wstring(value));
        } else {
            Insert(AfterLastEntry(found), std::wstring(key) + L"=" + std::wstring(value));
        }
    }

    void Delete(std::wstring_view section, std::wstring_view key) {
        if (const auto line = FindKey(FindSection(section), key)) Erase({*line, *line + 1});
    }

    void Delete(std::wstring_view section) { Erase(FindSection(section)); }

    // Line feeds, which both this writer and the profile functions take for the end of a line,
    // also without a carriage return. They come before the odd byte of a cut UTF-16 file, which
    // would join the first of them into a character.
    Padding BlankLines() const { return {.blank = Encode(L"\n", encoding), .kept = tail.size()}; }

private:
    struct Line {
        std::wstring text;  // what the profile functions read in the content
        Bytes content;
        Bytes ending;  // "\r\n", "\n", or nothing at the end of the file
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
            const auto section = SectionOf(lines[i].text);
            if (!section || !SameName(*section, name)) continue;
            std::size_t end = i + 1;
            while (end < lines.size() && !SectionOf(lines[end].text)) ++end;
            return {i, end};
        }
        return {};
    }

    std::optional<std::size_t> FindKey(Range section, std::wstring_view key) const {
        if (section.empty()) return {};
        for (std::size_t i = section.begin + 1; i < section.end; ++i) {
            if (IsEntry(lines[i].text) && SameName(KeyOf(lines[i].text), key)) return i;
        }
        return {};
    }

    std::size_t AfterLastEntry(Range section) const {
        std::size_t after = section.begin + 1;
        for (std::size_t i = after; i < section.end; ++i) {
            if (IsEntry(lines[i].text)) after = i + 1;
        }
        return after;
    }

    std::size_t EndingSize(ByteView line) const {
        const std::size_t unit = UnitSize(encoding);
        std::size_t ending = 0;
        for (const unsigned character : {L'\n', L'\r'}) {
            if (line.size() < ending + unit) break;
            if (UnitAt(line, line.size() - ending - unit, encoding) != character) break;
            ending += unit;
        }
        return ending;
    }

    // Only the last line can lack an ending.
    void Rewrite(Line& line, std::wstring text) {
        line.content = Encode(text, encoding);
        line.text = std::move(text);
        if (!tail.empty() && line.ending.empty()) line.ending = Encode(kNewLine, encoding);
    }

    void Insert(std::size_t at, std::wstring text) {
        const Bytes newLine = Encode(kNewLine, encoding);
        if (at > 0 && lines[at - 1].ending.empty()) lines[at - 1].ending = newLine;
        Line line{.ending = newLine};
        Rewrite(line, std::move(text));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    }

    void Append(std::wstring text) { Insert(lines.size(), std::move(text)); }

    void Erase(Range range) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.begin),
                    lines.begin() + static_cast<std::ptrdiff_t>(range.end));
    }

    static constexpr std::wstring_view kNewLine = L"\r\n";
    Encoding encoding;
    Bytes mark;
    std::vector<Line> lines;
    Bytes tail;  // the odd byte of a UTF-16 file cut short
};

std::wstring WithoutLeadingBlanks(std::wstring_view name) {
    return {std::ranges::find_if(name, [](wchar_t character) { return character > L' '; }),
            name.end()};
}

}  // namespace

Padding BlankLinesOf(ByteView settings) {
    return Profile(settings).BlankLines();
}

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
// a full disk cut short. So the file is read and changed here, and written whole, in one step
// wherever a new file can take its place.
bool IniWrite(const std::wstring& file, std::string_view section,
              std::optional<std::string_view> key, std::optional<std::string_view> value) {
    const std::wstring sectionName(Trimmed(Ex_AnsiToWide(section)));
    const std::wstring keyName(Trimmed(key ? Ex_AnsiToWide(*key) : L""));
    if (sectionName.empty() || (key && keyName.empty())) return false;

    const std::optional<Bytes> old = LoadFileIfAny(file);
    if (!old) return false;  // Written anew, it would lose what it holds.
    Profile profile(*old);
    if (!key) {
        profile.Delete(sectionName);
    } else if (!value) {
        profile.Delete(sectionName, keyName);
    } else {
        profile.Set(sectionName, keyName, Ex_AnsiToWide(*value));
    }

    const Bytes changed = profile.File();
    return changed == *old || WriteWholeFile(file, changed, profile.BlankLines());
}
