#include "app/status_line.h"

#include "app/globals.h"
#include "app/schedule.h"

namespace {

constexpr int kSmallestFontSize = 10;
// Pixels of the line that its text does not get. The measure includes a margin of its own on
// either side.
constexpr int kUnmeasuredPadding = 2;

// The label measures the whole line, also where it is wider than the label.
bool Fits() {
    return StatusLine->TextExtent().width <= StatusLine->Width() - kUnmeasuredPadding;
}

}  // namespace

void ShowStatus(std::string_view text) {
    StatusLine->Text(text);
    for (int size = StatusLine->FontSize() - 1; size >= kSmallestFontSize && !Fits(); --size) {
        StatusLine->FontSize(size);
    }
}

void ClearStatus() {
    StatusLine->Text(kIdleStatus);
    StatusLine->FontSize(kDefaultFontSize);
}
