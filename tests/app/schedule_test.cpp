/*
 * Checks the rules for shutting down at a clock time or after a countdown, along with the texts
 * shown for both. The functions take the current time as an argument, so fixed times on and around
 * 21 December 2026 stand in for the clock. Each test runs through a table or a few literal values.
 */
#include "app/schedule.h"

#include <gtest/gtest.h>

#include "base/conversions.h"

namespace {

DateTime At(int hour, int minute, int second = 0, int day = 21) {
    return MakeDateTime(2026, 12, day, hour, minute, second);
}

}  // namespace

TEST(Schedule, RefusesATargetBeforeTheCurrentMinute) {
    constexpr std::string_view kAllowed;
    constexpr std::string_view kEarlierDate = "选择的年月日不可小于现在的时间年月日";
    constexpr std::string_view kEarlierTime = "选择的时间不可小于现在的时间";
    const struct {
        std::string_view date, hour, minute, refusal;
    } cases[] = {
        {"2026年12月21日", "14", "37", kAllowed},     {"2026年12月21日", "15", "0", kAllowed},
        {"2026年12月22日", "0", "0", kAllowed},       {"2027年1月5日", "0", "0", kAllowed},
        {"2026年12月21日", "14", "36", kEarlierTime}, {"2026年12月21日", "0", "59", kEarlierTime},
        {"2026年12月20日", "23", "59", kEarlierDate}, {"2026年9月30日", "23", "59", kEarlierDate},
        {"2025年12月31日", "23", "59", kEarlierDate}, {"1850年12月21日", "23", "59", kEarlierDate},
    };
    for (const auto& [date, hour, minute, refusal] : cases) {
        const DateTime target = ParseTarget(date, hour, minute);
        // With the time at 14:37:59, a target of 14:37 still passes, since seconds do not count,
        // and 14:36 is refused. An earlier date gets the date's message whatever its hour.
        // September must count as before December, though as text "9" sorts after "12".
        EXPECT_EQ(RefusalOf(target, At(14, 37, 59)).value_or(kAllowed), refusal)
            << date << hour << ':' << minute;
    }
}

// A target of 15:00 is due from 15:00:00 to 15:00:59 and no longer at 15:01:00. One exception
// concerns a start within the target's own minute: started at 23:59:59 for 23:59, the first tick
// falls at 0:00:00 and still counts, but one at 7:00 does not.
TEST(Schedule, ATargetIsDueInItsMinute) {
    const struct {
        DateTime target, started, now;
        bool due;
    } cases[] = {
        {At(15, 0), At(9, 0), At(14, 59, 59), false},
        {At(15, 0), At(9, 0), At(15, 0, 0), true},
        {At(15, 0), At(9, 0), At(15, 0, 59), true},
        {At(15, 0), At(9, 0), At(15, 1, 0), false},  // slept through
        {At(15, 0, 0, 22), At(9, 0), At(15, 0), false},
        {At(0, 0, 0, 22), At(9, 0), At(0, 0, 0, 22), true},
        {At(23, 59), At(23, 59, 59), At(0, 0, 0, 22), true},   // the first tick
        {At(23, 59), At(23, 59, 59), At(7, 0, 0, 22), false},  // the first tick, after a sleep
    };
    for (const auto& [target, started, now, due] : cases) {
        EXPECT_EQ(IsDue(target, started, now), due) << FormatValueAsText(now);
    }
}

// Parts that are zero are written out, and single digits get no leading zero: 23:05 becomes 23时5分.
TEST(Schedule, ClockTimeTextsKeepTheirZeros) {
    EXPECT_EQ(ClockTimeQuestion(At(0, 0)),
              "系统将在指定时间：2026年12月21日0点0分后准备关闭系统！是否允许执行命令");
    EXPECT_EQ(ClockTimeStatus(At(23, 5), At(0, 0)),
              "状态： 2026年12月21日23时5分关闭计算机      现在时间：2026年12月21日0时0分0秒");
}

// {1, 0, 0} borrows through both places and gives {0, 59, 59}, while {0, 0, 0} stays as it is and
// does not go negative.
TEST(Schedule, ACountdownBorrowsAndStopsAtZero) {
    const std::pair<Countdown, Countdown> steps[] = {
        {{19, 59, 59}, {19, 59, 58}}, {{0, 1, 0}, {0, 0, 59}}, {{1, 0, 0}, {0, 59, 59}},
        {{1, 0, 1}, {1, 0, 0}},       {{0, 0, 1}, {0, 0, 0}},  {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [before, after] : steps) {
        EXPECT_EQ(OneSecondLess(before), after) << CountdownQuestion(before);
    }
}

TEST(Schedule, CountdownTexts) {
    // The spacing is part of the text: the question has two spaces before 秒, while the status has
    // none around its numbers but 44 ahead of them.
    EXPECT_EQ(CountdownQuestion({1, 2, 3}), "系统将在 1 小时 2 分钟 3  秒后关机");
    EXPECT_EQ(CountdownStatus({1, 2, 3}),
              "状态：" + std::string(44, ' ') + "1小时2分钟3秒后自动关机");
}
