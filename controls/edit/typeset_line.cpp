#include "controls/edit/typeset_line.h"

#include <algorithm>

#include "base/one_based.h"
#include "engine/drawing/clip.h"

namespace {

float NearestRowY(const std::vector<RectF>& rows, float y) {
    const auto within = [y](const RectF& row) {
        return std::max(row.y, std::min(y, row.Bottom() - 1));
    };
    const auto distance = [&](const RectF& row) { return std::abs(within(row) - y); };
    return rows.empty() ? y : within(std::ranges::min(rows, {}, distance));
}

bool ComesBefore(const RectF& box, PointF point) {
    if (box.y > point.y) return false;
    return box.Bottom() <= point.y || box.x + box.width / 2 < point.x;
}

}  // namespace

void TypesetLine::Draw(const Gdiplus::Brush& brush) const {
    if (Ex_HasNoRoomForText(layout, font)) return;
    graphics.DrawString(text.c_str(), CountOf(text), font, layout, format, &brush);
}

std::vector<RectF> TypesetLine::Rows(TextRange range) const {
    Gdiplus::Region region;
    if (!Ex_MeasureRange(graphics, text, font, format, range, layout, &region)) return {};
    return Ex_RegionRects(region);
}

RectF TypesetLine::MeasuredBox(int index) const {
    return Ex_MeasureRange(graphics, text, font, format, {index, 1}, layout).value_or(RectF{});
}

RectF TypesetLine::CharBox(int index) const {
    for (int placed = index; placed >= 0; --placed) {
        const RectF box = MeasuredBox(placed);
        if (box.height <= 0) continue;
        return placed == index ? box : RectF{box.Right(), box.y, 0, box.height};
    }
    return {layout.x, layout.y, 0, 0};
}

int Ex_CharAtPoint(const TypesetLine& line, PointF point) {
    int low = 0;
    int high = CountOf(line.text);
    point.y = NearestRowY(line.Rows({0, high}), point.y);
    while (low < high) {
        const int middle = (low + high) / 2;
        if (ComesBefore(line.CharBox(middle), point)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}
