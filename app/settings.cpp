#include "app/settings.h"

#include <string_view>

#include "app/runtime/files.h"
#include "app/runtime/ini_file.h"
#include "base/conversions.h"

namespace {

struct Setting {
    std::string_view section;
    std::string_view key;
    int defaultValue;
};

constexpr Setting kSkinColor{"color", "deploy", kDefaultSkinColor};
constexpr Setting kMinimizeChoice{"mini", "mini", static_cast<int>(MinimizeChoice::Ask)};

int Read(const Setting& setting) {
    return TruncateToInt(ParseDouble(IniRead(SettingsFile(), setting.section, setting.key,
                                             FormatValueAsText(setting.defaultValue))));
}

void Write(const Setting& setting, int value) {
    IniWrite(SettingsFile(), setting.section, setting.key, FormatValueAsText(value));
}

}  // namespace

std::wstring SettingsFile() {
    return ProgramFolder() + L"\\config.ini";
}

COLORREF ReadSkinColor() {
    return static_cast<COLORREF>(Read(kSkinColor));
}

void WriteSkinColor(COLORREF color) {
    Write(kSkinColor, static_cast<int>(color));
}

MinimizeChoice ReadMinimizeChoice() {
    return static_cast<MinimizeChoice>(Read(kMinimizeChoice));
}

void WriteMinimizeChoice(MinimizeChoice choice) {
    Write(kMinimizeChoice, static_cast<int>(choice));
}
