/*
 * Drives real windows from a test and looks at what they drew. Input is sent straight to the
 * window procedure, so its handling is over when a helper returns, while posted messages and
 * timers need `WaitUntil` or another running loop. Colours are read from the host's back buffer,
 * not from the screen. `HostTest` ties these together: it opens a window, attaches `host` to it
 * and lets `Shows` wait for a pixel. The rest makes small images and counts the resources in use.
 */
#include "tests/support/host_fixture.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>

#include "base/code_page.h"
#include "base/message_loop.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"

namespace {

constexpr ULONGLONG kPatience = 10'000;  // milliseconds
constexpr DWORD kPollInterval = 10;

// A timer without a window hands its callback nothing but its id, so this leads from the id back
// to the object. An entry lasts until its action starts or its `When` is destroyed.
std::map<UINT_PTR, When*> waiting;

void SetKeyState(UINT key, bool down) {
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    // The high bit of the byte marks a key as down. The whole table is read first so that the
    // other keys keep their state.
    keys.at(key) = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
}

// A test's mouse is make-believe, so the system would report at once that the real one has left.
void StopTrackingMouse(HWND window) {
    TRACKMOUSEEVENT request{sizeof request, TME_CANCEL | TME_LEAVE, window};
    TrackMouseEvent(&request);
    MSG report;
    while (PeekMessageW(&report, window, WM_MOUSELEAVE, WM_MOUSELEAVE, PM_REMOVE)) {
        // WM_QUIT comes through whatever the message filter says. It is posted again, or the loop
        // that it was meant for would never end.
        if (report.message == WM_QUIT) return PostQuitMessage(static_cast<int>(report.wParam));
    }
}

}  // namespace

bool WaitUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kPatience;
    // Messages are handled before each look at the condition, and the condition is checked before
    // the deadline, so one that holds at the last moment still counts.
    for (PumpPendingMessages(); !condition(); PumpPendingMessages()) {
        if (GetTickCount64() > deadline) return false;
        // Wakes early for a new message, and after 10 ms at the latest, for conditions that change
        // without one.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollInterval, QS_ALLINPUT);
    }
    return true;
}

When::When(std::function<bool()> condition, std::function<void()> action)
    : ready(std::move(condition)),
      act(std::move(action)),
      timerId(SetTimer(nullptr, 0, kPollInterval, Poll)) {
    waiting[timerId] = this;
}

When::~When() {
    const auto entry = waiting.find(timerId);
    // Once the timer has been killed its id may be given to a newer `When`, whose entry must stay.
    if (entry == waiting.end() || entry->second != this) return;
    KillTimer(nullptr, timerId);
    waiting.erase(entry);
}

