/*
 * Plays one tween on a property of its own object, chosen in data. `Read` and `Write` turn every
 * property into a Vec3, so a single tween of a share from 0 to 1 serves them all. The start value
 * is found once and kept, and each start first goes back to it. Enabling can start the tween and
 * disabling cancels it, leaving the value where it is.
 */
#include "engine/animation/tweens/TweenPlayer.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

void TweenPlayer::Describe(TypeBuilder<TweenPlayer>& type) {
    type.Field("property", &TweenPlayer::property)
        .Field("from", &TweenPlayer::from)
        .Field("to", &TweenPlayer::to)
        .Field("relative", &TweenPlayer::relative)
        .Field("duration", &TweenPlayer::duration)
        .Field("delay", &TweenPlayer::delay)
        .Field("ease", &TweenPlayer::ease)
        .Field("loop", &TweenPlayer::loop)
        .Field("playOnEnable", &TweenPlayer::playOnEnable)
        .Field("unscaledTime", &TweenPlayer::unscaledTime)
        .Field("onComplete", &TweenPlayer::onComplete)
        .Method("Play", &TweenPlayer::Play)
        .Method("Restart", &TweenPlayer::Restart)
        .Method("Pause", &TweenPlayer::Pause)
        .Method("Rewind", &TweenPlayer::Rewind);
}

void TweenPlayer::Play() {
    // A paused tween has not ended, so it goes on from where it stopped; on a running one this
    // changes nothing.
    if (tween && !tween->HasEnded()) {
        tween->SetPaused(false);
    } else {
        Restart();
    }
}

void TweenPlayer::Restart() {
    // Kept for later starts, so a relative tween does not creep: from 2 with `to` 1 it ends at 3
    // every time.
    if (!from) {
        from = Read();
    }
    // Cancels the old tween before the new one exists, so that two never write the same property,
    // and shows the start value during the delay as well.
    Rewind();
    const Vec3 end = relative ? *from + to : to;
    // Reading `this` later is possible because the tween has this component as its owner and ends
    // with it.
    const auto write = [this, end](float share) { Write(share == 1.0f ? end : LerpUnclamped(*from, end, share)); };
    tween = Tweens::Value(this, 0.0f, 1.0f, duration, write)
                .SetDelay(delay)
                .SetEase(ease)
                .SetLoop(loop)
                .SetUnscaledTime(unscaledTime)
                .OnComplete([this] { onComplete.Invoke(); });
}

void TweenPlayer::Pause() {
    if (tween) {
        tween->SetPaused(true);
    }
}

void TweenPlayer::Rewind() {
    Cancel();
    // Before the first start there may be no start value yet; then this only cancels.
    if (from) {
        Write(*from);
    }
}

void TweenPlayer::OnEnable() {
    if (playOnEnable) {
        Restart();
    }
}

void TweenPlayer::OnDisable() {
    Cancel();
}

void TweenPlayer::Cancel() {
    if (tween) {
        tween->Cancel();
    }
}

Vec3 TweenPlayer::Read() const {
    switch (property) {
    case Property::Position:
        if (const Ref<UiRect> rect = GetComponent<UiRect>()) {
            return {rect->AnchoredPosition(), 0.0f};
        }
        return GetTransform().LocalPosition();
    case Property::Rotation: {
        const Vec3 angles = GetTransform().LocalEulerAngles();
        // Angles are taken as signed turns from 0: 350 becomes -10, so a tween to 0 turns by 10
        // degrees and not by 350.
        return {DeltaAngle(0.0f, angles.x), DeltaAngle(0.0f, angles.y), DeltaAngle(0.0f, angles.z)};
    }
    case Property::Scale: return GetTransform().LocalScale();
    // A single number fills all three axes, and `Write` takes it back from x. The object must have
    // an image.
    case Property::Fill: return Vec3(GetComponent<Image>()->FillAmount());
    case Property::Alpha:
        if (const Ref<UiGroup> group = GetComponent<UiGroup>()) {
            return Vec3(group->Alpha());
        }
        // Without a group the object needs a `Graphic`, here and in `Write`.
        return Vec3(GetComponent<Graphic>()->GetColor().a);
    }
    return {};
}

void TweenPlayer::Write(Vec3 value) {
    switch (property) {
    case Property::Position:
        if (const Ref<UiRect> rect = GetComponent<UiRect>()) {
            return rect->SetAnchoredPosition(Vec2(value));
        }
        return GetTransform().SetLocalPosition(value);
    case Property::Rotation: return GetTransform().SetLocalEulerAngles(value);
    case Property::Scale: return GetTransform().SetLocalScale(value);
    case Property::Fill: return GetComponent<Image>()->SetFillAmount(value.x);
    case Property::Alpha:
        if (const Ref<UiGroup> group = GetComponent<UiGroup>()) {
            return group->SetAlpha(value.x);
        }
        // An ease such as `OutBack` overshoots, which could take the alpha past 0 or 1.
        return GetComponent<Graphic>()->SetAlpha(Clamp01(value.x));
    }
}

} // namespace engine
