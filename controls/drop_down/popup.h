// The popup of a drop-down list.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/tree/element.h"

// Where the popup of a box goes: under it, or above it when it would leave the work area at the
// bottom. All in screen coordinates.
RectI DropDownBounds(const RectI& box, int itemCount, const RectI& workArea);

// Shows the items at the element, with the first that equals `shown` selected, and returns when
// the popup has closed or the element is gone. Answers the index that was picked, or 0.
//
// A release of the left button over a row picks it. The texts are read only before it shows.
// `gone` runs when the popup's window goes, which may be long before this returns: a press on
// another element that closes the popup may first run a loop of its own.
int Ex_ShowDropDown(Ex_Element& element, std::span<const std::string> items, std::string_view shown,
                    std::function<void()> gone = {});
