// Lines typed into the console: each line of the input is typed and entered, and a tab in it asks for completion.
// Whatever a line says, the console answers it or reports an error in its own window; the game's log gets no error.

#include "core/CoreTypes.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/input/InputFeed.h"
#include "engine/objects/Objects.h"
#include "support/FuzzWorld.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static FuzzWorld& fuzz = []() -> FuzzWorld& {
        TarnwickFPSRuntime::CoreModules::RegisterCoreTypes();
        static FuzzWorld world;
        world.WriteAsset("Console.json", R"({ "components": { "Console": { "crossfade": false } } })");
        return world;
    }();
    fuzz.Restart();
    static const Object listener;
    Log::OnMessage.Add(&listener, [](LogLevel level, const std::string& text) {
        if (level >= LogLevel::Error) {
            std::fprintf(stderr, "The game logged an error: %s\n", text.c_str());
            std::abort();
        }
    });
    Instantiate(Assets::Load<SceneObject>("Console"));
    fuzz.Step();
    InputFeed::Type("`");
    InputFeed::Tap(Key::Backquote);
    fuzz.Step();

    std::string_view text = TextOf(data, size);
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\t\n"), text.size());
        InputFeed::Type(text.substr(0, end));
        InputFeed::Tap(end < text.size() && text[end] == '\t' ? Key::Tab : Key::Enter);
        fuzz.Step();
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
