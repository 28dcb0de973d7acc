/*
 * Makes tweens, holds them in one schedule and advances them in the tween phase of the frame. A
 * tween knows only time and shares: each step it passes an eased share to its `apply` closure,
 * which works out the value and sets it. Starting a tween applies nothing yet, so settings chained
 * onto the returned reference still count from the first step. Ending or cancelling only marks a
 * tween; the schedule erases it after a full pass.
 */
#include "engine/animation/tweens/Tween.h"

#include "engine/frame/World.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

/// Owns the tweens and advances them once a frame, oldest first.
class TweenSchedule final : public Object {
public:
    TweenSchedule() { World::On(Phase::Tweens).Add(this, &TweenSchedule::AdvanceAll); }

    // The target is dereferenced here, so it must exist when the tween is started.
    Tween& Add(Ref<Component> target, float seconds, Tween::Apply apply) {
        return *tweens.emplace_back(std::make_unique<Tween>(*target, seconds, std::move(apply)));
    }

    template <class Visit>
    void ForEachOf(const SceneObject& object, Visit visit) {
        for (const auto& tween : tweens) {
            // `HasEnded` comes first because it is also true when the target is gone; only then
            // may `target` be followed.
            if (!tween->HasEnded() && &tween->target->GetObject() == &object) {
                visit(*tween);
            }
        }
    }

private:
    void AdvanceAll() {
        // Those that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            // Refers to the tween, not to its slot: a callback that starts another may make the
            // vector move its pointers.
            Tween& tween = *tweens[i];
            if (!tween.HasEnded() && !tween.paused) {
                Guarded(*tween.target, [&] { tween.Advance(); });
            }
        }
        // Erasing waits until the loop is over, so indices stay valid while callbacks cancel
        // tweens.
        std::erase_if(tweens, [](const auto& tween) { return tween->HasEnded(); });
    }

    // Held by pointer, so the references handed out by `Add` survive growth of the vector.
    std::vector<std::unique_ptr<Tween>> tweens;
};

namespace {

/// A tween from whatever `get` gives at its first step.
template <class Target, class Value, class Get, class Set>
Tween& StartFromPresent(Ref<Target> target, Value to, float seconds, Get get, Set set) {
    // `from` lives in the closure and is empty until the first call. `Advance` makes no call
    // during the delay, so changes made to the value in that time are still picked up.
    return Service<TweenSchedule>().Add(target, seconds, [=, from = std::optional<Value>()](float share) mutable {
        if (!from) {
            from = std::invoke(get, *target);
        }
        // A share of exactly 1 gives `to` itself, free of rounding. Unclamped, because some eases
        // pass 1 on the way.
        std::invoke(set, *target, share == 1.0f ? to : LerpUnclamped(*from, to, share));
    });
}

} // namespace

Tween::Tween(Ref<Component> target, float seconds, Apply apply)
    : target(target), duration(seconds), apply(std::move(apply)) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::SetLoop(TweenLoop value) {
    loop = value;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool value) {
    unscaledTime = value;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Advance() {
    elapsed += unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (elapsed < delay) {
        return;
    }
    // A duration of 0 counts as one finished round, so such a tween ends at its first step after
    // the delay, whatever its loop.
    const double rounds = duration > 0.0f ? (elapsed - delay) / duration : 1.0;
    if (duration > 0.0f && (loop != TweenLoop::Once || rounds < 1.0)) {
        // After 1.25 rounds `Restart` is at 0.25 again, while `PingPong` is on its way back at 1 -
        // |1.25 - 1| = 0.75.
        const double t =
            loop == TweenLoop::PingPong ? 1.0 - std::abs(std::fmod(rounds, 2.0) - 1.0) : std::fmod(rounds, 1.0);
        apply(Eased(ease, static_cast<float>(t)));
        return;
    }
    // Marked before the calls below, so that `onComplete` already sees it as ended and may start a
    // successor.
    ended = true;
    apply(1.0f);
    if (onComplete) {
        onComplete();
    }
}

Tween& Tweens::Move(Ref<Transform> target, Vec3 to, float seconds) {
    return StartFromPresent(target, to, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween& Tweens::MoveLocalY(Ref<Transform> target, float to, float seconds) {
    const auto get = [](Transform& moved) { return moved.LocalPosition().y; };
    // Reads x and z anew at every step, so changes that others make to them meanwhile are kept.
    const auto set = [](Transform& moved, float y) {
        moved.SetLocalPosition({moved.LocalPosition().x, y, moved.LocalPosition().z});
    };
    return StartFromPresent(target, to, seconds, get, set);
}

Tween& Tweens::Scale(Ref<Transform> target, Vec3 to, float seconds) {
    return StartFromPresent(target, to, seconds, &Transform::LocalScale, &Transform::SetLocalScale);
}

Tween& Tweens::Rotate(Ref<Transform> target, Quat to, float seconds) {
    // Reads its start at the first step as `StartFromPresent` does, but cannot use that, since a
    // rotation needs a spherical blend instead of a linear one.
    return Service<TweenSchedule>().Add(target, seconds, [=, from = std::optional<Quat>()](float share) mutable {
        if (!from) {
            from = target->Rotation();
        }
        // glm's own, because `Slerp` would clamp an overshoot away.
        target->SetRotation(Normalized(glm::slerp(*from, to, share)));
    });
}

Tween& Tweens::Fill(Ref<Image> target, float to, float seconds) {
    return StartFromPresent(target, to, seconds, &Image::FillAmount, &Image::SetFillAmount);
}

// Nothing is read from `owner`: it only bounds the tween's life and is what `Cancel` and
// `IsTweening` find it by.
Tween& Tweens::Value(Ref<Component> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Service<TweenSchedule>().Add(owner, seconds, [from, to, set = std::move(set)](float share) {
        set(share == 1.0f ? to : LerpUnclamped(from, to, share));
    });
}

void Tweens::Cancel(const SceneObject& object) {
    Service<TweenSchedule>().ForEachOf(object, [](Tween& tween) { tween.Cancel(); });
}

// Delayed and paused tweens count too, as they have not ended.
bool Tweens::IsTweening(const SceneObject& object) {
    bool found = false;
    Service<TweenSchedule>().ForEachOf(object, [&](Tween&) { found = true; });
    return found;
}

} // namespace engine
