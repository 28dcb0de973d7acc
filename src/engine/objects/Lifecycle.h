#pragma once

#include "engine/objects/SceneObject.h"

#include <list>

namespace engine {

/// A loaded scene's objects.
struct Scene {
    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

/// Owns the live objects and calls their components' hooks. Game code never uses it directly.
///
/// Hooks can do anything, so each pass works on a snapshot and asks again, for each component, what is due now.
/// Memory is freed only between hooks, which keeps the snapshots' pointers good.
class Lifecycle {
public:
    /// Marks a stretch in which game code may be on the stack, so that nothing can be freed.
    class Busy {
    public:
        Busy();
        ~Busy();
    };

    bool IsBusy() const { return busyDepth > 0; }

    Scene& ActiveScene() { return *activeScene; }
    Scene& KeptScene() { return keptScene; }
    std::list<Scene>& LoadedScenes() { return scenes; }
    /// Makes the children of `holder` a new scene, and runs their creations, enables and starts.
    void OpenScene(std::string name, std::unique_ptr<SceneObject> holder, bool makeActive);
    /// Destroys a scene's objects at once, and forgets the scene.
    void CloseScene(Scene& scene);
    SceneObject& AddRoot(std::unique_ptr<SceneObject> object, Scene& scene);
    SceneObject& Add(std::unique_ptr<SceneObject> object, Transform* parent);
    void ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit);

    /// Brings a subtree in line with its active flags, running the hooks that fall due.
    void Refresh(SceneObject& object);
    /// Runs the hooks that have fallen due for any of this one object's components.
    void RefreshComponents(SceneObject& object);
    void Sync(Component& component);
    void NotifyLayerChanged(SceneObject& object);

    void RunStarts();
    void RunPhysicsStepHooks();
    void RunUpdates();
    void RunLateUpdates();
    void NotifyPause(bool paused);

    void ScheduleDestruction(Ref<Object> target, float delay);
    void RunDestruction();
    /// Runs the quit hooks and destroys everything.
    void Quit();

private:
    /// The running components that override one per-frame hook, in order of enabling. Removal leaves a hole.
    struct HookList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };

    struct Doomed {
        Ref<Object> target;
        double time = 0.0;
    };

    void UpdateActiveFlags(SceneObject& object);
    void RunPendingHooks(std::size_t first);
    void Create(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    template <Component::Hook Kind, void (Component::*Hook)()>
    void RunHooks();
    template <class Hook>
    void NotifyAll(Hook hook);

    void Finish(Component& component);
    void DestroyComponent(Component& component);
    void DestroyObjects(const std::vector<Ref<SceneObject>>& objects);
    void DestroyRoots(Scene& scene);

    Scene keptScene;
    std::list<Scene> scenes{1};
    Scene* activeScene = &scenes.front();
    std::vector<Component*> pending; ///< A stack of snapshots, one for each pass under way.
    std::vector<Ref<Component>> unstarted;
    std::array<HookList, Component::HookCount> hookLists;
    std::vector<Doomed> doomed;
    int busyDepth = 0;
};

} // namespace engine
