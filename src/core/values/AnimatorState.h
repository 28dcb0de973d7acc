#pragma once

#include "core/values/HashedName.h"

namespace TarnwickFPSRuntime::CoreModules {

/// An animator's state and how to cross-fade into it: `AnimatorState fire = "Fire";`. See
/// `TarnwickExtension::CrossFadeInFixedTime`. In data: its name, or `{ "name": "Fire", "layer": 1, "fixedTime": 0.2 }`.
class AnimatorState : public HashedName {
public:
    static constexpr float DefaultFixedTime = 0.1f;
    /// No name and no fade.
    static const AnimatorState none;

    static void Describe(engine::TypeBuilder<AnimatorState>& type) {
        type.Base<HashedName>().Field("layer", &AnimatorState::layer).Field("fixedTime", &AnimatorState::fixedTime);
    }

    AnimatorState(const char* name = "") : HashedName(name) {}
    AnimatorState(std::string name) : HashedName(std::move(name)) {}
    AnimatorState(std::string name, int layer, float fixedTime)
        : HashedName(std::move(name)), layer(layer), fixedTime(fixedTime) {}

    int GetLayer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// The length of the cross-fade, in seconds.
    float GetFixedTime() const { return fixedTime; }
    void SetFixedTime(float value) { fixedTime = value; }

    operator std::string() const { return GetName(); }
    /// Layer and time do not count.
    bool operator==(const AnimatorState& other) const { return Equals(other); }

private:
    int layer = 0;
    float fixedTime = DefaultFixedTime;
};

inline const AnimatorState AnimatorState::none{"", 0, 0.0f};

} // namespace TarnwickFPSRuntime::CoreModules
