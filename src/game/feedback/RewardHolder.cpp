/*
 * Shows experience gains as pooled texts that fly up and fade. RewardInfoSpawner answers the spawn
 * event: it takes a popup from the pool, puts it on the floating canvas, then gives it its path
 * and its text. From there the popup runs itself in OnUpdate until the end of the fade calls
 * DestroyMe, which hands it back and clears its state. A level load sends it back early.
 */
#include "game/feedback/RewardHolder.h"

#include "engine/pooling/ObjectPool.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

namespace {

/// Metres.
constexpr std::array xOffset{0.0f, -3.0f, 3.0f, 0.0f, -2.0f, 2.0f};

} // namespace

void RewardHolder::Describe(TypeBuilder<RewardHolder>& type) {
    type.Field("text", &RewardHolder::text)
        .Field("duration", &RewardHolder::duration)
        .Field("fadeDuration", &RewardHolder::fadeDuration)
        .Field("positionCurve", &RewardHolder::positionCurve)
        .Field("fadeCurve", &RewardHolder::fadeCurve)
        .Method("DestroyMe", &RewardHolder::DestroyMe);
}

void RewardHolder::OnEnable() {
    Listen(&GameplayEvents::OnLevelLoaded, &RewardHolder::DestroyMe);
}

void RewardHolder::OnStart() {
    _mainCamera = Camera::Main();
}

void RewardHolder::SetPlacementPosition(Vec3 pp, Vec3 targetPos, Color clr) {
    // A popup can be placed before its OnStart has found the main camera; the game manager's then
    // stands in.
    const Camera& camera = _mainCamera ? *_mainCamera : *GameManager::GManager()->GetCamera();
    const Vec3 flight(xOffset[(*ind)++ % xOffset.size()], Random().Range(2, 4), 0.0f);
    text->SetColor(clr);
    // Both ends are fixed on the screen here, so later camera movement does not bend the flight.
    _startPos = camera.WorldToScreen(pp);
    _endPos = camera.WorldToScreen(targetPos + flight);
    GetTransform().SetPosition(_startPos);
    age = _timePassed = 0.0f;
    _canLerp = _canFade = true;
}

void RewardHolder::SetText(const std::string& value) {
    text->SetText("xp " + value);
}

void RewardHolder::OnUpdate() {
    age += Time::Delta();
    if (_canLerp) {
        Move();
    }
    if (_canFade) {
        Fade();
    }
}

void RewardHolder::Move() {
    GetTransform().SetPosition(Lerp(_startPos, _endPos, positionCurve.Evaluate(Utilities::Share(age, duration))));
    _timePassed += Time::Delta();
    _canLerp = _timePassed <= duration;
}

void RewardHolder::Fade() {
    text->SetAlpha(Lerp(1.0f, 0.0f, fadeCurve.Evaluate(Utilities::Share(age, fadeDuration))));
    // With the default times and 60 frames a second, Move and Fade together add about 0.033 s a
    // frame, so this passes 0.15 in the fifth frame, when `age` is about 0.083 s.
    _timePassed += Time::Delta();
    if (_timePassed >= fadeDuration) {
        DestroyMe();
    }
}

void RewardHolder::DestroyMe() {
    ObjectPool::Despawn(GetObject());
    Reset();
}

void RewardHolder::Reset() {
    text->SetAlpha(1.0f);
    _timePassed = 0.0f;
    _canLerp = _canFade = false;
}

void RewardInfoSpawner::Describe(TypeBuilder<RewardInfoSpawner>& type) {
    type.Field("rewardHolderPrefab", &RewardInfoSpawner::rewardHolderPrefab);
}

void RewardInfoSpawner::OnEnable() {
    Listen(&GameplayEvents::OnRewardHolderSpawn, &RewardInfoSpawner::InstantiateRewardHolder);
}

void RewardInfoSpawner::InstantiateRewardHolder(int reward, Ref<Transform> t, Ref<Transform> /*target*/, Color clr) {
    RewardHolder& popup = *ObjectPool::Spawn(rewardHolderPrefab);
    GameManager::Hub().MakeFloatingCanvasChild(popup.GetObject());
    // Start and target are the same point, so the offset added in SetPlacementPosition makes up
    // the whole flight.
    popup.SetPlacementPosition(t->Position(), t->Position(), clr);
    popup.SetText(std::to_string(reward));
}

} // namespace Gravelhorn::Scripts
