#include "app/runtime/in_place.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/runtime/files.h"
#include "app/runtime/ini_file.h"

namespace {

// Bytes that stand for a file, which keep what they held after each call of a save, as a kill
// after that call would leave them, and which can fail one call.
class RecordedFile final : public FileInPlace {
public:
    explicit RecordedFile(Bytes content, int failing = 0)
        : content(std::move(content)), failing(failing) {}

    std::optional<std::uint64_t> Size() override { return content.size(); }
    std::optional<Bytes> Read() override { return content; }

    // One that fails has written half of its bytes.
    bool Write(std::uint64_t offset, ByteView bytes) override {
        const bool fails = Fails();
        if (fails) bytes = bytes.first(bytes.size() / 2);
        if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size());
        std::ranges::copy(bytes, content.begin() + static_cast<std::ptrdiff_t>(offset));
        return Done(!fails);
    }
    bool Cut(std::uint64_t length) override {
        if (Fails()) return Done(false);
        content.resize(length);
        return Done(true);
    }
    bool Flush() override { return !Fails(); }

    Bytes content;
    std::vector<Bytes> states;  // after each call that succeeded
    int calls = 0;              // writes, cuts and flushes

private:
    bool Fails() { return ++calls == failing; }
    bool Done(bool succeeded) {
        if (succeeded) states.push_back(content);
        return succeeded;
    }

    int failing;
};

Bytes Ansi(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Unicode(std::wstring_view text, std::string_view odd = {}) {
    Bytes bytes = {0xFF, 0xFE};
    for (const wchar_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    bytes.insert(bytes.end(), odd.begin(), odd.end());
    return bytes;
}

std::string Printed(const Bytes& bytes) {
    return testing::PrintToString(std::string(bytes.begin(), bytes.end()));
}

class SaveInPlace : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The file saved in one step, as a file of one name is.
    Bytes Saved(const Bytes& before, const char* value) {
        const std::filesystem::path file = Written(before);
        EXPECT_TRUE(IniWrite(file, "color", "deploy", value));
        return LoadWholeFile(file);
    }

    // Every section with every line of it, as the profile functions read the file. Each file has a
    // name of its own, since a reader may keep what it read of a name until the time of its last
    // change moves on.
    //
    // The odd byte of a cut UTF-16 file is left out, as by a reader of whole units. Wine's reads it
    // as a character, with a byte from beyond the end of the file that changes from one reading to
    // the next.
    std::wstring Reading(Bytes bytes) {
        if (bytes.size() % 2 && bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
            bytes.pop_back();
        }
        const std::filesystem::path file = Written(bytes);
        std::wstring names(4096, L'\0');
        names.resize(GetPrivateProfileSectionNamesW(names.data(), 4096, file.c_str()));
        std::wstring reading;
        for (std::size_t at = 0; at < names.size(); at = names.find(L'\0', at) + 1) {
            const std::wstring name = names.c_str() + at;
            std::wstring lines(4096, L'\0');
            lines.resize(GetPrivateProfileSectionW(name.c_str(), lines.data(), 4096, file.c_str()));
            reading += L"[" + name + L"]" + lines + L"\n";
        }
        return reading;
    }

    std::filesystem::path Written(const Bytes& bytes) {
        const std::filesystem::path file = folder / (std::to_wstring(++files) + L".ini");
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"就地";
    int files = 0;

    // The colour on the last line, where a value could take on what follows it, with and without
    // the line's end; in ANSI, in UTF-8 with a mark (ANSI to Windows) and in UTF-16, whole and cut
    // in the middle of a character.
    const std::vector<Bytes> settings = {
        Ansi("[mini]\r\nmini=1\r\n[color]\r\ndeploy=47103"),
        Ansi("[color]\r\ndeploy=47103\r\n"),
        Ansi("\xEF\xBB\xBF; 设置\r\n[color]\r\ndeploy=47103"),
        Unicode(L"[mini]\r\nmini=1\r\n[color]\r\ndeploy=47103"),
        Unicode(L"[color]\r\ndeploy=47103\r\n"),
        Unicode(L"[color]\r\ndeploy=47103", "\x30"),
        Unicode(L"[color]\r\ndeploy=47103\r\n", "\x30"),
    };
    // A longer value and a shorter one.
    const std::vector<const char*> values = {"12607488", "1"};
};

}  // namespace

// A kill comes after one call of the save or another, and leaves the old settings or the new ones,
// with no more than blank lines besides. The next save writes over what the kill left.
TEST_F(SaveInPlace, AKillAfterAnyCallLeavesEverySettingOldOrNew) {
    for (const Bytes& before : settings) {
        for (const char* value : values) {
            const Bytes after = Saved(before, value);
            const std::wstring old = Reading(before);
            const std::wstring changed = Reading(after);
            ASSERT_NE(old, changed);

            RecordedFile file(before);
            EXPECT_TRUE(WriteInPlace(file, after, BlankLinesOf(before)));
            EXPECT_EQ(file.content, after) << Printed(before) << " to " << value;
            for (const Bytes& state : file.states) {
                const std::wstring reading = Reading(state);
                EXPECT_TRUE(reading == old || reading == changed)
                    << Printed(before) << " left as " << Printed(state);
                EXPECT_EQ(Reading(Saved(state, value)), changed) << "after " << Printed(state);
            }
        }
    }
}

// Only the file, or the disk under it, can make a call fail, and it may have taken part of a write.
TEST_F(SaveInPlace, AFailedCallLeavesTheFileAsItWas) {
    for (const Bytes& before : settings) {
        for (const char* value : values) {
            const Bytes after = Saved(before, value);
            RecordedFile whole(before);
            ASSERT_TRUE(WriteInPlace(whole, after, BlankLinesOf(before)));
            for (int failing = 1; failing <= whole.calls; ++failing) {
                RecordedFile file(before, failing);
                EXPECT_FALSE(WriteInPlace(file, after, BlankLinesOf(before)));
                EXPECT_EQ(file.content, before)
                    << Printed(before) << " to " << value << ", call " << failing << " failing";
            }
        }
    }
}
