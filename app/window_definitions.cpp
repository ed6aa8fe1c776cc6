#include "app/window_definitions.h"

#include "app/main_window.h"
#include "app/skin_window.h"
#include "app/task.h"
#include "app/tray.h"
#include "resources/resource_ids.h"

const TimerDefinition ClockTimer = {.name = "时钟_自定义", .TimerTick = ClockTimerTick};

const TimerDefinition CountdownTimer = {.name = "时钟_倒计时", .TimerTick = CountdownTimerTick};

const TrayIconDefinition TrayIcon = {
    .name = "托盘图标1",
    .tooltip = "Tarnwick",
    .iconResource = IDI_TARNWICK,
    .TrayLeftUp = RestoreFromTray,
};

const WindowDefinition MainWindow = {
    .caption = "Tarnwick",
    .position = {50, 50},
    .size = {480, 332},
    .timers = {&ClockTimer, &CountdownTimer},
    .trayIcons = {&TrayIcon},
    .WindowCreated = BuildMainWindow,
    .WindowDestroying = RemoveTrayIcon,
    .SessionEnded = NoteSessionEnd,
};

const WindowDefinition SkinWindow = {
    .caption = "皮肤设置",
    .position = {50, 50},
    .size = {333, 181},
    .WindowCreated = BuildSkinWindow,
};
