#pragma once

#include "engine/physics/Contacts.h"

namespace engine {

/// Where a move of a character body was blocked. A set of flags.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// An upright capsule that goes where `Move` sends it, as far as walls, slopes and steps allow. It has no gravity of
/// its own. It fires triggers, blocks rigid bodies, and teleports when its transform is written.
class CharacterBody final : public CapsuleCollider {
public:
    static void Describe(TypeBuilder<CharacterBody>& type);

    /// Moves by a world-space offset, sliding along what it meets, and tells the object's `ContactListener`s of each
    /// touch. Does nothing while disabled.
    CollisionFlags Move(Vec3 motion);

    /// How far the last move really went, per second, leaving out any push out of an overlap; zero if no time passed.
    Vec3 Velocity() const { return velocity; }
    CollisionFlags Flags() const { return flags; }
    /// Whether the last move touched ground that it can stand on.
    bool IsGrounded() const { return HasFlag(flags, CollisionFlags::Below); }

    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees) { slopeLimit = degrees; }
    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float metres) { stepOffset = metres; }
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float metres) { skinWidth = metres; }

private:
    void OnDisable() override;

    float slopeLimit = 45.0f; ///< The steepest ground that it climbs and rests on, in degrees.
    float stepOffset = 0.3f;  ///< The highest step that it climbs.
    float skinWidth = 0.08f;  ///< The gap that it keeps to everything.
    Vec3 velocity;
    CollisionFlags flags = CollisionFlags::None;
};

} // namespace engine
