#pragma once

#include "game/enemies/EnemyController.h"
#include "game/flow/GameManager.h"
#include "support/WorldTest.h"

/// An empty, loaded level with an unarmed player at the origin, for the game's own zombies and pieces. Play has not
/// started, and it takes `TotalEnemy` kills to win.
class ArenaTest : public WorldTest {
protected:
    using GameManager = Gravelhorn::Scripts::GameManager;
    using Zombie = engine::Ref<Gravelhorn::Scripts::EnemyController>;

    static constexpr int TotalEnemy = 20;

    ArenaTest();

    /// A sleeping zombie of a shipped kind that faces -z, or is turned from there by `yaw`.
    Zombie Place(std::string_view kind, engine::Vec3 position, float yaw = 0.0f);
    /// Hits it as the player's weapon would.
    void Shoot(Zombie zombie, float amount);
    void Kill(Zombie zombie) { Shoot(zombie, zombie->Health()); }
    float PlayerHealth() const;
    static GameManager& Game() { return *GameManager::GManager(); }

    engine::Object listener;
    std::vector<bool> results; ///< Each time that the level was declared won or lost.
};
