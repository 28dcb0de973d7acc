#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// Shows "Level-" and the level's number.
class LevelInfo final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<LevelInfo>& type);

    void UpdateLevelInfo(int level);
    /// Takes the text on its own object, unless one is set.
    void InIt();

private:
    void OnEnable() override;

    engine::Ref<engine::Text> currentLevelTxt;

    std::optional<int> _currentLevel;
};

/// A bar that eases towards the level handler's progress.
class LevelProgression final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<LevelProgression>& type);

    void SetProgressionValue(float value) { _currentValue = value; }
    void Reset();

private:
    void OnEnable() override;
    void OnUpdate() override;

    engine::Ref<engine::Image> fillImg;
    float fillSpeed = 5.0f; ///< The share of the gap that closes per second, before `curve`.
    engine::Curve curve = engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    float _currentValue = 0.0f;
};

/// Shows the whole metres left to the route's destination, if it has one.
class CalculateDistance final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CalculateDistance>& type);

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Text> distanceText;
};

/// Shows the frame rate once a second. It lifts the frame limit to 300, so it is for measuring only.
class FpsCounter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FpsCounter>& type);

private:
    void OnStart() override;
    engine::Routine Count();

    engine::Ref<engine::Text> text;
    float Frequency = 0.0f; ///< Without effect.
    std::string _fps;       ///< The last text.
};

} // namespace Gravelhorn::Scripts
