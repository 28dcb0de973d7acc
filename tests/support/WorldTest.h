#pragma once

#include "engine/Engine.h"
#include "engine/frame/World.h"
#include "engine/storage/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

/// Each test program defines this: it registers the types of the layer under test and those below it.
void RegisterTypesUnderTest();

/// A fresh world for each test, with its own asset and data folders. A test that logs an error which it has not
/// claimed with `TakeError` fails. Set GRAVELHORN_TEST_LOG in the environment to see the log.
class WorldTest : public testing::Test {
protected:
    /// Which of the game's own assets the world sees. Files written by the test always come first.
    enum class Shipped { ProjectFolder, Everything };

    explicit WorldTest(Shipped shipped = Shipped::ProjectFolder);
    ~WorldTest() override;

    /// Puts a file into the asset folder. Without an extension it gets ".json".
    void WriteAsset(std::string_view path, std::string_view text);
    /// Lets the world see one of the game's own JSON files, such as "Characters/Player".
    void UseShippedAsset(std::string_view path);
    /// Loads a scene from a JSON list of objects, beside whatever is there already.
    void LoadScene(std::string_view objects);
    /// Instantiates one object written in JSON, as a template would be.
    engine::Ref<engine::SceneObject> Spawn(std::string_view object);
    /// Ends the run and starts another on the same folders, as if the game had been quit and launched again.
    void Restart();

    /// Runs whole frames of `frameTime` each.
    void Step(int frames = 1);
    /// Runs as many frames as make up that many seconds of game time.
    void Run(float seconds);
    /// Runs frames until `condition` holds; false if it still does not after `timeout` seconds of frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeout = 10.0f);

    /// The object, active or not, whose path ends with `path`. Throws if there is none.
    engine::Ref<engine::SceneObject> Find(std::string_view path) const;
    /// That object's component. Throws if there is none.
    template <class T>
    engine::Ref<T> Get(std::string_view path) const {
        return &*Find(path)->GetComponent<T>();
    }

    /// How many messages of any level have contained `text`.
    int LogCount(std::string_view text) const;
    /// Claims every logged error that contains `text`; false if there was none.
    [[nodiscard]] bool TakeError(std::string_view text);

    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    engine::World& GetWorld() { return *world; }

    float frameTime = 1.0f / 60.0f;

private:
    struct Message {
        std::string text;
        bool unclaimedError = false;
    };

    engine::TemporaryFolder folder;
    engine::WorldOptions options;
    engine::Object listener;
    mutable std::mutex logMutex;
    std::vector<Message> messages;
    std::optional<engine::World> world;
    int documentCount = 0;
};

/// `EXPECT_THAT(position, IsNear(Vec3(0, 1, 0), 0.01f))`
MATCHER_P2(IsNear, expected, tolerance, "") {
    return engine::Distance(arg, expected) <= tolerance;
}

namespace glm {
template <int N>
void PrintTo(const vec<N, float>& value, std::ostream* out) {
    for (int i = 0; i < N; ++i) {
        *out << (i == 0 ? "(" : ", ") << value[i];
    }
    *out << ')';
}
} // namespace glm
