#pragma once

#include "game/flow/HubListener.h"

namespace Gravelhorn::Scripts {

/// Praises a kill with a text that appears ahead of its object, and shows the effects for a new gun and a new level.
class TextEffectsHandler final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<TextEffectsHandler>& type);

    /// False for three seconds after a praise, and from a level's load until its start.
    static inline engine::RunLong<bool> CanSpawn{true};

    /// Shows a praise other than the last, while the level is being fought.
    void PlayRandomEffect();
    void PlayNewWeaponEffect();
    void PlayLevelUpEffect();
    void ResetCanSpawn() { CanSpawn = true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int DrawEffectIndex() const;

    std::vector<engine::Ref<engine::SceneObject>> m_Particles; ///< Pooled templates, one for each praise.
    engine::Ref<engine::SceneObject> levelUpParticles;         ///< Activated; it must hide itself.
    engine::Ref<engine::SceneObject> newWeaponParticles;       ///< The same.
    bool _firstEffect = false;                                 ///< Lets a praise repeat.

    int _lastEffectIndex = 0;
};

} // namespace Gravelhorn::Scripts
