/*
 * Follows a shutdown task from the user's agreement to the power request, and fails the test when
 * the two do not match. Agreeing to the question fills `confirmed`, the start button moves that
 * into `running`, and a request or an overdue second empties `running` again. Each state holds one
 * task at most, and a newer one replaces the older.
 */
#include "tests/stress/power_witness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// No byte of a Chinese character is a digit in code page 936.
std::vector<int> NumbersIn(std::string_view text) {
    std::vector<int> numbers;
    bool inNumber = false;
    for (const char byte : text) {
        // A run of digits makes one number and any other byte ends it, so "01:30:05" gives 1, 30,
        // 5.
        const bool digit = byte >= '0' && byte <= '9';
        if (digit && !inNumber) numbers.push_back(0);
        if (digit) numbers.back() = numbers.back() * 10 + (byte - '0');
        inNumber = digit;
    }
    return numbers;
}

long long SecondsBetween(DateTime from, DateTime to) {
    return std::llround((to.days - from.days) * 24 * 60 * 60);
}

std::string Named(std::string_view question) {
    return "the task " + testing::PrintToString(NumbersIn(question));
}

}  // namespace

void PowerWitness::SawMessage(std::string_view text) {
    // A refused time takes back only the agreement; a task that already runs goes on.
    if (text.find("不可小于现在的时间") != text.npos) confirmed.reset();
}

void PowerWitness::Answered(std::string_view question, std::string_view button) {
    if (!question.starts_with("系统将在") || (button != "是(&Y)" && button != "确认")) return;

    const std::vector<int> n = NumbersIn(question);
    confirmed = Task{std::string(question)};
    // Three numbers are a countdown in hours, minutes and seconds: 1, 30, 5 becomes 5405.
    // Otherwise the first five name a clock time, and at() throws if there are fewer.
    if (n.size() == 3) {
        confirmed->seconds = (n[0] * 60 + n[1]) * 60 + n[2];
    } else {
        confirmed->minute = MakeDateTime(n.at(0), n.at(1), n.at(2), n.at(3), n.at(4));
    }
    ++counts.confirmed;
}

void PowerWitness::Clicked(std::string_view button) {
    if (button == "启动关机任务" && confirmed) {
        running = std::exchange(confirmed, std::nullopt);
        running->startedAt = GetTickCount64();
        ++counts.started;
    } else if (button == "取消所有任务") {
        counts.cancelled += running.has_value();
        confirmed = running = std::nullopt;
    }
}

void PowerWitness::SawRequest(FakePower::Request request, DateTime now) {
    EXPECT_EQ(request, (FakePower::Request{PowerAction::PowerOff, false}));
    ASSERT_TRUE(running) << "A power request without a task that was confirmed and started";

    // Taken out before the checks, so a second request for the same task finds none and fails.
    const Task task = *std::exchange(running, std::nullopt);
    if (task.minute) {
        const long long late = SecondsBetween(*task.minute, now);
        EXPECT_TRUE(late >= 0 && late <= 60) << late << " seconds late: " << Named(task.question);
        ++counts.firedClockTimes;
    } else {
        // The program's real timer ticks too. Two more: the second in hand, and one for rounding.
        const auto realSeconds = static_cast<int>((GetTickCount64() - task.startedAt) / 1000);
        // A countdown of 10 passes with 8 counted seconds and no real one, but not with 7.
        EXPECT_GE(task.secondsPassed + realSeconds + 2, task.seconds)
            << "Too early: " << Named(task.question);
        ++counts.firedCountdowns;
    }
}

void PowerWitness::SecondPassed(DateTime now) {
    if (!running) return;
    ++running->secondsPassed;
    const bool due = running->minute ? SecondsBetween(*running->minute, now) >= 0
                                     : running->secondsPassed >= running->seconds;
    if (!due) return;
    ADD_FAILURE() << "No power request for " << Named(running->question);
    running.reset();
}