void CALLBACK When::Poll(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto entry = waiting.find(timer);
    if (entry == waiting.end() || !entry->second->ready()) return;

    // The action is copied and its entry removed before it runs. It may destroy this object, or
    // start a message loop in which the timer would otherwise fire again.
    const std::function<void()> action = entry->second->act;
    KillTimer(nullptr, timer);
    waiting.erase(entry);
    action();
}

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    const WNDENUMPROC collect = [](HWND window, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND VisibleWindow(std::string_view title) {
    const std::wstring wide = Ex_AnsiToWide(title);
    HWND window = nullptr;
    // Each search goes on behind the window found last, so namesakes that are hidden or belong to
    // another thread are passed over. It ends with null when none is left.
    while ((window = FindWindowExW(nullptr, window, nullptr, wide.c_str()))) {
        const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        if (ours && IsWindowVisible(window)) break;
    }
    return window;
}

void SendMouse(HWND window, UINT message, Point point, WPARAM keys) {
    SendMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
    // The handler may have destroyed the window.
    if (message == WM_MOUSEMOVE && IsWindow(window)) StopTrackingMouse(window);
}

void MoveMouse(HWND window, Point point) {
    SendMouse(window, WM_MOUSEMOVE, point);
}

void Click(HWND window, Point point) {
    MoveMouse(window, point);
    SendMouse(window, WM_LBUTTONDOWN, point, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point);
}

void DoubleClick(HWND window, Point point) {
    Click(window, point);
    // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN, so the sequence is down, up, double click, up.
    SendMouse(window, WM_LBUTTONDBLCLK, point, MK_LBUTTON);
    SendMouse(window, WM_LBUTTONUP, point);
}

void RightClick(HWND window, Point point) {
    MoveMouse(window, point);
    SendMouse(window, WM_RBUTTONDOWN, point, MK_RBUTTON);
    SendMouse(window, WM_RBUTTONUP, point);
}

void TurnWheel(HWND window, int notches) {
    const int delta = notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA;
    // One message for each notch: -3 sends three with a delta of -120, and 0 sends none.
    for (int i = 0; i < std::abs(notches); ++i) {
        SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
    }
}

void PressKey(HWND window, UINT virtualKey) {
    SendMessageW(window, WM_KEYDOWN, virtualKey, 0);
    SendMessageW(window, WM_KEYUP, virtualKey, 0);
}

void TypeText(HWND window, std::wstring_view text) {
    for (const wchar_t character : text) SendMessageW(window, WM_CHAR, character, 0);
}

void PressAlt(HWND window, wchar_t character) {
    SendMessageW(window, WM_SYSCHAR, character, 0);
}

HeldKey::HeldKey(UINT virtualKey) : key(virtualKey) {
    SetKeyState(key, true);
}

HeldKey::~HeldKey() {
    SetKeyState(key, false);
}

Point CentreOf(const Ex_Element& element) {
    // Halves are rounded down: an element at 10 that is 25 wide has its centre at 22.
    return {element.Left() + element.Width() / 2, element.Top() + element.Height() / 2};
}

void Click(const Ex_Element& element) {
    Click(element.Hwnd(), CentreOf(element));
}

Argb PixelAt(const Ex_Window& host, Point point) {
    const DibSection& dib = host.Ex_WindowBackBuffer().Dib();
    // Rows follow each other from the top without gaps: in a buffer 400 wide, the point (10, 2) is
    // pixel 810. The point has to lie inside the buffer, as nothing checks it here.
    return dib.Pixels()[static_cast<std::size_t>(point.y * dib.Extent().width + point.x)];
}

COLORREF ColorAt(const Ex_Window& host, Point point) {
    return Ex_ArgbToColor(PixelAt(host, point));
}

bool IsNear(COLORREF actual, COLORREF expected, int tolerance) {
    const Channels a = Ex_SplitArgb(Ex_ColorToArgb(actual));
    const Channels b = Ex_SplitArgb(Ex_ColorToArgb(expected));
    // The channel that is furthest off decides: with a tolerance of 4, 236 is near 240 but 235 is
    // not. Alpha is left out.
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green),
                     std::abs(a.blue - b.blue)}) <= tolerance;
}

int CountPixels(const Ex_Window& host, const RectI& area, COLORREF color) {
    int count = 0;
    for (int y = area.y; y < area.Bottom(); ++y) {
        for (int x = area.x; x < area.Right(); ++x) {
            if (IsNear(ColorAt(host, {x, y}), color)) ++count;
        }
    }
    return count;
}

int CountInk(const Ex_Window& host, const RectI& area, COLORREF paper) {
    // In an area of 10 x 5 with 45 pixels near the paper colour, 5 are ink.
    return area.width * area.height - CountPixels(host, area, paper);
}

Bytes SolidPng(Size size, Argb color) {
    const BitmapPtr bitmap = NewBitmap(size);
    Gdiplus::Graphics(bitmap.get()).Clear(color);
    return EncodePng(*bitmap);
}

Bytes EncodePng(Gdiplus::Image& image) {
    const CLSID encoder = Ex_GuidFromText(L"{557CF406-1A04-11D3-9A73-0000F81EF32E}");

    IStream* created = nullptr;
    // TRUE makes the stream free its memory when it is released.
    CreateStreamOnHGlobal(nullptr, TRUE, &created);
    const UniqueCom<IStream> stream(created);
    image.Save(stream.get(), &encoder, nullptr);

    STATSTG facts{};
    stream->Stat(&facts, STATFLAG_NONAME);
    Bytes bytes(facts.cbSize.LowPart);
    // Saving leaves the position behind the data, so reading has to start over from the beginning.
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), facts.cbSize.LowPart, nullptr);
    return bytes;
}

