#include "engine/animation/Animator.h"
#include "engine/input/InputActionAsset.h"
#include "engine/objects/Scenes.h"
#include "support/WorldTest.h"

#include <regex>
#include <set>

using namespace engine;

namespace {

/// Every file of the game's, read as the game reads it.
class ShippedAssetsTest : public WorldTest {
protected:
    ShippedAssetsTest() : WorldTest(Shipped::Everything) {}

    static bool IsScene(const std::string& path) { return path.starts_with("Scenes/"); }
    /// The text of a JSON file; none for a picture or a sound.
    static std::optional<std::string> TextOf(const std::string& path) {
        try {
            return Assets::ReadFile(path + ".json");
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    /// Each clip that the file's animators play, also those written inside it.
    static std::vector<Ref<AnimationClip>> ClipsOf(Object& asset) {
        std::vector<Ref<AnimationClip>> clips;
        const auto add = [&](const AnimationController* controller) {
            if (controller != nullptr) {
                clips.insert(clips.end(), controller->Clips().begin(), controller->Clips().end());
            }
        };
        if (auto* object = dynamic_cast<SceneObject*>(&asset)) {
            for (const Ref<Animator>& animator : object->GetComponentsInChildren<Animator>(Inactive::Include)) {
                add(animator->Controller().Get());
            }
        }
        add(dynamic_cast<AnimationController*>(&asset));
        if (auto* clip = dynamic_cast<AnimationClip*>(&asset)) {
            clips.emplace_back(clip);
        }
        return clips;
    }

    /// The files that others extend. Some of them make sense only in place, such as the fields that several guns'
    /// shooting systems share; those are read where they are used.
    static std::set<std::string> ExtendedFiles() {
        const std::regex extends(R"re("\$extends"\s*:\s*"([^"$][^"]*)")re");
        std::set<std::string> paths;
        for (const std::string& path : Assets::List()) {
            const std::string text = TextOf(path).value_or("");
            for (auto match = std::sregex_iterator(text.begin(), text.end(), extends); match != std::sregex_iterator();
                 ++match) {
                paths.insert((*match)[1].str());
            }
        }
        return paths;
    }

    static std::set<std::string> DescribedMethods() {
        std::set<std::string> names;
        for (const TypeInfo* type : Types::All()) {
            for (const MethodInfo& method : type->methods) {
                names.insert(method.name);
            }
        }
        return names;
    }
};

} // namespace

// Loading reads every field, type, bound method and asset reference; a fault throws, naming the file and the line.
TEST_F(ShippedAssetsTest, EveryFileLoadsAndEveryClipEventNamesAMethod) {
    const std::set<std::string> methods = DescribedMethods();
    const std::set<std::string> parts = ExtendedFiles();
    int loaded = 0;
    for (const std::string& path : Assets::List()) {
        if (IsScene(path)) {
            continue;
        }
        SCOPED_TRACE(path);
        try {
            Object& asset = *Assets::Load<Object>(path);
            ++loaded;
            for (const Ref<AnimationClip>& clip : ClipsOf(asset)) {
                for (const ClipEvent& event : clip->Events()) {
                    EXPECT_TRUE(methods.contains(event.Method())) << "no class has a method " << event.Method();
                }
            }
        } catch (const std::exception& error) {
            // A part that finds what it serves among its ancestors, such as a crosshair below its gun, is read where
            // it is placed.
            const bool needsAPlace =
                std::string_view(error.what()).find(" up has a fitting ") != std::string_view::npos;
            if (!parts.contains(path) && !needsAPlace) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    EXPECT_GT(loaded, 500);
}

TEST_F(ShippedAssetsTest, EveryInputNameIsAnAction) {
    const auto input = Assets::Load<InputActionAsset>("Project/Input");
    const std::regex named(R"re("(inputPath|inputActionName|actionName)"\s*:\s*"([^"$][^"]*)")re");
    int names = 0;
    for (const std::string& path : Assets::List()) {
        const std::optional<std::string> text = TextOf(path);
        if (!text) {
            continue;
        }
        for (auto match = std::sregex_iterator(text->begin(), text->end(), named); match != std::sregex_iterator();
             ++match) {
            ++names;
            EXPECT_TRUE(input->FindAction((*match)[2].str()))
                << path << " names " << (*match)[2] << " in " << (*match)[1];
        }
    }
    EXPECT_GT(names, 5);
}

// Loading a scene places every part where it is used, and plays the animators and the game's first level.
TEST_F(ShippedAssetsTest, EverySceneRunsWithoutAnError) {
    // The loading scene fills its bar and then waits two seconds before the gameplay scene takes over.
    for (const char* scene : {"Loading", "Range"}) {
        SCOPED_TRACE(scene);
        Scenes::Load(scene);
        Run(5.0f);
    }
    // The game asks for an app-open advertisement at launch, and the stand-in never has one ready.
    EXPECT_TRUE(TakeError("App open ad is not ready yet."));
    for (const char* environment : {"Town", "Desert", "RailYard", "Night"}) {
        Scenes::Load(environment, LoadMode::Additive);
        Run(0.5f);
    }
}
