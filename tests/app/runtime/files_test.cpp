#include "app/runtime/files.h"

#include <gtest/gtest.h>
#include <sddl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/runtime/ini_file.h"
#include "base/handles.h"

namespace {

// No ANSI code page of a Western or a Chinese system can spell this folder.
class Files : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        ASSERT_TRUE(std::filesystem::create_directory(folder));
    }
    void TearDown() override {
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove_all(folder);
    }

    void Fill(const std::string& content) const {
        std::ofstream(file, std::ios::binary) << content;
    }
    std::string Content() const {
        const Bytes bytes = LoadWholeFile(file);
        return {bytes.begin(), bytes.end()};
    }
    // Who may do what with the file.
    std::wstring Access() const {
        DWORD size = 0;
        GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
        std::vector<std::uint8_t> descriptor(size);
        LPWSTR text = nullptr;
        if (!GetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size,
                              &size) ||
            !ConvertSecurityDescriptorToStringSecurityDescriptorW(
                descriptor.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
            return {};
        }
        const UniqueLocal owned(text);
        return text;
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / L"关机 Київ";
    const std::filesystem::path file = folder / L"config.ini";
};

}  // namespace

TEST_F(Files, AFileIsLoadedWholeOrNotAtAll) {
    EXPECT_TRUE(LoadWholeFile(file).empty());
    EXPECT_TRUE(LoadWholeFile(folder).empty());
    EXPECT_TRUE(LoadWholeFile({}).empty());

    const std::string content = std::string("\r\n\x1A") + std::string(100'000, '\0') + "end";
    Fill(content);
    EXPECT_TRUE(Content() == content);
}

TEST_F(Files, SettingsAreWrittenAsPlainText) {
    EXPECT_EQ(IniRead(file, "color", "deploy", "15313230"), "15313230");
    EXPECT_TRUE(IniWrite(file, "color", "deploy", "47103"));
    EXPECT_EQ(Content(), "[color]\r\ndeploy=47103\r\n");

    EXPECT_EQ(IniRead(L" \t" + file.native(), " color", "\ndeploy"), "47103");
    EXPECT_EQ(IniRead(file, "color", "absent"), "");
    EXPECT_EQ(IniRead(file, " ", "deploy", "default"), "");
    EXPECT_EQ(IniRead(file, "color", "", "default"), "");
}

TEST_F(Files, WritingOrDeletingASettingKeepsTheOthers) {
    Fill("[a]\r\none=1\r\ntwo=2\r\n[b]\r\none=3\r\n[c]\r\nnote=备注\r\n");
    EXPECT_TRUE(IniWrite(file, "a", "two", "22"));
    EXPECT_TRUE(IniWrite(file, "a", "one"));
    EXPECT_TRUE(IniWrite(file, "b"));
    EXPECT_EQ(Content(), "[a]\r\ntwo=22\r\n[c]\r\nnote=备注\r\n");
}

// As a user or an older copy may have left it: a comment, blank lines, Unix line ends, another
// case, spaces, a section twice, and no line end at the end.
TEST_F(Files, EveryLineThatASaveDoesNotChangeStaysAsItWas) {
    const std::string before =
        "; 设置\n[Color]\n\n  deploy = 1 \nother=备注\n\n[mini]\r\n[color]\ndeploy=2\n[x]\ny=1";
    Fill(before);
    EXPECT_TRUE(IniWrite(file, "color", "deploy", " 47103"));
    EXPECT_TRUE(IniWrite(file, "mini", "mini", "2"));
    EXPECT_TRUE(IniWrite(file, "x", "z", "3"));
    EXPECT_TRUE(IniWrite(file, "new", "key", "4"));
    EXPECT_EQ(Content(),
              "; 设置\n[Color]\n\ndeploy=47103\nother=备注\n\n[mini]\r\nmini=2\r\n[color]\n"
              "deploy=2\n[x]\ny=1\r\nz=3\r\n[new]\r\nkey=4\r\n");
    EXPECT_EQ(IniRead(file, "color", "deploy"), "47103");

    // Writing what is there already leaves the file alone.
    EXPECT_TRUE(IniWrite(file, "x", "absent"));
    EXPECT_TRUE(IniWrite(file, "x", "z", "3"));
    EXPECT_EQ(IniRead(file, "x", "z"), "3");
}

// Windows reads a file as UTF-16 only after FF FE. Any other mark is text of the first line, which
// is then no section heading, so the section is added at the end. Wine would read those two files
// as Unicode, so what the writer wrote is checked here, not what Wine reads back.
TEST_F(Files, OnlyAFileThatBeginsWithFfFeIsWrittenAsUnicode) {
    const std::pair<std::string, std::string> files[] = {
        {std::string("\xFF\xFE[\0a\0]\0\r\0\n\0", 12),
         std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0", 22)},
        // An odd byte at the end of a damaged file stays too.
        {std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0x\0\r\0\n\0;", 23),
         std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0;", 23)},
        {std::string("\xFF\xFE[\0b\0]\0\r\0\n\0;", 13),
         std::string("\xFF\xFE[\0b\0]\0\r\0\n\0[\0a\0]\0\r\0\n\0k\0=\0\x2D\x4E\r\0\n\0;", 33)},
        {"\xEF\xBB\xBF[a]\r\nk=1\r\n", "\xEF\xBB\xBF[a]\r\nk=1\r\n[a]\r\nk=?\r\n"},
        {"\xFE\xFF[a]\r\n", "\xFE\xFF[a]\r\n[a]\r\nk=?\r\n"},
    };
    for (const auto& [before, after] : files) {
        Fill(before);
        EXPECT_TRUE(IniWrite(file, "a", "k", "中"));
        EXPECT_TRUE(Content() == after) << testing::PrintToString(Content());
    }
}

// A copy cut short can leave a UTF-16 file with an odd byte at its end, which a reader drops.
TEST_F(Files, WhatASaveAddsToACutUnicodeFileReadsBack) {
    Fill(std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0x\0\r\0\n\0;", 23));
    EXPECT_TRUE(IniWrite(file, "b", "deploy", "12607488"));
    EXPECT_EQ(IniRead(file, "b", "deploy"), "12607488");
    EXPECT_EQ(IniRead(file, "a", "k"), "x");
    const std::string saved = Content();
    EXPECT_TRUE(IniWrite(file, "b", "deploy", "12607488"));
    EXPECT_TRUE(Content() == saved) << testing::PrintToString(Content());
}

// Mostly a copy stops within a line, here within the one whose value is then written.
TEST_F(Files, AValueWrittenOnTheLastLineOfACutUnicodeFileReadsBack) {
    Fill(std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0x", 17));
    EXPECT_TRUE(IniWrite(file, "a", "k", "y"));
    EXPECT_EQ(IniRead(file, "a", "k"), "y");
    const std::string saved = Content();
    EXPECT_TRUE(saved == std::string("\xFF\xFE[\0a\0]\0\r\0\n\0k\0=\0y\0\r\0\n\0x", 23))
        << testing::PrintToString(saved);
    EXPECT_TRUE(IniWrite(file, "a", "k", "y"));
    EXPECT_TRUE(Content() == saved) << testing::PrintToString(Content());
}

TEST_F(Files, DamagedSettingsGiveTheDefaultOrWhatFits) {
    for (const std::string& damage : {std::string("[color\r\n=\r\n]"), std::string("\xFF\xFE["),
                                      std::string(70'000, '\0'), std::string(70'000, '[')}) {
        Fill(damage);
        EXPECT_EQ(IniRead(file, "color", "deploy", "default"), "default");
    }
    Fill("[color]\r\ndeploy=" + std::string(20'000, '9'));
    EXPECT_EQ(IniRead(file, "color", "deploy").size(), 10239u);
}

TEST_F(Files, SettingsThatCannotBeWrittenStayAsTheyWere) {
    EXPECT_FALSE(IniWrite(folder / L"absent" / L"config.ini", "mini", "mini", "2"));

    // Locked, because under Wine a read-only file does not stop the superuser.
    Fill("[mini]\r\nmini=1\r\n");
    {
        const UniqueHandle lock(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(IniWrite(file, "mini", "mini", "2"));
    }
    {
        // Nor is a file that cannot be read written anew without what it holds.
        const UniqueHandle unreadable(
            CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        EXPECT_FALSE(IniWrite(file, "color", "deploy", "1"));
    }
    EXPECT_EQ(Content(), "[mini]\r\nmini=1\r\n");

    // Read-only too for the superuser, whose move under Wine would replace it.
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(IniWrite(file, "mini", "mini", "2"));
    EXPECT_EQ(GetFileAttributesW(file.c_str()) & FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(Content(), "[mini]\r\nmini=1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// The system's writer saves where no new file can take the old one's place, and so must this one.
TEST_F(Files, SettingsThatCannotBeReplacedAreWrittenInPlace) {
    Fill("[mini]\r\nmini=1\r\n");
    {
        // Held open by a program that lets others write it but not delete it, which refuses the
        // move. That program reads what was saved.
        const UniqueHandle held(CreateFileW(file.c_str(), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                            OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held);
        EXPECT_TRUE(IniWrite(file, "mini", "mini", "2"));
        std::string seen(64, '\0');
        DWORD read = 0;
        ASSERT_TRUE(
            ReadFile(held.get(), seen.data(), static_cast<DWORD>(seen.size()), &read, nullptr));
        seen.resize(read);
        EXPECT_EQ(seen, "[mini]\r\nmini=2\r\n");
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    // A second name, which a move would part from the file: both show every save, also one that
    // makes the file shorter.
    const std::filesystem::path second = folder / L"第二.ini";
    ASSERT_TRUE(CreateHardLinkW(second.c_str(), file.c_str(), nullptr));
    for (const std::string value : {"12607488", "1"}) {
        EXPECT_TRUE(IniWrite(file, "color", "deploy", value));
        const std::string expected = "[mini]\r\nmini=2\r\n[color]\r\ndeploy=" + value + "\r\n";
        EXPECT_EQ(Content(), expected);
        const Bytes bytes = LoadWholeFile(second);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
}

// Under Wine the access is what the owner, the group and others may do, which the draft is given.
// The time of making is kept only where the file system lets it be set.
TEST_F(Files, TheNewSettingsFileKeepsWhatTheOldOneCarried) {
    Fill("[mini]\r\nmini=1\r\n");
    PSECURITY_DESCRIPTOR everyone = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
        L"D:P(A;;FA;;;WD)", SDDL_REVISION_1, &everyone, nullptr));
    const UniqueLocal ownedEveryone(everyone);
    ASSERT_TRUE(SetFileSecurityW(file.c_str(), DACL_SECURITY_INFORMATION, everyone));
    constexpr DWORD kHiddenSystem = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    ASSERT_TRUE(SetFileAttributesW(file.c_str(), kHiddenSystem));
    const std::wstring access = Access();

    for (const char* value : {"2", "1"}) {
        EXPECT_TRUE(IniWrite(file, "mini", "mini", value));
        EXPECT_EQ(Content(), std::string("[mini]\r\nmini=") + value + "\r\n");
        EXPECT_EQ(GetFileAttributesW(file.c_str()) & kHiddenSystem, kHiddenSystem);
        EXPECT_EQ(Access(), access);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

// Wine lets the tests do everything, and keeps only what its permission bits can hold, so that
// taking access over would turn a file of mode 644 into one of 775. Which access is taken over, and
// whether the new file then shows the old one's, is therefore tested on access lists as Windows
// keeps them: "ID" marks what the folder hands down, "P" shields a file from it. Null stands for a
// file without an access list, which the conversion from text cannot make.
TEST_F(Files, OnlyAccessSetOnTheOldFileItselfIsTakenOver) {
    const struct {
        const wchar_t* old;
        const wchar_t* fresh;
        bool takenOver;
        bool same;
    } cases[] = {
        {L"D:AI(A;ID;FA;;;SY)(A;ID;0x1301bf;;;AU)", L"D:AI(A;ID;FA;;;SY)(A;ID;0x1301bf;;;AU)",
         false, true},
        // The folder hands down something else now, which the new file gets anyway.
        {L"D:AI(A;ID;FA;;;SY)(A;ID;0x1301bf;;;AU)", L"D:AI(A;ID;FA;;;SY)", false, true},
        // Nothing of the old file's own to take over, but the new one has entries of its own, as
        // a folder that hands nothing down gives them.
        {L"D:AI(A;ID;FA;;;SY)", L"D:(A;;FA;;;SY)", false, false},
        {L"D:AI(D;;FW;;;BG)(A;ID;FA;;;SY)", L"D:AI(A;ID;FA;;;SY)", true, false},
        {L"D:PAI(A;;FA;;;SY)", L"D:AI(A;ID;FA;;;SY)", true, false},
        // Shielded, with no entries of its own: nobody may use it.
        {L"D:P", L"D:AI(A;ID;FA;;;SY)", true, false},
        // The same entries, but shielded from the folder.
        {L"D:P(A;;FA;;;SY)", L"D:(A;;FA;;;SY)", true, false},
        {L"D:P(A;;FA;;;SY)", L"D:P(A;;FA;;;SY)", false, true},
        // The same entries of its own, as every file that one user makes in a folder that hands
        // nothing down gets.
        {L"D:(A;;FA;;;SY)(A;;FA;;;BA)", L"D:(A;;FA;;;SY)(A;;FA;;;BA)", false, true},
        {L"D:(A;;FA;;;SY)(A;;FA;;;BA)", L"D:(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;WD)", true,
         false},
        {L"D:(A;;FA;;;SY)", nullptr, true, false},
        // Nobody is shut out of a file without an access list, and the new file is not opened to
        // everyone in its place.
        {nullptr, L"D:AI(A;ID;FA;;;SY)", false, false},
        {nullptr, nullptr, false, true},
    };
    const auto descriptor = [](const wchar_t* text) {
        PSECURITY_DESCRIPTOR made = nullptr;
        if (!text) {
            made = LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
            EXPECT_TRUE(InitializeSecurityDescriptor(made, SECURITY_DESCRIPTOR_REVISION));
        } else {
            EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(text, SDDL_REVISION_1,
                                                                             &made, nullptr));
        }
        return UniqueLocal(made);
    };
    const auto name = [](const wchar_t* text) {
        return text ? testing::PrintToString(std::wstring(text)) : "no list";
    };
    for (const auto& [old, fresh, takenOver, same] : cases) {
        const UniqueLocal oldAccess = descriptor(old);
        const UniqueLocal freshAccess = descriptor(fresh);
        EXPECT_EQ(MustTakeOverAccess(oldAccess.get(), freshAccess.get()), takenOver)
            << name(old) << " over " << name(fresh);
        EXPECT_EQ(ShowsTheSameAccess(oldAccess.get(), freshAccess.get()), same)
            << name(old) << " against " << name(fresh);
    }
}
