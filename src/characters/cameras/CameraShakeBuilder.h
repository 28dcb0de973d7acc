#pragma once

#include "core/routines/CoroutineObject.h"
#include "engine/animation/shakes/Shake.h"

namespace engine {
class Camera;
}

namespace TarnwickFPSRuntime::SystemModules {

/// Plays a list of shakes on its own transform. It takes its world pose at creation and writes it back as a local one,
/// so it belongs on a root, or under a parent at the world's origin.
class CameraShakeBuilder final : public engine::Component {
public:
    /// The order of the entries while looping. `Random` never plays one twice in a row, nor the first one first.
    enum class FetchType { Sequental, Random };
    friend engine::EnumNames NamesOf(FetchType) { return "Sequental Random"; }

    /// One entry of the list.
    class Build {
    public:
        enum class Algorithm { Bounce, Kick, PerlinNoise };
        friend engine::EnumNames NamesOf(Algorithm) { return "Bounce Kick PerlinNoise"; }

        static void Describe(engine::TypeBuilder<Build>& type);

        /// Nothing if the settings of its algorithm are missing.
        std::optional<engine::Shake> MakeShake(engine::Vec3 source) const;

        Algorithm GetAlgorithm() const { return algorithm; }
        void SetAlgorithm(Algorithm value) { algorithm = value; }
        float GetDelay() const { return delay; }
        void SetDelay(float value) { delay = value; }
        const std::optional<engine::BounceShakeSettings>& GetBounceSettings() const { return bounceSettings; }
        void SetBounceSettings(std::optional<engine::BounceShakeSettings> value) { bounceSettings = std::move(value); }
        const std::optional<engine::KickShakeSettings>& GetKickSettings() const { return kickSettings; }
        void SetKickSettings(std::optional<engine::KickShakeSettings> value) { kickSettings = std::move(value); }
        bool AttenuateStrength() const { return attenuateStrength; }
        void AttenuateStrength(bool value) { attenuateStrength = value; }
        const std::optional<engine::NoiseShakeSettings>& GetPerlinSettings() const { return perlinSettings; }
        void SetPerlinSettings(std::optional<engine::NoiseShakeSettings> value) { perlinSettings = std::move(value); }

    private:
        Algorithm algorithm = Algorithm::Bounce;
        float delay = 0.0f; ///< Seconds until the next entry; 0 is one frame.
        std::optional<engine::BounceShakeSettings> bounceSettings;
        std::optional<engine::KickShakeSettings> kickSettings;
        bool attenuateStrength = false; ///< Of a kick.
        std::optional<engine::NoiseShakeSettings> perlinSettings;
    };

    static void Describe(engine::TypeBuilder<CameraShakeBuilder>& type);

    /// Plays the list from its beginning.
    void Execute();
    /// Starts one entry's shake beside whatever plays. An index outside the list adds nothing.
    void AddShakeWithoutDelay(int index);

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine LoopShakes();
    engine::Routine ForeachShakes();
    engine::Routine ExecuteShake(int index);
    int Count() const { return static_cast<int>(builds.size()); }

    engine::Ref<engine::Camera> camera; ///< Stored only.
    bool playOnAwake = true;
    bool loop = true;
    FetchType fetchType = FetchType::Sequental;
    float strengthMultiplier = 1.0f; ///< Scales the whole pose, its base included.
    std::vector<Build> builds;

    std::vector<engine::Shake> activeShakes;
    engine::Displacement displacement; ///< The base pose.
    CoreModules::CoroutineObject<> coroutineObject{this};
};

} // namespace TarnwickFPSRuntime::SystemModules
