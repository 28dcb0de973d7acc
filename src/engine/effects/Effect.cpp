/*
 * Advances awake effects from one service, which also holds their shared dice and additive
 * material. `Wake` puts an effect in `waiting`; the tick swaps that list out, clears each `awake`
 * flag and calls `Advance`, whose true result wakes the effect again. The lists hold weak
 * references, so an effect may be destroyed while it waits.
 */
#include "engine/effects/Effect.h"

#include "engine/frame/World.h"

namespace engine {

/// Advances the effects that are awake.
class EffectClock final : public Object {
public:
    EffectClock() {
        additiveMaterial.lit = false;
        additiveMaterial.doubleSided = true;
        additiveMaterial.blend = BlendMode::Additive;
        World::On(Phase::Effects).Add(this, &EffectClock::Tick);
    }

    std::vector<Ref<Effect>> waiting;
    RandomGenerator dice;
    Material additiveMaterial;

private:
    void Tick() {
        // An effect's end can wake others, or itself; they join `waiting` for the next frame.
        std::swap(waiting, advancing);
        for (const Ref<Effect>& effect : advancing) {
            if (!effect) {
                continue;
            }
            // Cleared before the call, or a `Wake` during `Advance` would be ignored. An effect
            // that throws before waking itself stays asleep until something wakes it.
            effect->awake = false;
            Guarded(*effect, [&] {
                // A disabled effect drops out here, and needs another `Wake` to move again.
                if (effect->IsActiveAndEnabled() && effect->Advance()) {
                    effect->Wake();
                }
            });
        }
        advancing.clear();
    }

    std::vector<Ref<Effect>> advancing;
};

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Base<TriangleRenderer>().Field("additive", &Effect::additive);
}

void Effect::Wake() {
    if (!std::exchange(awake, true)) {
        Service<EffectClock>().waiting.emplace_back(this);
    }
}

const Material& Effect::DefaultMaterial() const {
    return additive ? Service<EffectClock>().additiveMaterial : TriangleRenderer::DefaultMaterial();
}

RandomGenerator& Effect::Dice() {
    return Service<EffectClock>().dice;
}

} // namespace engine
