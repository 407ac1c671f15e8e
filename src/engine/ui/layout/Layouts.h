#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// Gives each active child of its object a slot, in which the child lies as it otherwise would in its parent.
/// Each kind has "padding" (see `Insets`), "spacing" and "align" (see `Anchor`): where the children gather, and where
/// one without an anchor lies in its slot. To make the object as large as its children, give its `RectTransform` the
/// size "fit".
class Layout : public Component {
public:
    static constexpr bool OnePerObject = true;

    void Describe(Fields& fields) override;

    /// What the children need, with the padding, when there is no more than `width`.
    Vec2 NaturalSize(float width) const;
    /// Appends one slot for each active child.
    void Arrange(const Rect& rect, std::vector<Rect>& slots) const { ArrangeWithin(rect.Inset(padding), slots); }

    Insets padding;
    Vec2 spacing{0};
    Anchor align;

private:
    virtual Vec2 Measure(float width) const = 0;
    virtual void ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const = 0;
};

/// From left to right; centred by default. Children that fill split what the others leave into equal parts.
/// `"RowLayout": { "spacing": 24, "padding": [40, 0], "align": "Left" }`
class RowLayout final : public Layout {
    Vec2 Measure(float width) const override;
    void ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const override;

    /// The width of each child that fills.
    float FillWidth(float width) const;
};

/// From top to bottom; at the top by default. Children that fill get what their content needs, and share any room
/// that is left. `"ColumnLayout": { "spacing": 24, "padding": 48, "align": "Center" }`
class ColumnLayout final : public Layout {
public:
    ColumnLayout() { align = Anchors::Top; }

private:
    Vec2 Measure(float width) const override;
    void ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const override;
};

/// Equal cells, row by row; at the top by default. Without "columns" a row has as many as fit.
/// `"GridLayout": { "cellSize": [300, 200], "spacing": [20, 30], "columns": 3 }`
class GridLayout final : public Layout {
public:
    GridLayout() { align = Anchors::Top; }
    void Describe(Fields& fields) override;

    Vec2 cellSize{100};
    int columns = 0;

private:
    Vec2 Measure(float width) const override;
    void ArrangeWithin(const Rect& area, std::vector<Rect>& slots) const override;

    int ColumnsIn(float width) const;
};

}  // namespace Engine
