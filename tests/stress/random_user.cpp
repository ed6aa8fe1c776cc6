#include "tests/stress/random_user.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "base/message_loop.h"
#include "engine/window/native_window.h"
#include "engine/window/popup.h"
#include "tests/stress/environment.h"
#include "tests/support/host_fixture.h"

namespace {

constexpr int kDefaultSeed = 1;
constexpr int kEventsPerReport = 250;

constexpr UINT kTurnMessage = WM_APP;
constexpr UINT_PTR kTurnTimer = 1;
constexpr UINT kShortPause = 10;  // milliseconds
constexpr UINT kLookPause = 40;   // while there is nothing to do
constexpr UINT kLongPause = 600;  // enough for a submenu or a tooltip to open

constexpr WindowProperty<RandomUser*> kUser{L"RandomUser"};

bool TakesInput(HWND window) {
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

bool IsInEffect(HWND window) {
    return Ex_WindowFromHwnd(window)->Busy();
}

// A dialog of the system's on the user's thread. The program's only such box, that of a fatal
// error, has a thread of its own.
bool IsSystemDialog(HWND window) {
    constexpr std::wstring_view kDialogClass = L"#32770";
    std::array<wchar_t, kDialogClass.size() + 2> className{};
    const int length = GetClassNameW(window, className.data(), className.size());
    return IsWindowVisible(window) && std::wstring_view(className.data(), length) == kDialogClass;
}

bool IsPopup(HWND window) {
    return kPopupKind.Get(window) != PopupKind::None || Ex_WindowFromHwnd(GetParent(window));
}

void CollectVisible(Ex_Element* first, std::vector<Ex_Element*>& found) {
    for (Ex_Element* element = first; element; element = element->NextSibling()) {
        if (!element->Visible()) continue;
        found.push_back(element);
        CollectVisible(element->FirstChild(), found);
    }
}

std::vector<Ex_Element*> VisibleElements(HWND window) {
    std::vector<Ex_Element*> found;
    CollectVisible(Ex_WindowFromHwnd(window)->FirstElement(), found);
    return found;
}

Point ToScreen(HWND window, Point point) {
    const RectI bounds = WindowBounds(window);
    return {bounds.x + point.x, bounds.y + point.y};
}

void Resize(HWND window, Size size) {
    SetWindowPos(window, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

std::vector<HWND> ShownHostWindows() {
    std::vector<HWND> windows = ThreadWindows();
    std::erase_if(windows, [](HWND w) { return !IsWindowVisible(w) || !Ex_WindowFromHwnd(w); });
    return windows;
}

RandomUser::RandomUser(int defaultLength)
    : seed(static_cast<unsigned>(EnvironmentNumber("TARNWICK_SEED", kDefaultSeed))),
      length(EnvironmentNumber("TARNWICK_EVENTS", defaultLength)) {
    std::printf("To repeat this run: TARNWICK_SEED=%u TARNWICK_EVENTS=%d\n", seed, length);
    std::fflush(stdout);
    dice.Seed(seed);
}

void RandomUser::Run(Habits itsHabits, const std::function<void()>& life) {
    habits = std::move(itsHabits);
    pacer.reset(CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, {}, {}, {}));
    kUser.Set(pacer.get(), this);
    SetWindowLongPtrW(pacer.get(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PacerProc));
    AskForTurn();

    while (!IsDone()) {
        ++lives;
        life();
        EXPECT_TRUE(ShownHostWindows().empty()) << "A window stayed behind at event " << events;
    }
    pacer.reset();

    Report();
}

void RandomUser::Report() const {
    std::printf("%d events (%d messages) in %d lives: %d during effects, %d with a popup open\n",
                events.load(), messages, lives, eventsInEffects, eventsInPopups);
    std::fflush(stdout);
}

bool RandomUser::IsDone() const {
    if (testing::Test::HasFailure()) return true;
    return events >= length && eventsInEffects > 0 && eventsInPopups > 0 &&
           (!habits.sawEnough || habits.sawEnough());
}

bool RandomUser::IsClicking() const {
    const bool onKey = lastInput.wParam == VK_RETURN || lastInput.wParam == VK_SPACE;
    return lastInput.id == WM_LBUTTONUP || lastInput.id == WM_SYSKEYDOWN ||
           (lastInput.id == WM_KEYDOWN && onKey);
}

LRESULT CALLBACK RandomUser::PacerProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id == kTurnMessage || id == WM_TIMER) kUser.Get(window)->OnTurn();
    return DefWindowProcW(window, id, wParam, lParam);
}

void RandomUser::OnTurn() {
    KillTimer(pacer.get(), kTurnTimer);
    if (HIWORD(GetQueueStatus(QS_POSTMESSAGE))) return AskForTurn();

    Raise(habits.beforeInput);
    if (steps.empty() && IsDone()) PlanLeaving();
    if (steps.empty()) PlanGesture();
    if (steps.empty()) return Pause(kLookPause);

    const Step step = std::move(steps.front());
    steps.pop_front();
    // First, because the step may not return before a nested loop has ended.
    if (dice.OneIn(steps.empty() ? 10 : 40)) {
        Pause(dice.OneIn(200) ? kLongPause : kShortPause);
    } else {
        AskForTurn();
    }
    step();
}

// One turn waits at most. What runs before a turn has chosen its step, such as the subject's own
// gesture while the user looks for a window, can let messages through, and the user goes on in
// there and leaves a turn waiting. Were the interrupted turn to post one more, each of the two
// would find the other waiting, and give way to it for ever.
void RandomUser::AskForTurn() {
    MSG waiting;
    if (!PeekMessageW(&waiting, pacer.get(), kTurnMessage, kTurnMessage, PM_NOREMOVE)) {
        PostMessageW(pacer.get(), kTurnMessage, 0, 0);
    }
}

// Only in a pause does the queue run empty, which painting, timers and the next frame of an effect
// all wait for.
void RandomUser::Pause(UINT milliseconds) {
    SetTimer(pacer.get(), kTurnTimer, milliseconds, nullptr);
}

void RandomUser::PlanGesture() {
    struct Gesture {
        int weight;  // of 1000
        void (RandomUser::*plan)(HWND);
    };
    static constexpr std::array<Gesture, 14> kGestures{{
        {97, &RandomUser::PlanMove},
        {220, &RandomUser::PlanClick},
        {50, &RandomUser::PlanDoubleClick},
        {40, &RandomUser::PlanRightClick},
        {60, &RandomUser::PlanDrag},
        {50, &RandomUser::PlanWheel},
        {150, &RandomUser::PlanKey},
        {20, &RandomUser::PlanEscape},
        {3, &RandomUser::PlanClose},
        {6, &RandomUser::PlanResize},
        {4, &RandomUser::PlanSystemCommand},
        {10, &RandomUser::PlanActivation},
        {70, &RandomUser::PlanStrayMessage},
        {220, &RandomUser::PlanOwnGesture},
    }};

    // Without a window nothing counts as an event, so a subject that stays out of reach is a hang.
    const std::vector<HWND> shown = ShownHostWindows();
    if (std::ranges::none_of(shown, TakesInput)) return LookForWindow();

    // A window ignores the mouse during an effect, so it is given the time to get on.
    const bool inEffect = std::ranges::any_of(shown, IsInEffect);
    if (inEffect && dice.OneIn(3)) return;

    dice.Seed(std::uint64_t{seed} << 32 | static_cast<unsigned>(++events));
    eventsInEffects += inEffect;
    eventsInPopups += std::ranges::any_of(shown, IsPopup);

    if (events % kEventsPerReport == 0) Report();

    int lot = dice.Below(1000);
    const auto gesture =
        std::ranges::find_if(kGestures, [&](const Gesture& g) { return (lot -= g.weight) < 0; });
    const HWND window = ChooseWindow();
    if (IsIconic(window) && dice.OneIn(3)) {
        AddPosted(window, {WM_SYSCOMMAND, SC_RESTORE});
    } else {
        (this->*gesture->plan)(window);
    }
}

// Wine's loops for moving and sizing outlast their window, until a button is released anywhere.
// Wine's system menu also offers its own About box, which the user closes again.
void RandomUser::LookForWindow() {
    Pause(kLookPause);
    PostMessageW(pacer.get(), WM_LBUTTONUP, 0, 0);
    for (const HWND window : ThreadWindows()) {
        if (IsSystemDialog(window)) PostMessageW(window, WM_CLOSE, 0, 0);
    }
    Raise(habits.ownGesture);
}

// Esc also ends the system's own loops, in which a window is moved or sized or shows its menu.
void RandomUser::PlanLeaving() {
    const std::vector<HWND> shown = ShownHostWindows();
    if (shown.empty()) return;
    AddKey(VK_ESCAPE);
    AddPosted(dice.OneOf(shown), {WM_CLOSE});
}

HWND RandomUser::ChooseWindow() {
    std::vector<HWND> windows = ShownHostWindows();
    std::erase_if(windows, std::not_fn(TakesInput));
    const HWND any = dice.OneOf(windows);
    return dice.OneIn(6) ? any : windows.front();
}

Point RandomUser::ChoosePoint(HWND window) {
    const std::vector<Ex_Element*> elements = VisibleElements(window);
    if (elements.empty() || dice.OneIn(6)) return PointIn(AtOrigin(WindowBounds(window).Extent()));
    return PointIn(Trunc(dice.OneOf(elements)->Rect()));
}

Point RandomUser::PointIn(const RectI& area) {
    return {area.x + dice.Below(area.width), area.y + dice.Below(area.height)};
}

LPARAM RandomUser::StrayParameter(HWND window) {
    const std::vector<Ex_Element*> elements = VisibleElements(window);
    const LPARAM element = elements.empty() ? 0 : ElementParam(dice.OneOf(elements));
    const LPARAM former = dice.OneIn(20) ? std::exchange(formerElement, element) : formerElement;
    return dice.OneOf<LPARAM>({0, 1, -1, dice.Below(128), static_cast<LPARAM>(dice.Bits()), element,
                               element, element + 1, former});
}

void RandomUser::PlanMove(HWND window) {
    AddMouse(window, ChoosePoint(window), {WM_MOUSEMOVE});
}

void RandomUser::PlanClick(HWND window) {
    AddMouse(window, ChoosePoint(window), {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
}

void RandomUser::ClickOn(const Ex_Element& element) {
    AddMouse(element.Hwnd(), CentreOf(element), {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
}

void RandomUser::PlanDoubleClick(HWND window) {
    AddMouse(window, ChoosePoint(window),
             {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
}

void RandomUser::PlanRightClick(HWND window) {
    AddMouse(window, ChoosePoint(window), {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP});
}

// Now and then the button stays down, for the next gestures to happen in the middle of the drag.
void RandomUser::PlanDrag(HWND window) {
    Point point = ChoosePoint(window);
    AddMouse(window, point, {WM_MOUSEMOVE, WM_LBUTTONDOWN});
    for (int moves = dice.Between(1, 4); moves > 0; --moves) {
        const int reach = dice.OneOf({3, 30, 30, 300});
        point = PointIn(Inset(RectI{point.x, point.y, 1, 1}, -reach));
        AddMouse(window, point, {WM_MOUSEMOVE});
    }
    if (!dice.OneIn(5)) AddMouse(window, point, {WM_LBUTTONUP});
}

void RandomUser::PlanWheel(HWND window) {
    PlanMove(window);
    const int delta = dice.OneOf({1, -1}) * dice.OneOf({WHEEL_DELTA, WHEEL_DELTA, 7, 32'000});
    steps.emplace_back([=, this] { PostInput(GetFocus(), {WM_MOUSEWHEEL, MAKEWPARAM(0, delta)}); });
}

void RandomUser::PlanKey(HWND) {
    switch (dice.Below(8)) {
        case 0: return AddKey(VK_TAB);
        case 1: return AddKey(dice.OneOf<UINT>({VK_RETURN, VK_SPACE}));
        case 2: return AddKey(dice.OneOf<UINT>({'A', 'C', 'V', 'V', 'X'}), VK_CONTROL);
        case 3: return AddKey(dice.OneOf<UINT>({'Y', 'N', 'B', 'M', 'S', VK_SPACE}), VK_MENU);
        case 4: return AddKey(dice.OneOf<UINT>({VK_BACK, VK_DELETE, VK_OEM_MINUS, VK_OEM_PERIOD}));
        case 5: return AddKey(static_cast<UINT>(dice.Between('0', 'Z')));
        default:
            return AddKey(static_cast<UINT>(dice.Between(VK_PRIOR, VK_DOWN)),
                          dice.OneOf<UINT>({0, VK_SHIFT}));
    }
}

void RandomUser::PlanEscape(HWND) {
    AddKey(VK_ESCAPE);
}

// The taskbar and other programs can close a window that gets no input.
void RandomUser::PlanClose(HWND) {
    AddPosted(dice.OneOf(ShownHostWindows()), {WM_CLOSE});
}

// A size at which little is within reach does not last.
void RandomUser::PlanResize(HWND window) {
    const Size before = WindowBounds(window).Extent();
    const Size after{dice.OneOf({0, 1, 20, 300, 700}), dice.OneOf({0, 1, 20, 200, 500})};
    steps.emplace_back([=] { Resize(window, after); });
    PlanClick(window);
    const bool lasts = after.width >= before.width && after.height >= before.height;
    if (!lasts) steps.emplace_back([=] { Resize(window, before); });
}

void RandomUser::PlanSystemCommand(HWND window) {
    if (kPopupKind.Get(window) != PopupKind::None) return;
    AddPosted(window, {WM_SYSCOMMAND, dice.OneOf<WPARAM>({SC_MINIMIZE, SC_MINIMIZE, SC_MAXIMIZE})});
    PlanKey(window);
    if (!dice.OneIn(4)) AddPosted(window, {WM_SYSCOMMAND, SC_RESTORE});
}

// The user turns to another program, or comes back.
void RandomUser::PlanActivation(HWND window) {
    steps.emplace_back(std::bind(SetActiveWindow, dice.OneIn(2) ? window : nullptr));
}

void RandomUser::PlanStrayMessage(HWND) {
    const HWND window = dice.OneOf(ShownHostWindows());
    const auto ofEngine = static_cast<UINT>(dice.Between(EXM_SETFOCUS, EXM_TRANSITIONEND));
    const UINT id = dice.OneIn(4) ? dice.OneOf<UINT>({WM_TIMER, WM_COMMAND, WM_MOUSELEAVE,
                                                      WM_CANCELMODE, WM_IME_COMPOSITION})
                                  : ofEngine;
    const auto wParam = static_cast<WPARAM>(StrayParameter(window));
    // To the system, the lParam of a timer is a function to call.
    const LPARAM lParam = id == WM_TIMER ? 0 : StrayParameter(window);
    AddPosted(window, {id, wParam, lParam});
}

void RandomUser::PlanOwnGesture(HWND) {
    steps.emplace_back(habits.ownGesture);
}

void RandomUser::AddMouse(HWND window, Point point, std::initializer_list<UINT> ids) {
    const Point onScreen = ToScreen(window, point);
    const UINT modifier = dice.OneIn(8) ? dice.OneOf<UINT>({VK_SHIFT, VK_CONTROL}) : 0;
    const auto held = std::make_shared<std::optional<HeldKey>>();
    for (const UINT message : ids) {
        steps.emplace_back([=, this] {
            held->emplace(modifier);
            PostMouse(window, message, onScreen);
        });
    }
    steps.emplace_back([held] {});  // keeps the key down until the last message has been handled
}

void RandomUser::AddKey(UINT key, UINT modifier) {
    constexpr LPARAM kAltIsDown = LPARAM{KF_ALTDOWN} << 16;
    const bool alt = modifier == VK_MENU;
    const auto held = std::make_shared<std::optional<HeldKey>>();
    for (const UINT message : {alt ? WM_SYSKEYDOWN : WM_KEYDOWN, alt ? WM_SYSKEYUP : WM_KEYUP}) {
        steps.emplace_back([=, this] {
            held->emplace(modifier);
            const std::vector<HWND> shown = ShownHostWindows();
            if (!TakesInput(GetActiveWindow()) && !shown.empty()) SetForegroundWindow(shown[0]);
            PostInput(GetActiveWindow(), {message, key, alt ? kAltIsDown : 0});
        });
    }
}

void RandomUser::AddPosted(HWND window, const Message& message) {
    steps.emplace_back([=, this] { Post(window, message); });
}

// The real pointer goes along, since menus and the system's loops ask where it is.
void RandomUser::PostMouse(HWND window, UINT message, Point point) {
    const bool leftPress = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (leftPress || message == WM_LBUTTONUP) leftButtonDown = leftPress;
    if (message == WM_MOUSEMOVE) SetCursorPos(point.x, point.y);

    if (const HWND holder = GetCapture()) {
        window = holder;
    } else if (!Ex_PointInRect(WindowBounds(window), point) || IsIconic(window)) {
        return;
    } else if (TakesInput(window) && (leftPress || message == WM_RBUTTONDOWN)) {
        SetForegroundWindow(window);
    }
    const Point corner = ToScreen(window, {});
    PostInput(window, {message, leftButtonDown ? MK_LBUTTON : WPARAM{},
                       MAKELPARAM(point.x - corner.x, point.y - corner.y)});
}

void RandomUser::PostInput(HWND window, const Message& message) {
    if (IsWindowEnabled(window)) Post(window, message);
}

void RandomUser::Post(HWND window, const Message& message) {
    lastInput = message;
    ++messages;
    PostMessageW(window, message.id, message.wParam, message.lParam);
}
