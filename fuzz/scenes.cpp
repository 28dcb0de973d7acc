// A scene's file: whatever it holds either loads, and then runs a frame, or is refused with a `DataError`.

#include "engine/objects/Scenes.h"

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "game/GameTypes.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static FuzzWorld& fuzz = []() -> FuzzWorld& {
        Gravelhorn::Scripts::RegisterGameTypes();
        static FuzzWorld world;
        // What a scene may extend or refer to, besides itself.
        world.WriteAsset("Fuzz/Crate.json", R"({
  "$params": { "size": 1, "lidMaterial": "Fuzz/Paint" },
  "components": { "BoxCollider": { "size": "$size" }, "RigidBody": { "mass": 2 } },
  "children": [ { "name": "Lid", "position": [0, 0.5, 0],
    "components": { "MeshRenderer": { "mesh": "Project/Cube", "material": "$lidMaterial" } },
    "children": [ { "name": "Handle" } ] } ]
})");
        world.WriteAsset("Fuzz/Stack.json",
                         R"({ "$extends": "Fuzz/Crate", "children": [ { "$extends": "Fuzz/Crate" } ] })");
        world.WriteAsset("Fuzz/Paint.json", R"({ "$type": "Material", "lit": false, "color": "#80ff40" })");
        return world;
    }();
    fuzz.WriteAsset("Scenes/Fuzzed.json", TextOf(data, size));
    fuzz.Restart();
    try {
        engine::Scenes::Load("Fuzzed");
    } catch (const engine::DataError& error) {
        engine::Log::Info("Refused: {}", error.what());
        return 0;
    }
    fuzz.Step();
    return 0;
}
