/*
 * Carries out a capsule's moves: a short-lived `CharacterMove` first pushes it out of overlaps,
 * then travels the motion, and the sum goes to the transform in one write. Listeners are called
 * before velocity and flags are replaced, so at that moment both still describe the previous move.
 * Disabling resets both.
 */
#include "engine/physics/CharacterBody.h"

#include "engine/physics/simulation/CharacterMove.h"

namespace engine {

void CharacterBody::Describe(TypeBuilder<CharacterBody>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterBody::slopeLimit)
        .Field("stepOffset", &CharacterBody::stepOffset)
        .Field("skinWidth", &CharacterBody::skinWidth);
}

CollisionFlags CharacterBody::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) {
        return CollisionFlags::None;
    }
    if (!IsFinite(motion)) {
        Log::Error("{} was given a move that is not finite.", DebugName());
        return flags;
    }
    CharacterMove move(*this, Proxy());
    move.Recover();
    const Vec3 recovery = move.Offset();
    move.Travel(motion);
    if (move.Offset() != Vec3()) {
        GetTransform().Translate(move.Offset());
    }

    // Listeners still see the velocity with which it came.
    for (const Encounter& touch : move.Touches()) {
        const Hit hit = touch.collider->MakeHit(touch.place);
        TellListeners(GetObject(), [&](ContactListener& listener) { listener.OnCharacterHit(hit); });
    }
    // The recovery is left out: an offset of 0.3 m, 0.1 m of it recovery, over 0.02 s gives 10
    // m/s, not 15.
    velocity = Time::Delta() > 0.0f ? (move.Offset() - recovery) / Time::Delta() : Vec3();
    flags = move.Flags();
    return flags;
}

void CharacterBody::OnDisable() {
    CapsuleCollider::OnDisable();
    velocity = Vec3();
    flags = CollisionFlags::None;
}

} // namespace engine
