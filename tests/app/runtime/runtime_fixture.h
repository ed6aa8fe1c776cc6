#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "app/runtime/program.h"
#include "app/runtime/unit_properties.h"
#include "app/runtime/window_loader.h"
#include "resources/resource_ids.h"

// A window with one unit of each kind, and a second window. None of them is loaded yet.
class RuntimeTest : public testing::Test {
protected:
    void SetUp() override { InitRuntime(); }
    void TearDown() override { DestroyLoadedWindows(); }

    // A routine that leaves its mark in `events`.
    std::function<void()> Note(std::string mark) {
        return [this, mark = std::move(mark)] { events += mark + ' '; };
    }

    std::string events;
    TimerDefinition timer = {.name = "timer"};
    TrayIconDefinition icon = {.name = "icon", .tooltip = "提示", .iconResource = IDI_TARNWICK};
    WindowDefinition window = {.caption = "窗口",
                               .position = {50, 60},
                               .size = {301, 200},
                               .timers = {&timer},
                               .trayIcons = {&icon}};
    WindowDefinition second = {.caption = "second", .position = {90, 90}, .size = {100, 80}};
};
