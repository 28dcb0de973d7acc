/*
 * Keeps the readouts on the screen up to date. The level label and the progress bar are fed by hub
 * events, the distance is polled in the late update, and the frame rate comes from an endless
 * routine. For the bar, an event only stores a target, and `OnUpdate` moves the fill towards it.
 */
#include "game/panels/Readouts.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/Utilities.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void LevelInfo::Describe(TypeBuilder<LevelInfo>& type) {
    type.Field("currentLevelTxt", &LevelInfo::currentLevelTxt).Method("InIt", &LevelInfo::InIt);
}

void LevelInfo::OnEnable() {
    Listen(&GameplayEvents::OnUpdateLevelInfo, &LevelInfo::UpdateLevelInfo);
}

void LevelInfo::UpdateLevelInfo(int level) {
    // `std::exchange` stores the new level and returns the old one, so a repeated number leaves
    // the text alone. The empty optional differs from every number, so the first event is always
    // written.
    if (std::exchange(_currentLevel, level) != level) {
        currentLevelTxt->SetText(fmt::format("Level-{}", level));
    }
}

void LevelInfo::InIt() {
    if (!currentLevelTxt) {
        currentLevelTxt = GetComponent<Text>();
    }
}

void LevelProgression::Describe(TypeBuilder<LevelProgression>& type) {
    type.Field("fillImg", &LevelProgression::fillImg)
        .Field("fillSpeed", &LevelProgression::fillSpeed)
        .Field("curve", &LevelProgression::curve);
}

void LevelProgression::OnEnable() {
    Listen(&GameplayEvents::OnResetGameManager, &LevelProgression::Reset);
    Listen(&GameplayEvents::OnSetProgressionValue, &LevelProgression::SetProgressionValue);
}

void LevelProgression::Reset() {
    // Target and fill are both zeroed, so the bar drops at once instead of easing back.
    _currentValue = 0.0f;
    fillImg->SetFillAmount(0.0f);
}

void LevelProgression::OnUpdate() {
    constexpr float CloseEnough = 0.001f;
    const float fill = fillImg->FillAmount();
    if (std::abs(fill - _currentValue) > CloseEnough) {
        // Each step covers a share of the remaining gap, so the bar slows as it nears the target.
        // With the default speed and curve, a frame of 0.02 seconds closes a tenth: a gap of 0.5
        // shrinks by 0.05.
        fillImg->SetFillAmount(Lerp(fill, _currentValue, curve.Evaluate(fillSpeed * Time::Delta())));
    }
}

void CalculateDistance::Describe(TypeBuilder<CalculateDistance>& type) {
    type.Field("distanceText", &CalculateDistance::distanceText);
}

void CalculateDistance::OnLateUpdate() {
    if (const std::optional<Vec3> destination = PlayerEvents::GetDestinationPosition()) {
        // Only the z axis counts. A destination at 120 and a player at 97.5 give 22, as the
        // fraction is cut off.
        distanceText->SetNumber(TruncateToInt(std::abs(destination->z - Utilities::PlayerTransform()->Position().z)));
    }
}

void FpsCounter::Describe(TypeBuilder<FpsCounter>& type) {
    type.Field("text", &FpsCounter::text).Field("Frequency", &FpsCounter::Frequency);
}

void FpsCounter::OnStart() {
    Screen::SetTargetFrameRate(300);
    StartRoutine(Count());
}

Routine FpsCounter::Count() {
    while (true) {
        const std::int64_t firstFrame = Time::FrameCount();
        const double start = Time::PreciseUnscaledNow();
        co_yield WaitSeconds{1.0f};
        const auto frames = static_cast<double>(Time::FrameCount() - firstFrame);
        // Divides by the time measured, since the wait ends on a frame and can overrun: 61 frames
        // in 1.02 seconds give 60.
        _fps = fmt::format("FPS: {}", std::lround(frames / (Time::PreciseUnscaledNow() - start)));
        text->SetText(_fps);
    }
}

} // namespace Gravelhorn::Scripts
