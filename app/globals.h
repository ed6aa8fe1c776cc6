// The hosts and elements of the program's two windows. The objects exist from CreateGlobals to
// DestroyGlobals, whether their window is open or not.
#pragma once

#include <memory>

#include "base/fixed_array.h"
#include "controls/button/glow_button.h"
#include "controls/button/image_button.h"
#include "controls/calendar.h"
#include "controls/drop_down/combox.h"
#include "controls/edit/edit.h"
#include "controls/group_box.h"
#include "engine/elements/label.h"
#include "engine/window/window.h"

template <class Object, int Count>
using GlobalArray = FixedArray<std::unique_ptr<Object>, Count>;

inline GlobalArray<Ex_Window, 2> WindowHosts;
enum { kMainHost = 1, kSkinHost };

// The main window.

inline GlobalArray<Ex_ImageButton, 3> TitleButtons;
enum { kSkinButton = 1, kMinimizeButton, kCloseButton };

inline GlobalArray<Ex_GroupBox, 2> GroupBoxes;
enum { kClockTimeGroup = 1, kCountdownGroup };

inline GlobalArray<Ex_GlowButton, 4> CommandButtons;
enum { kStartButton = 1, kCancelButton, kConfirmClockTimeButton, kConfirmCountdownButton };

inline GlobalArray<Ex_Combox, 2> HourMinuteLists;
inline GlobalArray<Ex_Combox, 3> CountdownLists;
enum { kHourList = 1, kMinuteList, kSecondList };

inline std::unique_ptr<Ex_Edit> DateBox;
inline std::unique_ptr<Ex_Calendar> CalendarPopup;
inline std::unique_ptr<Ex_Label> StatusLine;
inline GlobalArray<Ex_Label, 8> StaticLabels;

enum TaskKind { TaskModeNone, TaskModeCountdown, TaskModeClockTime };

// The task that was confirmed last. Cancelling leaves it as it is, and disables the start button.
inline TaskKind TaskMode;

// The skin window.

inline std::unique_ptr<Ex_ImageButton> SkinCloseButton;
inline GlobalArray<Ex_GlowButton, 9> ColorButtons;

void CreateGlobals();

// The exit routine, which runs when both windows are gone.
void DestroyGlobals();
