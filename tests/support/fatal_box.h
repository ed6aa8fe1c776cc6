#pragma once

#include <gtest/gtest.h>

#include <string>

// Waits in the background for the fatal-error box, copies its text to stderr and closes it.
void ReportFatalBox();

// Runs the statement in a process of its own, which has to end in a fatal error with these lines.
#define EXPECT_FATAL_ERROR(statement, lines)                                \
    EXPECT_EXIT((ReportFatalBox(), statement), testing::ExitedWithCode(-1), \
                testing::Matcher<const std::string&>("运行时出错!\n\n" lines))
