#include "app/schedule.h"

#include <algorithm>

#include "base/conversions.h"
#include "base/text.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
constexpr int kMinutesPerDay = 24 * kMinutesPerHour;

int ParseInt(std::string_view text) {
    return TruncateToInt(ParseDouble(text));
}

// Counts the minutes of all days through. The result is whole, and so compares exactly.
double MinuteNumber(DateTime moment) {
    return MidnightOf(moment).days * kMinutesPerDay + HourOf(moment) * kMinutesPerHour +
           MinuteOf(moment);
}

// Unlike the text of the moment itself, this has its hour and minute even when they are 0.
std::string MinuteText(DateTime moment, const char* hourWord) {
    return FormatValueAsText(MidnightOf(moment)) + FormatValueAsText(HourOf(moment)) + hourWord +
           FormatValueAsText(MinuteOf(moment)) + "分";
}

}  // namespace

DateTime ParseTarget(std::string_view date, std::string_view hour, std::string_view minute) {
    return MakeDateTime(ParseInt(TextLeftOf(date, "年")), ParseInt(TextBetween(date, "年", "月")),
                        ParseInt(TextBetween(date, "月", "日")), ParseInt(hour), ParseInt(minute));
}

std::optional<std::string_view> RefusalOf(DateTime target, DateTime now) {
    if (MinuteNumber(target) >= MinuteNumber(now)) return {};
    if (MidnightOf(target) == MidnightOf(now)) return "选择的时间不可小于现在的时间";
    return "选择的年月日不可小于现在的时间年月日";
}

bool IsDue(DateTime target, DateTime started, DateTime now) {
    const double minutesLate = MinuteNumber(now) - MinuteNumber(target);
    const bool startedInTargetMinute = MinuteNumber(started) == MinuteNumber(target);
    return minutesLate == 0 || (minutesLate == 1 && startedInTargetMinute);
}

std::string ClockTimeQuestion(DateTime target) {
    return "系统将在指定时间：" + MinuteText(target, "点") + "后准备关闭系统！是否允许执行命令";
}

std::string ClockTimeStatus(DateTime target, DateTime now) {
    return "状态： " + MinuteText(target, "时") + "关闭计算机      现在时间：" +
           MinuteText(now, "时") + FormatValueAsText(SecondOf(now)) + "秒";
}

Countdown ParseCountdown(std::string_view hours, std::string_view minutes,
                         std::string_view seconds) {
    return {ParseInt(hours), ParseInt(minutes), ParseInt(seconds)};
}

Countdown OneSecondLess(Countdown left) {
    const int before =
        left.hours * kSecondsPerHour + left.minutes * kSecondsPerMinute + left.seconds;
    const int after = std::max(before - 1, 0);
    return {after / kSecondsPerHour, after % kSecondsPerHour / kSecondsPerMinute,
            after % kSecondsPerMinute};
}

std::string CountdownQuestion(Countdown length) {
    return "系统将在 " + FormatValueAsText(length.hours) + " 小时 " +
           FormatValueAsText(length.minutes) + " 分钟 " + FormatValueAsText(length.seconds) +
           "  秒后关机";
}

std::string CountdownStatus(Countdown left) {
    constexpr std::size_t kSpacesBeforeTimeLeft = 44;
    return std::string(kIdleStatus) + std::string(kSpacesBeforeTimeLeft, ' ') +
           FormatValueAsText(left.hours) + "小时" + FormatValueAsText(left.minutes) + "分钟" +
           FormatValueAsText(left.seconds) + "秒后自动关机";
}
