#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <vector>

#include "base/handles.h"
#include "engine/window/window.h"
#include "tests/stress/dice.h"
#include "tests/stress/watchdog.h"

// The windows of this thread that have a host and are shown, from the topmost down.
std::vector<HWND> ShownHostWindows();

// Works this thread's windows at random, from whichever message loop or effect is dispatching.
//
// An event is one gesture, such as a double click or a drag. Its messages are posted one at a time
// and, like real input, only when no other posted message waits. They go where the system would
// send them: to the window that has the capture or the focus, and never to a disabled one.
//
// The seed and an event's number decide its gesture. What the gesture meets also depends on how far
// effects and timers have got by then, so two runs of one seed start alike and may drift apart.
class RandomUser {
public:
    struct Habits {
        std::function<void()> beforeInput;  // runs before every step of a gesture
        std::function<void()> ownGesture;   // one more kind, for what only the subject knows
        std::function<bool()> sawEnough;    // absent: the number of events alone ends the run
    };

    // TARNWICK_SEED and TARNWICK_EVENTS in the environment replace the seed and the run's length.
    explicit RandomUser(int defaultLength = 1000);

    // Calls `life`, which opens the subject and returns when it has been closed, again and again.
    // After the last event the user closes whatever is open.
    void Run(Habits itsHabits, const std::function<void()>& life);

    Dice& Luck() { return dice; }
    int Events() const { return events; }
    int Length() const { return length; }
    // Whether the input that is being handled is of a kind that can click a button.
    bool IsClicking() const;
    // For the own gesture to go on with.
    void ClickOn(const Ex_Element& element);

private:
    using Step = std::function<void()>;

    static LRESULT CALLBACK PacerProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    void OnTurn();
    void AskForTurn();
    void Pause(UINT milliseconds);
    bool IsDone() const;
    void Report() const;
    void PlanGesture();
    void LookForWindow();
    void PlanLeaving();

    HWND ChooseWindow();
    Point ChoosePoint(HWND window);
    Point PointIn(const RectI& area);
    LPARAM StrayParameter(HWND window);

    void PlanMove(HWND window);
    void PlanClick(HWND window);
    void PlanDoubleClick(HWND window);
    void PlanRightClick(HWND window);
    void PlanDrag(HWND window);
    void PlanWheel(HWND window);
    void PlanKey(HWND window);
    void PlanEscape(HWND window);
    void PlanClose(HWND window);
    void PlanResize(HWND window);
    void PlanSystemCommand(HWND window);
    void PlanActivation(HWND window);
    void PlanStrayMessage(HWND window);
    void PlanOwnGesture(HWND window);

    void AddMouse(HWND window, Point point, std::initializer_list<UINT> ids);
    void AddKey(UINT key, UINT modifier = 0);
    void AddPosted(HWND window, const Message& message);
    void PostMouse(HWND window, UINT message, Point point);
    void PostInput(HWND window, const Message& message);
    void Post(HWND window, const Message& message);

    const unsigned seed;
    const int length;
    Habits habits;
    Dice dice;
    std::deque<Step> steps;
    Message lastInput;
    bool leftButtonDown = false;
    LPARAM formerElement = 0;  // may be gone by now

    std::atomic<int> events = 0;
    int messages = 0;
    int lives = 0;
    int eventsInEffects = 0;
    int eventsInPopups = 0;
    const Watchdog watchdog{events};
    UniqueWindow pacer;  // its messages give the user a turn
};
