#pragma once

#include "engine/rendering/TriangleRenderer.h"

namespace engine {

/// Base of particles, lines and trails. They move on after the frame's final poses, whether or not anything is drawn.
class Effect : public TriangleRenderer {
public:
    static void Describe(TypeBuilder<Effect>& type);

    bool additive = false; ///< Without a material: adds its light to what is behind, instead of covering it.

protected:
    /// Has `Advance` called once a frame from now on, while enabled, until it returns false.
    void Wake();
    virtual bool Advance() { return false; }
    const Material& DefaultMaterial() const override;

    /// The effects' own generator, which leaves the game's alone.
    static RandomGenerator& Dice();

private:
    friend class EffectClock;

    bool awake = false;
};

} // namespace engine
