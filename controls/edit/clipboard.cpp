#include "controls/edit/clipboard.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"
#include "base/handles.h"

namespace {

class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND window) : opened(OpenClipboard(window)) {}
    ~OpenedClipboard() {
        if (opened) CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;

    explicit operator bool() const { return opened; }

private:
    bool opened;
};

UniqueGlobal TerminatedCopy(std::wstring_view text) {
    UniqueGlobal block(GlobalAlloc(GHND, (text.size() + 1) * sizeof(wchar_t)));
    const GlobalView<wchar_t> view(block.get());
    if (view.Items().empty()) return nullptr;
    std::ranges::copy(text, view.Items().begin());
    return block;
}

}  // namespace

std::string ClipboardText(HWND window) {
    const OpenedClipboard clipboard(window);
    if (!clipboard) return {};

    // Whoever put the text there may have left out its terminator.
    const GlobalView<const wchar_t> view(GetClipboardData(CF_UNICODETEXT));
    const auto units = view.Items();
    return Ex_WideToAnsi({units.begin(), std::ranges::find(units, L'\0')});
}

bool SetClipboardText(HWND window, std::string_view text) {
    UniqueGlobal block = TerminatedCopy(Ex_AnsiToWide(text));
    const OpenedClipboard clipboard(window);
    if (!block || !clipboard || !EmptyClipboard()) return false;
    if (!SetClipboardData(CF_UNICODETEXT, block.get())) return false;

    std::ignore = block.release();  // the clipboard owns it now
    return true;
}
