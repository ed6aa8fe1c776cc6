// The one place that includes the Windows headers.
#pragma once

// The order matters: each of these leans on the ones before it.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>
#include <commctrl.h>
#include <shellapi.h>
#include <imm.h>
#include <dwmapi.h>
#include <gdiplus.h>
// clang-format on

// Macros that would rename things of ours. Only the wide functions are called, by their full names.
#undef DrawState
#undef MessageBox
