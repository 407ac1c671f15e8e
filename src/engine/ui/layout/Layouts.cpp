/*
 * Measures and places children in rows, columns and grids. NaturalSize and Arrange take the
 * padding off and hand the rest to the virtual Measure and ArrangeWithin. Arranging measures
 * afresh at the width it is given, as nothing is cached. Slots are appended in the order of
 * ForEachUiChild, so a caller can match them to children by walking in the same order.
 */
#include "engine/ui/layout/Layouts.h"

#include <cmath>

#include "engine/ui/layout/Measure.h"

namespace Engine {
namespace {

bool FillsWidth(const SceneObject& object) {
    return RectTransformOf(object).width.kind == Length::Kind::Fill;
}

bool FillsHeight(const SceneObject& object) {
    return RectTransformOf(object).height.kind == Length::Kind::Fill;
}

int CountChildren(const SceneObject& parent, bool (*counts)(const SceneObject&) = nullptr) {
    int count = 0;
    ForEachUiChild(parent, [&](const SceneObject& child) { count += !counts || counts(child); });
    return count;
}

// Three children at a spacing of 20 have two gaps, 40 in all; none have 0, not -20.
float Gaps(int count, float spacing) {
    return static_cast<float>(std::max(count - 1, 0)) * spacing;
}

/// An equal part of `room` for each of `takers`.
float Share(float room, int takers) {
    return takers == 0 ? 0 : std::max(room, 0.0f) / static_cast<float>(takers);
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("align", align);
}

Vec2 Layout::NaturalSize(float width) const {
    return Measure(std::max(width - padding.Total().x, 0.0f)) + padding.Total();
}

// A width of 500 with a spacing of 20, one child of 100 and two that fill leaves 500 - 40 - 100 =
// 360, so 180 each.
float RowLayout::FillWidth(float width) const {
    float room = width - Gaps(CountChildren(Owner()), spacing.x);
    ForEachUiChild(Owner(), [&](const SceneObject& child) {
        if (!FillsWidth(child)) room -= NeededSize(child, width).x;
    });
    return Share(room, CountChildren(Owner(), FillsWidth));
}

Vec2 RowLayout::Measure(float width) const {
    const float fillWidth = FillWidth(width);
    Vec2 size{Gaps(CountChildren(Owner()), spacing.x), 0};
    ForEachUiChild(Owner(), [&](const SceneObject& child) {
        // A child that fills is measured at its share, since its height may depend on that width.
        const Vec2 needed = NeededSize(child, FillsWidth(child) ? fillWidth : width);
        size = {size.x + needed.x, std::max(size.y, needed.y)};
    });
    return size;
}

void RowLayout::ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const {
    const Vec2 room = area.Size();
    const float fillWidth = FillWidth(room.x);
    const float used = fillWidth > 0 ? room.x : Measure(room.x).x;

    float left = area.min.x + (room.x - used) * align.share.x;
    ForEachUiChild(Owner(), [&](const SceneObject& child) {
        const float width = FillsWidth(child) ? fillWidth : NeededSize(child, room.x).x;
        slots.push_back(Rect::At({left, area.min.y}, {width, room.y}));
        left += width + spacing.x;
    });
}

Vec2 ColumnLayout::Measure(float width) const {
    Vec2 size{0, Gaps(CountChildren(Owner()), spacing.y)};
    ForEachUiChild(Owner(), [&](const SceneObject& child) {
        const Vec2 needed = NeededSize(child, width);
        size = {std::max(size.x, needed.x), size.y + needed.y};
    });
    return size;
}

void ColumnLayout::ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const {
    const Vec2 room = area.Size();
    // Negative when the content is too tall: Share then gives 0, and the alignment decides which
    // end overflows. At a share of 1 the column starts at the top edge; at 0.5 it overflows
    // equally at both ends.
    const float spare = room.y - Measure(room.x).y;
    const float extra = Share(spare, CountChildren(Owner(), FillsHeight));

    float top = area.max.y - (extra > 0 ? 0 : spare * (1 - align.share.y));
    ForEachUiChild(Owner(), [&](const SceneObject& child) {
        const float height = NeededSize(child, room.x).y + (FillsHeight(child) ? extra : 0);
        slots.push_back(Rect::At({area.min.x, top - height}, {room.x, height}));
        top -= height + spacing.y;
    });
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cellSize", cellSize);
    fields("columns", columns);
}

int GridLayout::ColumnsIn(float width) const {
    // The last cell needs no gap after it, so one is added to the width: (940 + 20) / (300 + 20) =
    // 3. The lower limit of 1 keeps the divisor above zero.
    const float fitting = std::floor((width + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f));
    const float wanted = columns > 0 ? static_cast<float>(columns) : fitting;
    // At least 1 even without children, as Measure divides by it.
    return static_cast<int>(std::max(1.0f, std::min(wanted, static_cast<float>(CountChildren(Owner())))));
}

Vec2 GridLayout::Measure(float width) const {
    const int across = ColumnsIn(width);
    // Rounds up: 7 children in 3 columns give 9 / 3 = 3 rows.
    const int down = (CountChildren(Owner()) + across - 1) / across;
    return Vec2(across, down) * cellSize + Vec2(Gaps(across, spacing.x), Gaps(down, spacing.y));
}

void GridLayout::ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const {
    const int across = ColumnsIn(area.Size().x);
    const Rect grid = Aligned(Measure(area.Size().x), area, align);
    const Vec2 first{grid.min.x, grid.max.y - cellSize.y};
    for (int i = 0, count = CountChildren(Owner()); i < count; ++i) {
        // Rows count downwards while y grows upwards, hence the minus.
        const auto [row, column] = std::div(i, across);
        slots.push_back(Rect::At(first + Vec2(column, -row) * (cellSize + spacing), cellSize));
    }
}

}  // namespace Engine
