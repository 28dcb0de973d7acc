#pragma once

#include "engine/rendering/Lighting.h"
#include "game_events/GameplayEvents.h"

namespace Gravelhorn::Scripts {

/// One environment: a scene of scenery, and the air and light that go with it.
struct EnvironmentStr {
    static void Describe(engine::TypeBuilder<EnvironmentStr>& type);

    int id = 0; ///< From 1 up.
    std::string sceneName;
    GameplayEvents::Icon icon;
    engine::Color skyBoxColor;
    bool hasFog = false;
    engine::Color fogColor;
    float fogDensity = 0.0f; ///< Per metre, for the exponential modes.
    float nearFog = 0.0f;    ///< Metres, for linear fog.
    float farFog = 0.0f;
    engine::FogMode fogMode = engine::FogMode::Linear;
    engine::AmbientMode lightMode = engine::AmbientMode::Sky;
    engine::Color lightColor; ///< Not used with `AmbientMode::Sky`.
};

/// All the environments: the asset "Common/Environments".
class EnvironmentsSo final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EnvironmentsSo>& type);

    const std::vector<EnvironmentStr>& Environments() const { return environments; }
    // Each lookup gives nothing for an unknown id.
    std::optional<int> FindIndexById(int id) const;
    std::optional<std::string> GetEnvironmentNameById(int id) const;
    GameplayEvents::Icon GetEnvironmentIcon(int id) const;
    /// In the shape of an answer to `GameplayEvents::OnGetEnvironmentIcon`.
    void GetEnvironmentIcon(int id, const GameplayEvents::IconCallback& callback) const;

private:
    std::vector<EnvironmentStr> environments;
};

} // namespace Gravelhorn::Scripts
