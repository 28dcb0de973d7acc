#pragma once

#include "engine/animation/tweens/Tween.h"

#include <optional>

namespace engine {

/// A tween of its own object, set up in data. Disabling it ends the tween; each new start begins at the same value.
class TweenPlayer final : public Component {
public:
    /// All local; the `Position` of a piece of interface is its anchored one. `Rotation` blends Euler angles, so it can
    /// spin. `Fill` (of an image) and `Alpha` (of a group, or else an image or text) use one number.
    enum class Property { Position, Rotation, Scale, Fill, Alpha };
    friend EnumNames NamesOf(Property) { return "Position Rotation Scale Fill Alpha"; }

    static void Describe(TypeBuilder<TweenPlayer>& type);

    /// Resumes after a pause; otherwise starts, unless it is playing.
    void Play();
    void Restart();
    void Pause();
    /// Ends it and goes back to the start value.
    void Rewind();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cancel();
    Vec3 Read() const;
    void Write(Vec3 value);

    Property property = Property::Scale;
    std::optional<Vec3> from; ///< By default the value found at the first start.
    Vec3 to;
    bool relative = false; ///< `to` is added to the start value.
    float duration = 1.0f; ///< Seconds, one way.
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    TweenLoop loop = TweenLoop::Once;
    bool playOnEnable = true;
    bool unscaledTime = false;
    BoundEvent<> onComplete;

    Ref<Tween> tween;
};

} // namespace engine
