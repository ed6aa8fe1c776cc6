// The hands and the stopwatch of scripts/bench. It prints milliseconds, one sample to a line.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <io.h>

#include "bench/list_view_step.h"
#include "bench/outside.h"

namespace {

constexpr int kDropDowns = 7;
// Taken in turn up and down, so 400 make 200 notches each way in each list.
constexpr int kScrollSteps = 400;

// The text goes to stderr, which keeps stdout to samples; the failure code is returned for wmain
// to pass on.
int Usage() {
    std::fputs("usage: Measure launch|rest|drop-down|countdown PROGRAM, or Measure scroll\n",
               stderr);
    return EXIT_FAILURE;
}

}  // namespace

int wmain(int argumentCount, wchar_t** argumentTexts) {
    _setmode(_fileno(stdout), _O_BINARY);  // for the shell, which wants no carriage returns
    // Leaves out the program's own name, so the sizes below count real arguments.
    const std::vector<std::wstring_view> arguments(argumentTexts + 1,
                                                   argumentTexts + argumentCount);

    // Scrolling is timed inside this process and needs no program, so it comes before the check
    // for two arguments.
    if (arguments.size() == 1 && arguments[0] == L"scroll") {
        for (const StepTimes& step : TimeScrollSteps(kScrollSteps)) {
            std::printf("%f %f\n", step.ofLongList, step.ofShortList);
        }
        return EXIT_SUCCESS;
    }

    if (arguments.size() != 2) return Usage();
    const std::wstring_view command = arguments[0];
    const std::filesystem::path program = arguments[1];
    if (command == L"launch") {
        std::printf("%f\n", TimeLaunch(program));
    } else if (command == L"rest") {
        // Prints nothing: the return itself tells that the program has come to rest.
        AwaitRest(program);
    } else if (command == L"drop-down") {
        for (const double time : TimeDropDowns(program, kDropDowns)) std::printf("%f\n", time);
    } else if (command == L"countdown") {
        StartCountdown(program);
    } else {
        return Usage();
    }
    return EXIT_SUCCESS;
}
