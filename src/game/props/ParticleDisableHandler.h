#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// Returns an effect to the pool when the particle system on its object has played out, or the level is reset.
class ParticleDisableHandler final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<ParticleDisableHandler>& type);

    /// Returns it to the pool at once.
    void Reset();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnParticlesStopped();

    bool destroy = true; ///< Off, the effect stays when it has played out, and disabling this component hides it.
};

} // namespace Gravelhorn::Scripts