Bytes AnimatedGif() {
    Bytes gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1,   0, 0x81, 0, 0,  // one by one, four colours
              255, 0,   0,   0,   255, 0,   0, 0, 255, 0, 0,    0};
    for (const std::uint8_t index : Bytes{0, 1, 2}) {
        // In hundredths of a second, so the frames last 10, 20 and 30 ms.
        const auto delay = static_cast<std::uint8_t>(index + 1);
        // The codes are three bits wide and packed from the lowest bit up: 4 clears, then comes
        // the index, then 5 ends. Index 1 gives 4 + (1 << 3) + (5 << 6) = 0x14C, which is stored
        // as 0x4C and the constant 0x01.
        const auto codes = static_cast<std::uint8_t>(0x44 | index << 3);  // clear, index, end
        const Bytes frame{0x21, 0xF9, 4, 0, delay, 0, 0, 0, 0x2C,  0,    0, 0,
                          0,    1,    0, 1, 0,     0, 2, 2, codes, 0x01, 0};
        gif.insert(gif.end(), frame.begin(), frame.end());
    }
    gif.push_back(0x3B);
    return gif;
}

int GdiHandleCount() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
        return static_cast<int>(count);
    }

    // Wine answers 0, but keeps the handle table where Windows does.
    constexpr std::size_t kPebInTeb = 0x60;
    constexpr std::size_t kTableInPeb = 0xF8;
    constexpr std::size_t kEntries = 65'536;
    constexpr std::size_t kTypeByte = 14;
    using Entry = std::array<BYTE, 24>;

    const auto pointerAt = [](const void* base, std::size_t offset) {
        return *reinterpret_cast<const void* const*>(static_cast<const BYTE*>(base) + offset);
    };
    // From the thread's block to the process's block to the table. The offsets are those of a
    // 64-bit process. An entry whose type byte is not zero counts as a live object.
    const void* table = pointerAt(pointerAt(NtCurrentTeb(), kPebInTeb), kTableInPeb);
    return static_cast<int>(
        std::ranges::count_if(std::span(static_cast<const Entry*>(table), kEntries),
                              [](const Entry& entry) { return entry[kTypeByte] != 0; }));
}

// Wine reports no private usage, so the address space is walked.
long long PrivateBytes() {
    long long bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Each step starts where the last region ended, and the walk stops when VirtualQuery has no
    // region to report.
    for (const BYTE* address = nullptr;
         VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const BYTE*>(region.BaseAddress) + region.RegionSize) {
        // Reserved memory, mapped files and loaded modules are left out.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            bytes += static_cast<long long>(region.RegionSize);
        }
    }
    return bytes;
}

void PrintTo(const RectI& rect, std::ostream* out) {
    PrintTo(RectF(rect), out);
}

void PrintTo(const RectF& rect, std::ostream* out) {
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height << ')';
}

void PrintTo(Argb color, std::ostream* out) {
    *out << "0x" << std::hex << color.value << std::dec;
}

HostTest::HostTest() {
    // The real pointer must not hover over what is being tested.
    SetCursorPos(0, 0);
    Open(kPlain);
}

void HostTest::Open(const AttachOptions& options, const RectI& bounds) {
    // Destroys the old window first. The assignment alone would do so only after the new one had
    // been created.
    ownedWindow.reset();
    ownedWindow = Ex_CreatePopupWindow(
        nullptr, "Test window",
        {.x = bounds.x, .y = bounds.y, .width = bounds.width, .height = bounds.height});
    window = ownedWindow.get();
    host.Attach(window, options);
    host.ShowAnimated(WindowEffect::None);
    SetForegroundWindow(window);
    PumpPendingMessages();
}

testing::AssertionResult HostTest::Shows(Point point, COLORREF color) const {
    // A wrong colour takes the full ten seconds to fail. The message then reads the pixel afresh,
    // with its alpha.
    if (WaitUntil([&] { return IsNear(ColorAt(host, point), color); })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the pixel is " << testing::PrintToString(PixelAt(host, point)) << ", not "
           << testing::PrintToString(Ex_ColorToArgb(color));
}
