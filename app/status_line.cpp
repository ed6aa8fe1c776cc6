#include "app/status_line.h"

#include "app/globals.h"
#include "app/schedule.h"
#include "base/code_page.h"

namespace {

constexpr int kSmallestFontSize = 10;
// Pixels of the line that its text does not get. The measure includes a margin of its own on
// either side.
constexpr int kUnmeasuredPadding = 2;

bool Fits(std::string_view text) {
    const auto bounds = Ex_MeasureString(StatusLine->Host()->Ex_WindowGraphics(),
                                         Ex_AnsiToWide(text), StatusLine->Font(), nullptr, {});
    return !bounds || Round(bounds->width) <= StatusLine->Width() - kUnmeasuredPadding;
}

}  // namespace

void ShowStatus(std::string_view text) {
    for (int size = StatusLine->FontSize() - 1; size >= kSmallestFontSize && !Fits(text); --size) {
        StatusLine->FontSize(size);
    }
    StatusLine->Text(text);
}

void ClearStatus() {
    StatusLine->Text(kIdleStatus);
    StatusLine->FontSize(kDefaultFontSize);
}
