/*
 * Builds a private world on a temporary folder, records its log, and steps it by hand. Assets are
 * written as files into the first asset root and then loaded by path, so that root has to stay at
 * the front of the list. The recorded messages outlive Restart, and the destructor turns each
 * unclaimed error into a test failure.
 */
#include "support/WorldTest.h"

#include "engine/objects/Scenes.h"

#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

WorldTest::WorldTest(Shipped shipped) {
    RegisterTypesUnderTest();
    Log::SetEcho(std::getenv("GRAVELHORN_TEST_LOG") != nullptr);

    const fs::path ownAssets = folder.Path() / "assets";
    fs::create_directories(ownAssets);
    // The Project folder is copied before its root is dropped from the list, because that root is
    // the source. Its other files are then out of sight until UseShippedAsset copies one in.
    if (shipped == Shipped::ProjectFolder) {
        fs::copy(options.assetRoots.front() / "Project", ownAssets / "Project", fs::copy_options::recursive);
        options.assetRoots.erase(options.assetRoots.begin());
    }
    options.assetRoots.insert(options.assetRoots.begin(), ownAssets);
    options.dataFolder = DataFolder();
    Restart();
}

WorldTest::~WorldTest() {
    // The world ends before the messages are read, so errors logged during its shutdown count too.
    world.reset();
    std::set<std::string> errors;
    for (const Message& message : messages) {
        if (message.unclaimedError && errors.insert(message.text).second) {
            ADD_FAILURE() << "Unexpected error in the log: " << message.text;
        }
    }
}

void WorldTest::Restart() {
    world.reset();
    // The listener is in place before the new world is built, so messages from its construction
    // are recorded.
    Log::OnMessage.Add(&listener, [this](LogLevel level, const std::string& text) {
        const std::lock_guard lock(logMutex);
        messages.push_back({text, level >= LogLevel::Error});
    });
    world.emplace(options);
}

void WorldTest::WriteAsset(std::string_view path, std::string_view text) {
    fs::path file = options.assetRoots.front() / path;
    if (!file.has_extension()) {
        file += ".json";
    }
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void WorldTest::UseShippedAsset(std::string_view path) {
    const std::string file = fmt::format("{}.json", path);
    const fs::path copy = options.assetRoots.front() / file;
    fs::create_directories(copy.parent_path());
    fs::copy_file(WorldOptions::ShippedAssetRoots().front() / file, copy, fs::copy_options::overwrite_existing);
}

void WorldTest::LoadScene(std::string_view objects) {
    // LoadScene and Spawn share this counter, so no document overwrites an earlier one.
    const std::string name = fmt::format("Test {}", ++documentCount);
    WriteAsset("Scenes/" + name, fmt::format(R"({{ "objects": {} }})", objects));
    Scenes::Load(name, LoadMode::Additive);
}

Ref<SceneObject> WorldTest::Spawn(std::string_view object) {
    const std::string path = fmt::format("Spawned {}", ++documentCount);
    WriteAsset(path, object);
    return Instantiate(Assets::Load<SceneObject>(path));
}

void WorldTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(frameTime);
    }
}

void WorldTest::Run(float seconds) {
    Step(RoundToInt(seconds / frameTime));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame and again after the last. A timeout of 10 s
    // at 1/60 s allows 600 frames.
    for (int frames = RoundToInt(timeout / frameTime); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

Ref<SceneObject> WorldTest::Find(std::string_view path) const {
    const Ref<SceneObject> found = FindObject(path, Inactive::Include);
    if (!found) {
        throw std::runtime_error(fmt::format("there is no object '{}'", path));
    }
    return found;
}

int WorldTest::LogCount(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(
        std::ranges::count_if(messages, [&](const Message& each) { return each.text.find(text) != text.npos; }));
}

bool WorldTest::TakeError(std::string_view text) {
    const std::lock_guard lock(logMutex);
    bool found = false;
    for (Message& message : messages) {
        if (message.text.find(text) != text.npos) {
            // The exchange yields the old flag, so plain messages and errors claimed earlier do
            // not count as found.
            found |= std::exchange(message.unclaimedError, false);
        }
    }
    return found;
}
