#pragma once

#include "game/flow/GameManager.h"
#include "support/WorldTest.h"

/// A whole game in miniature: a loading scene, a gameplay scene with a player and every panel, six levels on one short
/// route, and three empty environments. Advertisements are watched to their end unless a test says otherwise.
class GameFlowTest : public WorldTest {
protected:
    using GameManager = Gravelhorn::Scripts::GameManager;

    GameFlowTest();

    /// Goes through the loading scene, until the saved level waits to be played.
    void Launch();
    /// The same, with that level saved.
    void LaunchAt(int level);
    /// Waits for the loading panel to come, and to go.
    void AwaitLevel();
    /// Starts the play and kills the level's two zombies, then waits for the level-complete panel.
    void Win();
    void KillZombies();
    /// Takes the player's health, as a zombie's lethal blow does.
    void Lose();
    /// Clicks a button, which must be in view, and lets any advertisement run.
    void Click(std::string_view button);

    static GameManager& Game() { return *GameManager::GManager(); }
    bool IsShown(std::string_view path) const { return Find(path)->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const;
    engine::Transform& Player() const { return Find("Player")->GetTransform(); }
};
