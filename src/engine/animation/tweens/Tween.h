#pragma once

#include "engine/animation/tweens/Ease.h"

#include <functional>

namespace engine {

class Image;

enum class TweenLoop { Once, Restart, PingPong };
inline EnumNames NamesOf(TweenLoop) {
    return "Once Restart PingPong";
}

/// A running change of one value. `Tweens` makes and owns them; keep a `Ref<Tween>`, which empties after the end.
class Tween final : public Object {
public:
    /// Sets the value for an eased share of the way, which may lie a little outside 0..1.
    using Apply = std::function<void(float share)>;

    Tween(Ref<Component> target, float seconds, Apply apply);

    /// Linear by default.
    Tween& SetEase(Ease value);
    /// Seconds before it starts. The start value is read only then.
    Tween& SetDelay(float seconds);
    /// `Restart` and `PingPong` repeat without end; `Once`, the default, plays once.
    Tween& SetLoop(TweenLoop value);
    /// Plays on while the game is paused.
    Tween& SetUnscaledTime(bool value = true);
    /// Called once the end value is set; never after a cancel or the target's destruction.
    Tween& OnComplete(std::function<void()> callback);

    void SetPaused(bool value) { paused = value; }
    /// Leaves the value where it is.
    void Cancel() { ended = true; }
    bool HasEnded() const { return ended || !target; }

private:
    friend class TweenSchedule;

    void Advance();

    Ref<Component> target;
    float duration;
    Apply apply;
    std::function<void()> onComplete;
    Ease ease = Ease::Linear;
    TweenLoop loop = TweenLoop::Once;
    float delay = 0.0f;
    double elapsed = 0.0;
    bool unscaledTime = false;
    bool paused = false;
    bool ended = false;
};

/// Starts tweens, which go from the present value to `to` in `seconds`. They advance after each frame's updates, also
/// on inactive objects, and end with their target.
///
///     Tweens::Scale(GetTransform(), Vec3(0.8f), 0.25f).SetLoop(TweenLoop::PingPong);
class Tweens {
public:
    static Tween& Move(Ref<Transform> target, Vec3 to, float seconds);
    /// Leaves x and z to others.
    static Tween& MoveLocalY(Ref<Transform> target, float to, float seconds);
    static Tween& Scale(Ref<Transform> target, Vec3 to, float seconds);
    /// In the world, the shortest way round.
    static Tween& Rotate(Ref<Transform> target, Quat to, float seconds);
    static Tween& Fill(Ref<Image> target, float to, float seconds);
    /// Any number, for as long as `owner` lives.
    static Tween& Value(Ref<Component> owner, float from, float to, float seconds, std::function<void(float)> set);

    /// Cancels the tweens of all the object's components.
    static void Cancel(const SceneObject& object);
    static bool IsTweening(const SceneObject& object);
};

} // namespace engine
