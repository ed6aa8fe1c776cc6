/*
 * Provokes fatal errors and compares the text each reports: a failed allocation, an array index
 * out of range, a system function that cannot be found, and an error raised while a timer message
 * is waiting.
 */
#include "base/fatal_error.h"

#include <gtest/gtest.h>

#include <string>

#include "base/fixed_array.h"
#include "base/system_function.h"
#include "base/win32.h"
#include "tests/support/fatal_box.h"

TEST(FatalError, AFailedAllocationNamesItsSize) {
    // The terminating zero takes the request to 10 to the power of 15 bytes.
    EXPECT_FATAL_ERROR(std::string().reserve(999'999'999'999'999),
                       "错误信息：分配 1000000000000000 字节内存失败!");
}

TEST(FatalError, AnIndexOutsideAnArrayCarriesACode) {
    FixedArray<int, 3> numbers;
    // Indexes run from 1 to 3, so 0 is as wrong as 4.
    EXPECT_EQ(&numbers[1], numbers.begin());
    EXPECT_EQ(&numbers[3] + 1, numbers.end());
    EXPECT_FATAL_ERROR(numbers[0], "错误代码：1\n错误信息：数组下标 0 不在 1 至 3 之间!");
    EXPECT_FATAL_ERROR(numbers[4], "错误代码：1\n错误信息：数组下标 4 不在 1 至 3 之间!");
}

TEST(FatalError, AMissingSystemFunctionIsNamed) {
    EXPECT_EQ(SystemFunction<decltype(MulDiv)>(L"kernel32.dll", "MulDiv")(6, 7, 2), 21);
    EXPECT_FATAL_ERROR(ResolveSystemFunction(L"kernel32.dll", "Absent"),
                       "错误信息：找不到系统函数 Absent (kernel32.dll)!");
    EXPECT_FATAL_ERROR(ResolveSystemFunction(L"absent.dll", "MulDiv"),
                       "错误信息：找不到系统函数 MulDiv (absent.dll)!");
}

TEST(FatalError, NoMessageIsDeliveredBehindTheBox) {
    const auto failWithATimerDue = [] {
        SetTimer(nullptr, 0, 0, [](HWND, UINT, UINT_PTR, DWORD) { ExitProcess(0); });
        // Returns once the timer is due. If the error box then dispatched that message, the
        // process would exit with 0 before reporting.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_TIMER);
        FatalError(L"停");
    };
    EXPECT_FATAL_ERROR(failWithATimerDue(), "错误信息：停");
}
