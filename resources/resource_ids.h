// Read by the resource compiler as well as by C++, hence the macros.
#pragma once

#define IDI_TARNWICK 1

#define IDR_CAPTION_BUTTONS 201
#define IDR_GLOW_BUTTON 202
#define IDR_MESSAGE_BOX_STRIP 203
#define IDR_MESSAGE_BOX_ICONS 204
#define IDR_COMBOX_FRAME 205
#define IDR_COMBOX_ARROW 206
#define IDR_CALENDAR_YEAR 207
#define IDR_CALENDAR_MONTH 208
#define IDR_CHECK_BOXES 209
#define IDR_MENU_TICK 210
