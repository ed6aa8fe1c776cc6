#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/win32.h"
#include "tests/support/fake_power.h"

// Judges power requests by what the user read and clicked, and by nothing that the application
// knows or computes. A request has to belong to a task that was agreed to, then started, and not
// cancelled; it has to come once, and at the moment that the question named. Anything else, also
// a request that fails to come, fails the test.
class PowerWitness {
public:
    struct Counts {
        int confirmed = 0;
        int started = 0;
        int cancelled = 0;  // while it was still waiting
        int firedCountdowns = 0;
        int firedClockTimes = 0;
    };

    void SawMessage(std::string_view text);
    void Answered(std::string_view question, std::string_view button);
    void Clicked(std::string_view button);
    void ProgramEnded() { confirmed = running = std::nullopt; }

    void SawRequest(FakePower::Request request, DateTime now);
    // After the requests of that second.
    void SecondPassed(DateTime now);

    const Counts& Seen() const { return counts; }

private:
    struct Task {
        std::string question;
        std::optional<DateTime> minute;  // absent: a countdown
        int seconds = 0;
        int secondsPassed = 0;
        ULONGLONG startedAt = 0;  // real milliseconds
    };

    std::optional<Task> confirmed;
    std::optional<Task> running;
    Counts counts;
};
