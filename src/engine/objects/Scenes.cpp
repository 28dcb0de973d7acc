/*
 * Carries out scene loads and unloads, either at once or from a queue that `Advance` works
 * through. Each queued request shares a `SceneOperation` with its caller, and progress,
 * permission, cancellation and outcome pass through it. Loads run at once only while the lifecycle
 * is idle; unloads are always queued. A load reads and copies its scene before it closes any
 * other, so a faulty file leaves the loaded scenes alone.
 */
#include "engine/objects/Scenes.h"

#include "engine/Engine.h"
#include "engine/objects/Lifecycle.h"
#include "engine/objects/ObjectBuilder.h"
#include "engine/objects/SceneQueue.h"

#include <algorithm>

namespace engine {
namespace {

std::string PathOf(std::string_view name) {
    return fmt::format("Scenes/{}", name);
}

/// A scene's file is read once, into a template whose children are the scene's roots.
SceneObject& TemplateOf(std::string_view name) {
    return *Assets::Load<SceneObject>(PathOf(name));
}

Scene* FindLoaded(std::string_view name) {
    auto& scenes = Service<Lifecycle>().LoadedScenes();
    const auto found = std::ranges::find(scenes, name, &Scene::name);
    // An empty name finds nothing even if a nameless scene is loaded, so such a scene cannot be
    // unloaded by name. Of two scenes with the same name, the earlier in the list is found.
    return found != scenes.end() && !name.empty() ? &*found : nullptr;
}

} // namespace

void SceneQueue::LoadNow(const std::string& name, LoadMode mode) {
    Copier copier;
    // Reading and copying come before any scene is closed, so an exception here changes nothing.
    std::unique_ptr<SceneObject> holder = ObjectBuilder::Copy(TemplateOf(name), copier);

    const Lifecycle::Busy busy;
    Lifecycle& lifecycle = Service<Lifecycle>();
    if (mode == LoadMode::Single) {
        // The active scene goes last: it is where the others' destroy hooks put what they make.
        for (std::size_t others = lifecycle.LoadedScenes().size() - 1; others > 0; --others) {
            // The search starts afresh on each pass, because closing a scene changes the list.
            // With three scenes loaded the loop runs twice, and the active one is closed after it.
            lifecycle.CloseScene(*std::ranges::find_if(
                lifecycle.LoadedScenes(), [&](const Scene& scene) { return &scene != &lifecycle.ActiveScene(); }));
        }
        lifecycle.CloseScene(lifecycle.ActiveScene());
    }
    lifecycle.OpenScene(name, std::move(holder), mode == LoadMode::Single);
}

std::shared_ptr<SceneOperation> SceneQueue::AddLoad(std::string_view name, LoadMode mode, bool inBackground) {
    const Request& request = requests.emplace_back(std::string(name), mode);
    // An immediate request has had its file read by `Scenes::Load`, so it starts at 0.9 and can
    // open on the next `Advance`. A background one starts at 0, spends one `Advance` on reading,
    // and opens on the following one at the earliest.
    request.operation->progress = inBackground ? 0.0f : SceneOperation::HeldProgress;
    return request.operation;
}

std::shared_ptr<SceneOperation> SceneQueue::AddUnload(std::string_view name) {
    return requests.emplace_back(std::string(name), std::nullopt).operation;
}

void SceneQueue::Advance() {
    // The count is fixed up front, so requests added by hooks during the loop wait for the next
    // call. Appending to a deque leaves references to its elements valid, which keeps `request`
    // usable meanwhile.
    for (std::size_t i = 0, count = requests.size(); i < count; ++i) {
        const Request& request = requests[i];
        SceneOperation& operation = *request.operation;
        try {
            // A cancelled request is skipped without raising its event and erased below. An
            // unfinished one stays queued without holding up those behind it.
            if (operation.done || !Work(request)) {
                continue;
            }
            operation.progress = 1.0f;
        } catch (const std::exception& error) {
            Log::Error("The scene '{}' could not be loaded: {}", request.name, error.what());
            operation.failed = true;
        }
        // Set before the event, so listeners already see the operation as done. Failed requests
        // come through here too.
        operation.done = true;
        Guarded(*this, [&] { operation.OnCompleted.Raise(); });
    }
    std::erase_if(requests, [](const Request& request) { return request.operation->done; });
}

bool SceneQueue::Work(const Request& request) {
    SceneOperation& operation = *request.operation;
    if (!request.mode) {
        // The scene may have gone since the request was made; the unload then counts as carried
        // out.
        if (Scene* scene = FindLoaded(request.name)) {
            Service<Lifecycle>().CloseScene(*scene);
        }
        return true;
    }
    if (operation.progress < SceneOperation::HeldProgress) {
        // The result is dropped on purpose: the call gets the file read now, so that `LoadNow`
        // finds the template ready in a later frame.
        TemplateOf(request.name);
        operation.progress = SceneOperation::HeldProgress;
        return false;
    }
    if (operation.activationAllowed) {
        LoadNow(request.name, *request.mode);
        return true;
    }
    return false;
}

bool Scenes::Exists(std::string_view name) {
    return Assets::Exists(PathOf(name));
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    if (Service<Lifecycle>().IsBusy()) {
        // Reading the template now lets a faulty scene throw to the caller, rather than only being
        // logged when the queue reaches it.
        TemplateOf(name);
        Service<SceneQueue>().AddLoad(name, mode, false);
    } else {
        SceneQueue::LoadNow(std::string(name), mode);
    }
}

std::shared_ptr<SceneOperation> Scenes::LoadInBackground(std::string_view name, LoadMode mode) {
    // Only existence is checked here. Faulty contents show up later, as a failed operation.
    if (!Exists(name)) {
        Log::Error("There is no scene '{}'", name);
        return nullptr;
    }
    return Service<SceneQueue>().AddLoad(name, mode, true);
}

std::shared_ptr<SceneOperation> Scenes::Unload(std::string_view name) {
    // A scene whose load is still queued is not loaded yet, so this gives null for it.
    return IsLoaded(name) ? Service<SceneQueue>().AddUnload(name) : nullptr;
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindLoaded(name) != nullptr;
}

std::vector<std::string> Scenes::LoadedNames() {
    std::vector<std::string> names;
    for (const Scene& scene : Service<Lifecycle>().LoadedScenes()) {
        if (!scene.name.empty()) {
            names.push_back(scene.name);
        }
    }
    return names;
}

const std::string& Scenes::ActiveName() {
    return Service<Lifecycle>().ActiveScene().name;
}

} // namespace engine
