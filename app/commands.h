// What the main window does when the user clicks or moves the focus.
//
// It is idle until a task is confirmed, which disables both groups and enables the start button.
// Starting enables the cancel button in its place, and that leads back to idle.
#pragma once

#include "engine/tree/element.h"

void MainEventRelay(const ElementEvent& event);

void DayPickedRelay(Ex_Element& calendar, int dayOfMonth);
