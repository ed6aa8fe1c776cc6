#include "base/fatal_error.h"

#include <cstdlib>
#include <cwchar>
#include <iterator>
#include <new>

#include "base/handles.h"
#include "base/win32.h"

namespace {

constexpr UINT kFatalExitCode = static_cast<UINT>(-1);
constexpr int kIndexErrorCode = 1;

// A formatted text on the stack.
struct FixedText {
    wchar_t characters[512] = {};

    template <class... Values>
    explicit FixedText(const wchar_t* format, Values... values) {
        std::swprintf(characters, std::size(characters), format, values...);
    }
};

DWORD WINAPI ShowBox(void* text) {
    MessageBoxW(nullptr, static_cast<const wchar_t*>(text), L"错误",
                MB_ICONERROR | MB_SETFOREGROUND | MB_TOPMOST);
    return 0;
}

// On the calling thread the box's message loop would keep the broken program running, timers and
// all. That is still better than no box.
void ShowBoxWhileHalted(wchar_t* text) {
    if (const UniqueHandle thread{CreateThread(nullptr, 0, ShowBox, text, 0, nullptr)}) {
        WaitForSingleObject(thread.get(), INFINITE);
    } else {
        ShowBox(text);
    }
}

}  // namespace

void FatalError(const wchar_t* message, std::optional<int> code) {
    const FixedText codeLine(code ? L"错误代码：%d\n" : L"", code.value_or(0));
    FixedText text(L"运行时出错!\n\n%ls错误信息：%ls", codeLine.characters, message);
    ShowBoxWhileHalted(text.characters);
    TerminateProcess(GetCurrentProcess(), kFatalExitCode);
    std::abort();
}

void FatalIndexError(int index, int count) {
    FatalError(FixedText(L"数组下标 %d 不在 1 至 %d 之间!", index, count).characters,
               kIndexErrorCode);
}

// The library's other forms of new and delete come down to these.
void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    FatalError(FixedText(L"分配 %zu 字节内存失败!", size).characters);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
