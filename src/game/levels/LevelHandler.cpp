/*
 * Answers questions about a level's route and keeps the count behind the progress bar; a second
 * component switches the side walls. Both work through player events: a level load calls for
 * `Init` once the level's objects exist, and for the walls near its end. The stop-point methods
 * test `_currentTrigger` on each call, since it may be unset at any time.
 */
#include "game/levels/LevelHandler.h"

#include "engine/physics/Collider.h"
#include "game/flow/GameManager.h"
#include "game/flow/Utilities.h"
#include "game/levels/RouteTriggers.h"

namespace Gravelhorn::Scripts {

using namespace engine;

void LevelHandler::Describe(TypeBuilder<LevelHandler>& type) {
    type.Field("playerInitialTransform", &LevelHandler::playerInitialTransform)
        .Field("destination", &LevelHandler::destination)
        .Field("_currentTrigger", &LevelHandler::_currentTrigger)
        .Field("_totalSpots", &LevelHandler::_totalSpots);
}

void LevelHandler::OnEnable() {
    Listen(PlayerEvents::OnLevelHandlerInit, &LevelHandler::Init);
    Listen(PlayerEvents::OnGetPlayerInitialPosition, &LevelHandler::GetPlayerInitialPosition);
    Listen(PlayerEvents::OnGetDestinationPosition, &LevelHandler::GetDestination);
    Listen(PlayerEvents::OnHasNextLevelTrigger, &LevelHandler::HasNext);
    Listen(PlayerEvents::OnGetRemainingEnemies, &LevelHandler::GetRemainingEnemies);
    Listen(PlayerEvents::OnRemoveEnemy, &LevelHandler::RemoveEnemy);
    Listen(PlayerEvents::OnSetNextLevelTrigger, &LevelHandler::SetNextLevelTrigger);
}

void LevelHandler::OnDisable() {
    _currentTrigger = nullptr;
    // This override replaces the base method, so the base has to be called by hand.
    HubListener::OnDisable();
}

void LevelHandler::Init() {
    _currentTrigger = nullptr;
    _visitedSpots = 0;
    // Reported right after the count is cleared, so that the bar drops to 0 at once and shows
    // nothing of the level before.
    ReportProgress();
}

std::optional<Vec3> LevelHandler::GetDestination() {
    // Read anew at each call, so a destination that moves is answered with its present position.
    dPos = destination ? std::optional(destination->Position()) : std::nullopt;
    return dPos;
}

bool LevelHandler::HasNext() const {
    return _currentTrigger && _currentTrigger->HasNext();
}

int LevelHandler::GetRemainingEnemies() const {
    return _currentTrigger ? _currentTrigger->RemainingEnemies() : 0;
}

void LevelHandler::RemoveEnemy() {
    if (_currentTrigger) {
        _currentTrigger->RemoveEnemy();
        ++_visitedSpots;
        ReportProgress();
    }
}

void LevelHandler::SetNextLevelTrigger() {
    if (_currentTrigger) {
        // The result may be null; the other methods then answer as without a stop point.
        _currentTrigger = _currentTrigger->NextTrigger();
    }
}

void LevelHandler::ReportProgress() const {
    // 3 of 12 spots give 0.25. A total of 0 gives 0, and a count above the total gives more than
    // 1, as nothing here caps it.
    GameManager::Hub().SetProgressionValue(
        Utilities::Share(static_cast<float>(_visitedSpots), static_cast<float>(_totalSpots)));
}

void Walls::Describe(TypeBuilder<Walls>& type) {
    type.Field("colliders", &Walls::colliders)
        .Method("EnableWalls", &Walls::EnableWalls)
        .Method("DisableWalls", &Walls::DisableWalls);
}

void Walls::OnEnable() {
    Listen(PlayerEvents::OnEnableWalls, &Walls::EnableWalls);
    Listen(PlayerEvents::OnDisableWalls, &Walls::DisableWalls);
}

void Walls::Switch(bool on) {
    // Entries are used without a test, so the list must hold no unset collider.
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(on);
    }
}

} // namespace Gravelhorn::Scripts
