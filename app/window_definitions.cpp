#include "app/window_definitions.h"

#include "resources/resource_ids.h"

const TimerDefinition ClockTimer = {.name = "时钟_自定义"};

const TimerDefinition CountdownTimer = {.name = "时钟_倒计时"};

const TrayIconDefinition TrayIcon = {
    .name = "托盘图标1",
    .tooltip = "Tarnwick",
    .iconResource = IDI_TARNWICK,
};

const WindowDefinition MainWindow = {
    .caption = "Tarnwick",
    .position = {50, 50},
    .size = {480, 332},
    .timers = {&ClockTimer, &CountdownTimer},
    .trayIcons = {&TrayIcon},
};

const WindowDefinition SkinWindow = {
    .caption = "皮肤设置",
    .position = {50, 50},
    .size = {333, 181},
};
