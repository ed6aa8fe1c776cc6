#include "controls/edit/input_method.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "base/code_page.h"

namespace {

struct ReleaseInputContext {
    HWND window = nullptr;
    void operator()(HIMC context) const { ImmReleaseContext(window, context); }
};
using InputContext = std::unique_ptr<std::remove_pointer_t<HIMC>, ReleaseInputContext>;

}  // namespace

HIMC Ex_ImeDetach(HWND window) {
    return ImmAssociateContext(window, nullptr);
}

void Ex_ImeAttach(HWND window, HIMC context) {
    ImmAssociateContext(window, context);
}

std::string Ex_ImeResultText(HWND window) {
    const InputContext context(ImmGetContext(window), {window});
    if (!context) return {};
    const LONG bytes = ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, nullptr, 0);
    if (bytes <= 0) return {};

    const auto size = static_cast<DWORD>(bytes);
    std::wstring result(size / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(context.get(), GCS_RESULTSTR, result.data(), size);
    const std::string text = Ex_WideToAnsi(result);
    return Ex_HasHighByte(text) ? text : "";
}

bool Ex_HasHighByte(std::string_view text) {
    constexpr unsigned char kLastAscii = 0x7F;
    return std::ranges::any_of(text, [](unsigned char byte) { return byte > kLastAscii; });
}
