#include "characters/controllers/PlayerController.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class RemoteBodyTest : public WorldTest {
protected:
    RemoteBodyTest() : WorldTest(Shipped::Everything) {
        Spawn(R"({ "position": [0, -0.5, 0], "components": { "BoxCollider": { "size": [99, 1, 99] } } })");
    }

    float Yaw() const { return DeltaAngle(0, Find("Figure")->GetTransform().EulerAngles().y); }
};

TEST_F(RemoteBodyTest, AStandingBodyFollowsOnlyATurnBeyondItsTolerance) {
    for (const float duration : {0.3f, 0.0f}) {
        SCOPED_TRACE(duration);
        const auto player = Spawn(fmt::format(R"({{ "$extends": "Characters/Player",
            "components": {{ "FirstPersonCamera": {{ "enabled": false }} }},
            "children": [{{ "name": "Figure", "components": {{
                "Animator": {{ "controller": {{ "parameters": {{ "TurnAxis": "Int" }}, "states": {{ "Idle": {{}} }} }} }},
                "SystemModules.RemoteBody": {{ "controller": "@^", "angleTolerance": 45, "rotateDuration": {},
                                               "rotateCurve": [[0, 0], [1, 1]] }} }} }}] }})",
                                              duration));
        Run(0.2f);
        player->GetTransform().SetEulerAngles({0, 30, 0});
        Run(0.2f);
        EXPECT_NEAR(Yaw(), 0.0f, 0.01f);

        player->GetTransform().SetEulerAngles({0, 50, 0});
        int turningFrames = 0;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            turningFrames += std::abs(Get<Animator>("Figure")->GetInt("TurnAxis"));
        }
        EXPECT_EQ(turningFrames, 1);
        EXPECT_NEAR(Yaw(), 50.0f, 0.01f);
        Destroy(player);
        Step();
    }
}

} // namespace
