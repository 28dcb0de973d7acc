/*
 * Turns a recipe's tree of parts into one solid by recursive descent. MakeRecipe opens a scope of
 * colour names and hands the parts to MakeGroup; MakePart checks a part, lays out its copies and
 * builds each one afresh through MakeCopy. There MakeBody makes a shape or recurses into a group,
 * a choice or an included mesh. MakeCopy works on its own Surroundings, so a colour, glow or
 * palette set on a part reaches what lies inside it but not its neighbours. Seeds are handed down
 * the same way, split by index or by purpose.
 */
#include "engine/modelling/Composer.h"

#include "engine/modelling/Copies.h"
#include "engine/modelling/Finish.h"
#include "engine/modelling/Notation.h"
#include "engine/modelling/Shapes.h"

#include <algorithm>

namespace engine::modelling {
namespace {

constexpr int DeepestInclusion = 16;
// A member is accepted only if it stands here or among the options of the part's kind, so a new
// one must be added to either list before a recipe can use it.
constexpr std::string_view CommonMembers = "at on rotate scale taper lean rough color glow palette gradient faces "
                                           "shade mottle hide show uv mirror repeat step scatter ring vary seed blend";

/// What a part takes over from the groups around it.
struct Surroundings {
    // Borrowed from the enclosing MakeRecipe or MakeCopy call, whose names outlive the parts built
    // within it.
    const ColorNames* names = nullptr;
    Color color = Color::White;
    float glow = 0.0f;
    int inclusions = 0; ///< How many meshes deep it lies.
};

bool HasWord(std::string_view words, std::string_view word) {
    for (std::size_t start = 0; start < words.size();) {
        // After the last word `find` returns npos, which `min` turns into the end of the text.
        const std::size_t end = std::min(words.find(' ', start), words.size());
        if (words.substr(start, end - start) == word) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

void CheckMembers(const Data& object, std::string_view allowed) {
    for (const Data& member : object.Members()) {
        if (!member.Key().starts_with('$') && !HasWord(allowed, member.Key())) {
            member.Fail(fmt::format("unknown field '{}'; expected one of: {}", member.Key(), allowed));
        }
    }
}

/// The member that says what a part is.
const Data& KindOf(const Data& part) {
    const auto isKind = [](const Data& member) {
        const std::string& key = member.Key();
        return key == "parts" || key == "oneOf" || key == "mesh" || FindShape(key) != nullptr;
    };
    if (std::ranges::count_if(part.Members(), isKind) != 1) {
        part.Fail("a part has exactly one of: box cylinder cone sphere blob lathe extrude quad tube parts oneOf mesh");
    }
    const Data& kind = *std::ranges::find_if(part.Members(), isKind);
    const Shape* shape = FindShape(kind.Key());
    // Groups, choices and meshes have no shape options, but may give the "axis" that Deform tapers
    // along.
    CheckMembers(part, fmt::format("{} {} {}", kind.Key(), shape != nullptr ? shape->options : "axis", CommonMembers));
    return kind;
}

void Deform(Solid& solid, const Data& part, Seed seed) {
    if (part.Find("taper") != nullptr || part.Find("lean") != nullptr) {
        // An extrusion's axis is its thickness; what narrows is its drawing, upwards.
        const Vec3 axis = part.Find("extrude") != nullptr ? Axis::Up : DirectionOr(part, "axis", Axis::Up);
        solid.Taper(axis, MemberOr(part, "taper", Vec2(1.0f)), MemberOr(part, "lean", Vec2()));
    }
    if (part.Find("on") != nullptr) {
        // Puts the lowest point at y = 0, so a solid reaching down to -0.5 rises by 0.5. MakeCopy
        // later adds the position given by "on". The base is measured before roughening and before
        // the copy's own rotation and scale.
        solid.Move({0.0f, -solid.GetBounds().min.y, 0.0f});
    }
    if (const Data* rough = part.Find("rough")) {
        solid.Roughen(ValueOf<Vec3>(*rough), seed.For("rough"));
    }
}

void Mirror(Solid& solid, const Data& axes) {
    for (const char axis : axes.AsString()) {
        // The letter becomes an index into `scale`, so nothing outside x to z may pass.
        if (axis < 'x' || axis > 'z') {
            axes.Fail("'mirror' is made of the letters x, y and z");
        }
        Vec3 scale(1.0f);
        scale[axis - 'x'] = -1.0f;
        // Each letter doubles all that stands so far: "xz" ends with four solids. The reflection
        // goes through the origin of the group, as the copies have already been moved into place.
        Solid image = solid;
        image.Apply(ComposeMatrix({}, {}, scale));
        solid.Append(std::move(image));
    }
}

Solid MakeShape(const Data& kind, const Data& part, const Surroundings& around, Seed seed) {
    // FindShape cannot return null here: KindOf admits just shapes and three other kinds, and
    // MakeBody has dealt with those.
    Solid solid = FindShape(kind.Key())->make(kind, part);
    solid.ProjectUv(MemberOr(part, "uv", Rect{0, 0, 1, 1}));
    std::vector<Color> bands;
    if (const Data* list = part.Find("bands")) {
        for (const Data& color : list->Items()) {
            bands.push_back(around.names->Read(color, seed));
        }
    }
    for (Face& face : solid.faces) {
        // Band colours repeat in turn: with two colours, band 5 takes the one at index 1. The test
        // for an empty list also keeps the modulo from dividing by zero.
        face.Paint(face.band < 0 || bands.empty() ? around.color : bands[face.band % bands.size()]);
        face.glow = around.glow;
    }
    return solid;
}

class Composer {
public:
    explicit Composer(const std::vector<std::string>& blendShapes) : blendShapes(blendShapes) {}

    Solid MakeRecipe(const Mesh::Recipe& recipe, ColorNames names, Surroundings around, Seed seed) {
        // `names` is this call's own copy, so the recipe's palette does not leak into the caller's
        // names.
        names.Define(recipe.palette, seed.For("palette"));
        around.names = &names;
        return MakeGroup(recipe.parts, around, seed);
    }

private:
    Solid MakeGroup(const Data& parts, const Surroundings& around, Seed seed) {
        Solid solid;
        for (std::size_t i = 0; i < parts.Items().size(); ++i) {
            // The seed follows from the part's place in the list, so reordering parts can change
            // their random details unless they fix a "seed".
            solid.Append(MakePart(parts.Items()[i], around, seed[i]));
        }
        return solid;
    }

    Solid MakePart(const Data& part, const Surroundings& around, Seed seed) {
        const Data& kind = KindOf(part);
        // Replaced before the copies are laid out, so a fixed seed governs both their placement
        // and their bodies.
        if (const Data* fixed = part.Find("seed")) {
            seed = Seed(fixed->AsInt());
        }
        Solid solid;
        const std::vector<Copy> copies = CopiesOf(part, seed);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The first copy keeps the part's own seed, as a lone one would; later copies get
            // theirs by index, so a "oneOf" may choose differently in each.
            solid.Append(MakeCopy(kind, part, copies[i], around, i == 0 ? seed : seed.For("copy")[i]));
        }
        if (const Data* axes = part.Find("mirror")) {
            Mirror(solid, *axes);
        }
        return solid;
    }

    Solid MakeCopy(const Data& kind, const Data& part, const Copy& copy, Surroundings around, Seed seed) {
        ColorNames ownNames;
        // The palette of a "mesh" part is left to Include, which passes it on through ImposedBy.
        if (const Data* palette = part.Find("palette"); palette != nullptr && kind.Key() != "mesh") {
            ownNames = *around.names;
            ownNames.Define(*palette, seed.For("palette"));
            // `ownNames` lives until the end of this call, because Finish still reads colours
            // through it.
            around.names = &ownNames;
        }
        if (const Data* color = part.Find("color")) {
            around.color = around.names->Read(*color, seed.For("color"));
        }
        around.glow = Clamp01(MemberOr(part, "glow", around.glow));

        Solid solid = MakeBody(kind, part, around, seed);
        // The order matters from here on. Deforming happens in the part's own space, before
        // rotation and scale. Finish comes after them, so heights and sides are judged as the part
        // stands in its group. The move comes last, so blend matrices are given relative to the
        // part's own origin.
        Deform(solid, part, seed);
        solid.Apply(ComposeMatrix({}, copy.rotation, copy.scale));
        if (const Data* blends = part.Find("blend")) {
            AddBlends(solid, *blends, around.inclusions > 0);
        }
        Finish(solid, part, *around.names, seed);
        solid.Move(copy.position);
        return solid;
    }

    Solid MakeBody(const Data& kind, const Data& part, const Surroundings& around, Seed seed) {
        if (kind.Key() == "parts") {
            return MakeGroup(kind, around, seed);
        }
        if (kind.Key() == "oneOf") {
            if (kind.Items().empty()) {
                kind.Fail("there is nothing to choose from");
            }
            const Data& chosen = seed.For("oneOf").Pick(kind.Items());
            // A null entry is a valid choice that yields nothing. Any other is a complete part
            // with its own checks, copies and finish.
            return chosen.IsNull() ? Solid() : MakePart(chosen, around, seed[0]);
        }
        return kind.Key() == "mesh" ? Include(kind, part, around, seed) : MakeShape(kind, part, around, seed);
    }

    Solid Include(const Data& reference, const Data& part, Surroundings around, Seed seed) {
        // `around` is a copy, so this counts depth and not the total: sixteen nested meshes pass,
        // the seventeenth fails, and siblings do not add up.
        if (++around.inclusions > DeepestInclusion) {
            reference.Fail("these meshes include each other without end");
        }
        auto known = included.find(&reference);
        if (known == included.end()) {
            const auto mesh = ValueOf<Ref<Mesh>>(reference);
            if (!mesh) {
                reference.Fail("expected a mesh");
            }
            // A std::map never moves its entries, so this recipe, and the addresses of the parts
            // in it that serve as keys, stay valid while nested meshes add more.
            known = included.emplace(&reference, mesh->GetRecipe()).first;
        }
        const ColorNames imposed = around.names->ImposedBy(part.Find("palette"), seed.For("imposed"));
        return MakeRecipe(known->second, imposed, around, seed);
    }

    /// An included mesh may have blend shapes that the including one does not offer.
    void AddBlends(Solid& solid, const Data& blends, bool skipUnknown) const {
        for (const Data& blend : blends.Members()) {
            blend.AllowOnly({"move", "rotate", "scale"});
            const auto name = std::ranges::find(blendShapes, blend.Key());
            if (name != blendShapes.end()) {
                // The place of the name in the outermost recipe's list is the blend's index, even
                // for parts of included meshes.
                solid.AddBlend(name - blendShapes.begin(),
                               ComposeMatrix(MemberOr(blend, "move", Vec3()), MemberOr(blend, "rotate", Quat()),
                                             MemberOr(blend, "scale", Vec3(1.0f))));
            } else if (!skipUnknown) {
                blend.Fail(fmt::format("'{}' is not among the mesh's blendShapes", blend.Key()));
            }
        }
    }

    // Refers to the list in the recipe given to Compose, which must outlive the composer.
    const std::vector<std::string>& blendShapes;
    std::map<const Data*, Mesh::Recipe> included; ///< By the place that names them, so that copies load once.
};

} // namespace

Solid Compose(const Mesh::Recipe& recipe) {
    // The surroundings start white, without glow and without names; MakeRecipe sets the names
    // before any part reads a colour.
    return Composer(recipe.blendShapes).MakeRecipe(recipe, {}, {}, Seed(0));
}

} // namespace engine::modelling
