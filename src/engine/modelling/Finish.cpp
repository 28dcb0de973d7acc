/*
 * Colours the surface of a solid and removes or turns its faces. Each step sees what the earlier
 * ones left: gradient and side colours overwrite, shade and mottle then brighten or darken the
 * result, and hiding and turning act on the painted faces.
 */
#include "engine/modelling/Finish.h"

#include "engine/modelling/Notation.h"

namespace engine::modelling {
namespace {

/// Cosines: a face is painted with a side if it looks within 50 degrees of it, and hidden within 25.
constexpr float PaintedWithin = 0.64f;
constexpr float HiddenWithin = 0.9f;

/// Calls `paint(colour, height)` for each corner, with its height in the solid from 0 to 1.
template <class Paint>
void PaintByHeight(Solid& solid, Paint paint) {
    // A flat solid has an empty height range, for which InverseLerp gives 0, so all its corners
    // count as the bottom.
    const Bounds bounds = solid.GetBounds();
    solid.ForEachCorner([&](Corner& corner) {
        corner.color = paint(corner.color, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    });
}

void PaintGradient(Solid& solid, const Data& gradient, const ColorNames& names, Seed seed) {
    if (gradient.Items().size() != 2) {
        gradient.Fail("a gradient is two colours: [bottom, top]");
    }
    const Color bottom = names.Read(gradient.Items()[0], seed);
    const Color top = names.Read(gradient.Items()[1], seed);
    PaintByHeight(solid, [&](const Color&, float height) { return Lerp(bottom, top, height); });
}

void PaintSides(Solid& solid, const Data& sides, const ColorNames& names, Seed seed) {
    for (const Data& side : sides.Members()) {
        const Vec3 direction = DirectionOf(side.KeyAsValue());
        const Color color = names.Read(side, seed);
        for (Face& face : solid.faces) {
            // A face can match two sides: halfway between top and right both cosines are about
            // 0.71, and the side visited later wins.
            if (Dot(face.Normal(), direction) > PaintedWithin) {
                face.Paint(color);
            }
        }
    }
}

void Mottle(Solid& solid, float amount, Seed seed) {
    for (std::size_t i = 0; i < solid.faces.size(); ++i) {
        for (Corner& corner : solid.faces[i].corners) {
            // The factor depends on the face and not the corner, so a gradient across the face
            // survives.
            corner.color = Brightened(corner.color, 1.0f + seed[i].Signed() * amount);
        }
    }
}

void HideSides(Solid& solid, const Data& sides) {
    for (const Data& side : OneOrMany(sides)) {
        const Vec3 direction = DirectionOf(side);
        std::erase_if(solid.faces, [&](const Face& face) { return Dot(face.Normal(), direction) > HiddenWithin; });
    }
}

void Show(Solid& solid, const Data& which) {
    if (which.AsString() != "inside" && which.AsString() != "both") {
        which.Fail("'show' is \"inside\" or \"both\"");
    }
    // Copied before the turn, so "both" ends with the turned faces and the original ones; for
    // "inside" the copy is empty.
    Solid outside = which.AsString() == "both" ? solid : Solid();
    solid.TurnInsideOut();
    solid.Append(std::move(outside));
}

} // namespace

void Finish(Solid& solid, const Data& part, const ColorNames& names, Seed seed) {
    if (const Data* gradient = part.Find("gradient")) {
        PaintGradient(solid, *gradient, names, seed.For("gradient"));
    }
    if (const Data* sides = part.Find("faces")) {
        PaintSides(solid, *sides, names, seed.For("faces"));
    }
    if (const float shade = MemberOr(part, "shade", 0.0f); shade != 0.0f) {
        // A shade of 0.4 multiplies by 0.6 at the bottom, 0.8 halfway up and 1 at the top.
        PaintByHeight(solid, [&](const Color& color, float y) { return Brightened(color, 1.0f - shade * (1.0f - y)); });
    }
    if (const Data* mottle = part.Find("mottle")) {
        Mottle(solid, mottle->AsFloat(), seed.For("mottle"));
    }
    // Mottle picks its seeds by face index, so removing faces earlier would change the pattern on
    // the rest.
    if (const Data* sides = part.Find("hide")) {
        HideSides(solid, *sides);
    }
    if (const Data* which = part.Find("show")) {
        Show(solid, *which);
    }
}

} // namespace engine::modelling
