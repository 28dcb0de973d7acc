/*
 * Works out where a rectangle lies from its anchors, pivot, size and margin, and keeps the
 * transform's local position in step. RectIn gives the extent around the pivot, AnchorPointIn the
 * pivot's resting point in the parent, and PlaceIn writes that point plus the offset to the
 * transform. The last position written is remembered, so AdoptTransform can recognise a move made
 * through the transform and turn it into an offset. Setters go through Edit and layouts through
 * Cover, and both adopt such a move first.
 */
#include "engine/ui/UiRect.h"

#include "engine/math/Rects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace engine {
namespace {

constexpr Vec2 DefaultSize{100.0f, 100.0f};

} // namespace

void UiRect::Describe(TypeBuilder<UiRect>& type) {
    type.Field("anchor", &UiRect::anchor)
        .Field("pivot", &UiRect::pivot)
        .Field("position", &UiRect::position)
        .Field("size", &UiRect::size)
        .Field("margin", &UiRect::margin)
        .Field("grow", &UiRect::grow)
        .Field("ignoreLayout", &UiRect::ignoreLayout)
        .Method("SetAnchoredPosition", &UiRect::SetAnchoredPosition)
        .Method("SetSize", &UiRect::SetSize);
}

// An outside move is adopted before the change, because its offset has to be measured from the old
// anchors. PlaceIn then finds nothing left to adopt and cannot overwrite the new values. Only a
// change of extent is noted as a resize, so a mere move is not.
template <class Change>
void UiRect::Edit(Change change) {
    const Rect parent = ParentRect();
    const Rect before = RectIn(parent);
    AdoptTransform(parent);
    change();
    PlaceIn(parent);
    if (laidOut != before) {
        Service<UiTree>().NoteResize();
    }
}

Anchors UiRect::GetAnchors() const {
    return anchor.value_or(size ? Anchors::At(Align::Center) : Anchors::Stretch());
}

void UiRect::SetAnchors(Anchors value) {
    Edit([&] {
        // Fixes the pivot now in use. Left unset, it would follow the middle of the new anchors.
        pivot = Pivot();
        anchor = value;
    });
}

void UiRect::Pin(Align spot) {
    Edit([&] {
        pivot = FractionsOf(spot);
        anchor = Anchors::At(spot);
    });
}

Vec2 UiRect::Pivot() const {
    return pivot.value_or(anchor ? (anchor->min + anchor->max) * 0.5f : Vec2(0.5f));
}

void UiRect::SetPivot(Vec2 value) {
    Edit([&] { pivot = value; });
}

Vec2 UiRect::AnchoredPosition() const {
    const Vec2 actual(GetTransform().LocalPosition());
    // After an outside move the stored offset is out of date, so it is derived from the transform
    // without being stored.
    return actual == placedAt ? position : actual - AnchorPointIn(ParentRect());
}

void UiRect::SetAnchoredPosition(Vec2 value) {
    Edit([&] { position = value; });
}

void UiRect::SetSize(Vec2 value) {
    Edit([&] { size = value; });
}

void UiRect::SetMargin(Insets value) {
    Edit([&] { margin = value; });
}

Rect UiRect::LocalRect() const {
    const Anchors anchors = GetAnchors();
    // Anchors at a single point make the size independent of the parent, which saves the climb
    // through the rectangles above.
    return RectIn(anchors.min == anchors.max ? Rect() : ParentRect());
}

Rect UiRect::ScreenRect() const {
    const Ref<Canvas> canvas = GetCanvas();
    if (!canvas) {
        return {};
    }
    // A corner that cannot be projected enters the box as a zero point, so the flag is needed to
    // discard the whole result.
    bool seen = true;
    const Rect box = BoxAround(LocalRect(), [&](Vec2 corner) {
        const std::optional<Vec2> point = canvas->WorldToScreen(GetTransform().TransformPoint({corner, 0.0f}));
        seen = seen && point;
        return point.value_or(Vec2());
    });
    return seen ? box : Rect();
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Ref<Canvas> canvas = GetCanvas();
    const std::optional<Vec3> point = canvas ? canvas->ScreenToWorld(screenPoint) : std::nullopt;
    return point ? Vec2(GetTransform().InverseTransformPoint(*point)) : Vec2();
}

