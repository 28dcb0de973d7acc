#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Camera;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// An experience popup. It flies up from a hit, fades, and returns to the pool.
class RewardHolder final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<RewardHolder>& type);

    /// Starts it over the world point `pp`, towards a point above and beside `targetPos`.
    void SetPlacementPosition(engine::Vec3 pp, engine::Vec3 targetPos, engine::Color clr);
    /// Shows "xp " and the value.
    void SetText(const std::string& value);
    /// Returns it to the pool.
    void DestroyMe();
    /// Stops it and makes it opaque.
    void Reset();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void Move();
    void Fade();

    /// Counts through the sideways offsets, so that popups in a row fan out.
    static inline engine::RunLong<std::size_t> ind{0};

    engine::Ref<engine::Text> text;
    float duration = 0.2f; ///< Seconds that the whole flight would take.
    float fadeDuration = 0.15f;
    engine::Curve positionCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Curve fadeCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    engine::Ref<engine::Camera> _mainCamera;
    engine::Vec3 _startPos; ///< On the screen.
    engine::Vec3 _endPos;
    float age = 0.0f;
    /// Ends the flight and the fade. Each of them advances it, so it runs at double speed while both last.
    float _timePassed = 0.0f;
    bool _canLerp = false;
    bool _canFade = false;
};

/// Puts up a popup for each hit on a zombie.
class RewardInfoSpawner final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<RewardInfoSpawner>& type);

    /// The popup rises from `t`; `target` plays no part.
    void InstantiateRewardHolder(int reward, engine::Ref<engine::Transform> t, engine::Ref<engine::Transform> target,
                                 engine::Color clr);

private:
    void OnEnable() override;

    engine::Ref<RewardHolder> rewardHolderPrefab;
};

} // namespace Gravelhorn::Scripts
