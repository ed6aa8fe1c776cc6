#include "app/runtime/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
    const UniqueHandle lock(CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(IniWrite(file, "mini", "mini", "2"));
    EXPECT_EQ(IniRead(file, "mini", "mini"), "1");
}