Ref<Canvas> UiRect::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

void UiRect::OnEnable() {
    imposed = Fit::None;
    PlaceIn(ParentRect());
}

Rect UiRect::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<UiRect> above = parent ? parent->GetComponentInParent<UiRect>() : nullptr;
    // With no rectangle above, all anchors fall on the origin and a stretched axis has no size.
    return above ? above->LocalRect() : Rect();
}

Rect UiRect::RectIn(const Rect& parent) const {
    const Anchors anchors = GetAnchors();
    // In a parent 800 wide, anchors at 0.25 and 0.75 with margins of 10 on both sides give 400 -
    // 20 = 380. Margins larger than the span end at zero below, not at a negative size.
    const Vec2 stretched = parent.Size() * (anchors.max - anchors.min) - margin.Total();
    Vec2 actual = size.value_or(DefaultSize);
    for (const int axis : {0, 1}) {
        actual[axis] = std::max(anchors.Stretches(axis) ? stretched[axis] : actual[axis], 0.0f);
    }
    return RectAt(-actual * Pivot(), actual);
}

Vec2 UiRect::AnchorPointIn(const Rect& parent) const {
    const Anchors anchors = GetAnchors();
    // One on a stretched axis and zero on others, where margins do not count. With a parent from
    // -400 to 400, full stretch, margins of 10 and 30 and a pivot of 0.5, the point lies midway
    // between -390 and 370, at -10.
    const Vec2 stretches(anchors.Stretches(0), anchors.Stretches(1));
    const Vec2 low = PointIn(parent, anchors.min) + margin.Low() * stretches;
    const Vec2 high = PointIn(parent, anchors.max) - margin.High() * stretches;
    return low + (high - low) * Pivot();
}

void UiRect::AdoptTransform(const Rect& parent) {
    const Vec2 actual(GetTransform().LocalPosition());
    if (actual != placedAt && !fillsScreen) {
        position = actual - AnchorPointIn(parent);
        placedAt = actual;
    }
}

void UiRect::PlaceIn(const Rect& parent) {
    laidOut = RectIn(parent);
    if (fillsScreen) {
        return;
    }
    // Without this, a position written from outside would be lost to the old offset.
    AdoptTransform(parent);
    const Vec2 wanted = AnchorPointIn(parent) + position;
    if (wanted != placedAt) {
        placedAt = wanted;
        GetTransform().SetLocalPosition({wanted, GetTransform().LocalPosition().z});
    }
}

void UiRect::Cover(const Rect& cell, const Rect& parent, Fit imposedSides) {
    if (size != cell.Size()) {
        Service<UiTree>().NoteResize();
    }
    AdoptTransform(parent);
    imposed = imposedSides;
    // Must come before the anchors change, since an unset pivot is derived from them.
    pivot = Pivot();
    anchor = Anchors::At(Align::BottomLeft);
    size = cell.Size();
    // The anchor is the parent's low corner, so the offset counts from there. A cell from 10 to
    // 110 with a pivot of 0.5, in a parent that starts at -400, gives 60 + 400 = 460.
    position = PointIn(cell, *pivot) - parent.Min();
    PlaceIn(parent);
}

const std::vector<UiElement*>& UiRect::Elements() {
    const auto& components = GetObject().Components();
    // The count alone would miss one component being removed and another added; the last id shows
    // that. The list has at least this rectangle in it, so back() is valid.
    const std::pair stamp(components.size(), components.back()->Id());
    if (stamp != elementsStamp) {
        elementsStamp = stamp;
        elements.clear();
        for (const auto& component : components) {
            if (auto* element = dynamic_cast<UiElement*>(component.get())) {
                elements.push_back(element);
            }
        }
    }
    return elements;
}

} // namespace engine
