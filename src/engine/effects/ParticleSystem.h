#pragma once

#include "engine/effects/Effect.h"
#include "engine/effects/ParticleSettings.h"

#include <span>

namespace engine {

/// Emits, moves and draws particles; docs/effects.md shows how to write one. The systems on its descendants play,
/// stop and end along with it. Disabling it drops its particles without reporting an end.
class ParticleSystem final : public Effect {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    ParticleSettings settings;

    /// Raised once for each run, when it and its descendants have no particles left and will emit no more.
    /// The stop action follows, unless a handler has played it again.
    Event<> OnStopped;

    /// Starts emitting from the beginning; particles in flight fly on. Does nothing on an inactive object.
    void Play();
    /// Emits no more, and lets the particles in flight live out their time.
    void Stop();
    /// Removes the particles in flight.
    void Clear();
    /// From `Play` until `OnStopped`.
    bool IsPlaying() const { return playing; }

    /// Its own, in the emitter's space if the settings say `local`.
    std::span<const Particle> Particles() const { return particles; }

    bool HasTriangles() const override { return !particles.empty(); }
    Bounds WorldBounds() const override;
    void BuildTriangles(const Viewpoint& view, TriangleList& triangles) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;

    template <class Visit>
    void ForFamily(Visit visit);
    bool IsBusy() const { return emitting || !particles.empty(); }
    void Begin();
    void Prewarm();
    void Move(float seconds);
    void Emit(float seconds);
    void AddParticle(Vec3 origin);
    void End();
    float Scale() const;

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    bool fresh = false;     ///< It has not advanced since `Play`.
    float clock = 0.0f;     ///< Seconds into the emission; negative during the delay.
    float nextBurst = 0.0f; ///< On `clock`.
    float owed = 0.0f;      ///< The fraction of a particle that the rates have earned.
    Vec3 lastPosition;
};

} // namespace engine
