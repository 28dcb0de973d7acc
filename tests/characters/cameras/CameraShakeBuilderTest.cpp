/*
 * Checks when a shake builder plays its entries and in what order. The first entry only turns the
 * object and the last only shoves it, so Watch can tell from the pose which one is playing and
 * spell each second as a letter.
 */
#include "characters/cameras/CameraShakeBuilder.h"

#include "support/WorldTest.h"

using namespace engine;
using TarnwickFPSRuntime::SystemModules::CameraShakeBuilder;

namespace {

class CameraShakeBuilderTest : public WorldTest {
protected:
    // Must match the position in SpawnBuilder's JSON, as a shove is measured against it.
    static constexpr Vec3 Base{1, 2, 3};

    /// A builder whose first entry only turns it, and whose last only shoves it. Between them may be others.
    void SpawnBuilder(std::string_view fields, std::string_view between = "") {
        // Entries passed as "between" must end with a comma, because another one follows.
        const auto object = Spawn(fmt::format(R"({{ "position": [1, 2, 3], "components": {{ "CameraShakeBuilder": {{
            {}, "builds": [ {{ "algorithm": "Bounce", "delay": 1, "bounceSettings": {{}} }}, {}
                {{ "algorithm": "Kick", "delay": 1, "kickSettings": {{ "strength": {{ "eulerAngles": 0 }} }} }} ] }} }} }})",
                                              fields, between));
        builder = object->GetComponent<CameraShakeBuilder>();
    }

    /// For each of that many seconds: "t" if it turned, "s" if it was shoved, "-" if it lay still.
    std::string Watch(int seconds) {
        std::string seen;
        for (int second = 0; second < seconds; ++second) {
            char what = '-';
            for (int frame = 0; frame < 45; ++frame) {
                Step();
                const Transform& transform = builder->GetTransform();
                what = !Approximately(transform.Forward(), Axis::Forward) ? 't' : what;
                what = !Approximately(transform.Position(), Base) ? 's' : what;
            }
            // The last 15 frames of each second go unwatched, so an entry that starts slightly
            // early is not counted in the wrong second.
            Step(15);
            seen += what;
        }
        return seen;
    }

    Ref<CameraShakeBuilder> builder;
};

} // namespace

TEST_F(CameraShakeBuilderTest, PlaysOnceOnDemandAndWaitsOutAnEntryWithoutSettings) {
    SpawnBuilder(R"("playOnAwake": false, "loop": false)", R"({ "algorithm": "PerlinNoise", "delay": 1 },)");
    // Three entries make 0 to 2 the valid indices, so this call and the next do nothing.
    builder->AddShakeWithoutDelay(-1);
    builder->AddShakeWithoutDelay(3);
    EXPECT_EQ(Watch(1), "-");
    builder->Execute();
    EXPECT_EQ(Watch(5), "t-s--");
    builder->AddShakeWithoutDelay(2);
    EXPECT_EQ(Watch(2), "s-");
}

TEST_F(CameraShakeBuilderTest, LoopsInOrderOrAtRandomWithoutRepeats) {
    SpawnBuilder(R"("fetchType": "Sequental")");
    EXPECT_EQ(Watch(4), "tsts");
    SpawnBuilder(R"("fetchType": "Random")");
    // With two entries and no repeats, even a random order has to alternate.
    EXPECT_EQ(Watch(4), "stst");
}

TEST_F(CameraShakeBuilderTest, StrengthScalesTheBasePoseToo) {
    SpawnBuilder(R"("playOnAwake": false, "strengthMultiplier": 2)");
    Step();
    EXPECT_THAT(builder->GetTransform().Position(), IsNear(Base * 2.0f, 1e-5f));
}
