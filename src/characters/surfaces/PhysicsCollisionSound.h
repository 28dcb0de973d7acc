#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/physics/Contacts.h"

namespace TarnwickFPSRuntime::SystemModules {

/// Makes a prop sound as hard as it hits, on its object's `SoundSource`.
class PhysicsCollisionSound final : public engine::Component, public engine::ContactListener {
public:
    /// The sound of an impact within a range of speeds.
    struct CollisionEvent {
        static void Describe(engine::TypeBuilder<CollisionEvent>& type);

        engine::Ref<engine::SoundClip> clip; ///< Without one, the entry never applies.
        float volume = 0.0f;
        engine::Vec2 velocity; ///< The lowest and the highest squared speed of impact, both included.
    };

    static void Describe(engine::TypeBuilder<PhysicsCollisionSound>& type);

    /// Plays the first entry that fits.
    void OnCollisionEnter(const engine::Collision& collision) override;

    const std::vector<CollisionEvent>& GetCollisionEvents() const { return collisionEvents; }
    void SetCollisionEvents(std::vector<CollisionEvent> value) { collisionEvents = std::move(value); }
    engine::Ref<engine::SoundSource> GetAudioSource() const { return audioSource; }

private:
    void OnCreate() override { audioSource = GetComponent<engine::SoundSource>(); }

    std::vector<CollisionEvent> collisionEvents;

    engine::Ref<engine::SoundSource> audioSource;
};

} // namespace TarnwickFPSRuntime::SystemModules
