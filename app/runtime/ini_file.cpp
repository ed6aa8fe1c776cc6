#include "app/runtime/ini_file.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/win32.h"

namespace {

constexpr DWORD kValueCapacity = 10240;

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

bool IniWrite(const std::wstring& file, std::string_view section,
              std::optional<std::string_view> key, std::optional<std::string_view> value) {
    return WritePrivateProfileStringW(
               Ex_AnsiToWide(section).c_str(), key ? Ex_AnsiToWide(*key).c_str() : nullptr,
               value ? Ex_AnsiToWide(*value).c_str() : nullptr, file.c_str()) != FALSE;
}
