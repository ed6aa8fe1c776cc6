/*
 * Works a program from outside: it finds the window by its title, sends mouse and key input and
 * compares pictures of the screen. Await polls for an effect and ends the process when it fails to
 * come. Input goes wherever the pointer or the focus is, so nothing else may take them meanwhile.
 */
#include "bench/outside.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "base/handles.h"
#include "bench/stopwatch.h"
#include "engine/drawing/back_buffer.h"
#include "engine/window/native_window.h"

namespace {

// Places in the main window.
constexpr Point kMinuteList{374, 84};
// Inside the open list: the reference's box starts at 325, 74 and is 58 wide and 26 high, so this
// area begins below it and keeps off its side edges.
constexpr RectI kMinuteRows{328, 104, 34, 108};
constexpr Point kConfirmCountdown{234, 222};
constexpr Point kStart{156, 273};
constexpr RectI kStatusLine{5, 307, 468, 20};
// To the right of a window 480 wide, so that the pointer hovers over nothing in it.
constexpr Point kBeside{600, 0};

constexpr double kPatienceMs = 20'000;
constexpr DWORD kLongestEffectMs = 1000;
// Keeps two presses from making a double click.
constexpr DWORD kBetweenPressesMs = 300;

// With a pause of 0 it looks as often as it can.
void Await(const char* what, const std::function<bool()>& happened, DWORD pauseMs = 1) {
    const Stopwatch waited;
    while (!happened()) {
        if (waited.Milliseconds() > kPatienceMs) {
            std::fprintf(stderr, "error: waited in vain for %s\n", what);
            std::exit(EXIT_FAILURE);
        }
        Sleep(pauseMs);
    }
}

// Reference.exe, for example, is sought by the title "Reference". Null while there is no such
// window.
HWND FindWindowOf(const std::filesystem::path& program) {
    return FindWindowW(nullptr, program.stem().c_str());
}

HWND AwaitWindow(const std::filesystem::path& program) {
    // A null handle counts as not visible, so this waits for the window to exist as well.
    Await("the window", [&] { return IsWindowVisible(FindWindowOf(program)); });
    return FindWindowOf(program);
}

void PointAt(HWND window, Point place) {
    const RectI bounds = WindowBounds(window);
    SetCursorPos(bounds.x + place.x, bounds.y + place.y);
}

void MouseButton(DWORD action) {
    mouse_event(action, 0, 0, 0, 0);
}

// The presses carry no place and land where the pointer is, so it is moved first.
void Click(HWND window, Point place) {
    PointAt(window, place);
    MouseButton(MOUSEEVENTF_LEFTDOWN);
    MouseButton(MOUSEEVENTF_LEFTUP);
}

void TypeKey(BYTE key) {
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

// Photographs the part of the screen where an area of a window lies, whatever covers it.
class Camera {
public:
    // The area is turned into screen coordinates once, so the window must not move while the
    // camera is in use. The film takes its size from the area, which therefore has to be declared
    // before it.
    Camera(HWND window, const RectI& inWindow)
        : area(Ex_AdjustRect(inWindow, WindowBounds(window).x, WindowBounds(window).y)),
          film(area.Extent()) {}

    std::vector<Argb> Shot() const {
        // CAPTUREBLT takes in layered windows too.
        BitBlt(film, 0, 0, area.width, area.height, screen.get(), area.x, area.y,
               SRCCOPY | CAPTUREBLT);
        const auto pixels = film.Dib().Pixels();
        return {pixels.begin(), pixels.end()};
    }

private:
    RectI area;
    BackBuffer film;
    WindowDc screen = DcOf(nullptr);
};

}  // namespace

double TimeLaunch(const std::filesystem::path& program) {
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    const Stopwatch launch;
    CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                   &started);
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    AwaitWindow(program);
    const double taken = launch.Milliseconds();

    TerminateProcess(process.get(), 0);
    WaitForSingleObject(process.get(), INFINITE);
    // A window left over would be found at once by the next launch and spoil its time.
    Await("the window to go", [&] { return !FindWindowOf(program); });
    return taken;
}

void AwaitRest(const std::filesystem::path& program) {
    PointAt(AwaitWindow(program), kBeside);
    Sleep(kLongestEffectMs);
}

std::vector<double> TimeDropDowns(const std::filesystem::path& program, int count) {
    const HWND window = AwaitWindow(program);
    const Camera rows(window, kMinuteRows);
    const auto closed = rows.Shot();

    // The first opening is not timed: it tells what the open list looks like.
    Click(window, kMinuteList);
    Await("the list to open", [&] { return rows.Shot() != closed; });
    Sleep(kLongestEffectMs);
    const auto open = rows.Shot();

    const auto close = [&] {
        TypeKey(VK_ESCAPE);
        Await("the list to close", [&] { return rows.Shot() == closed; });
        Sleep(kBetweenPressesMs);
    };
    close();

    std::vector<double> times;
    while (std::ssize(times) < count) {
        const Stopwatch opening;
        // The pointer still rests on the box from the first click.
        MouseButton(MOUSEEVENTF_LEFTDOWN);
        Await(
            "the rows", [&] { return rows.Shot() == open; }, 0);
        // Read before the release and the pauses, which are no part of the opening.
        times.push_back(opening.Milliseconds());
        MouseButton(MOUSEEVENTF_LEFTUP);
        Sleep(kBetweenPressesMs);
        close();
    }
    return times;
}

void StartCountdown(const std::filesystem::path& program) {
    const HWND window = AwaitWindow(program);
    Click(window, kConfirmCountdown);
    Await("the question", [&] { return GetForegroundWindow() != window; });
    Sleep(kLongestEffectMs);
    // The reference's box has just an OK button, where Tab changes nothing, so the same keys
    // answer both.
    TypeKey(VK_TAB);  // Tarnwick offers Cancel first
    TypeKey(VK_RETURN);
    Await("the question to go", [&] { return GetForegroundWindow() == window; });
    Sleep(kLongestEffectMs);

    const Camera status(window, kStatusLine);
    Click(window, kStart);
    for (const char* tick : {"the first tick", "the second tick"}) {
        // The picture to compare with is taken as the lambda is made, once per tick, so the second
        // wait starts from what the first tick left.
        Await(tick, [&status, before = status.Shot()] { return status.Shot() != before; });
        PointAt(window, kBeside);
    }
}
