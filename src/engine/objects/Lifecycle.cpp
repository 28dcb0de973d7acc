/*
 * Takes components through creation, enabling, starting, per-frame calls, disabling and
 * destruction as the state of their objects changes. A change first updates the active flags down
 * a subtree and stacks the affected components in `pending`; RunPendingHooks then creates and
 * syncs them. Sync queues newly enabled components for RunStarts, which enters them in the
 * per-frame lists. Destruction uses the same route: objects are marked dying, refreshed so that
 * their components are disabled, finished, and only then detached.
 */
#include "engine/objects/Lifecycle.h"

#include "engine/Engine.h"
#include "engine/base/Prefetch.h"
#include "engine/frame/Clock.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {

/// How often a teardown goes round again for objects that its own hooks have made.
constexpr int MaxTeardownRounds = 16;

} // namespace

Lifecycle::Busy::Busy() {
    // A count rather than a flag, because these scopes nest: RunPendingHooks holds one while Sync
    // opens another.
    ++Service<Lifecycle>().busyDepth;
}

Lifecycle::Busy::~Busy() {
    --Service<Lifecycle>().busyDepth;
}

// Scenes

void Lifecycle::OpenScene(std::string name, std::unique_ptr<SceneObject> holder, bool makeActive) {
    Scene& scene = scenes.emplace_back(std::move(name));
    if (makeActive) {
        std::erase_if(scenes, [&](const Scene& other) { return other.name.empty() && other.roots.empty(); });
        activeScene = &scene;
    }
    // All roots are added and flagged before any hook runs, so a hook in the first root already
    // finds the last one in the scene.
    const std::size_t first = pending.size();
    for (std::unique_ptr<SceneObject>& root : std::exchange(holder->children, {})) {
        UpdateActiveFlags(AddRoot(std::move(root), scene));
    }
    RunPendingHooks(first);
    RunStarts();
}

void Lifecycle::CloseScene(Scene& scene) {
    DestroyRoots(scene);
    // `activeScene` must always point at a scene, so an unnamed empty one takes over before the
    // old one is removed.
    if (&scene == activeScene) {
        activeScene = &scenes.emplace_front();
    }
    // Compares addresses, since two scenes may bear the same name.
    scenes.remove_if([&](const Scene& each) { return &each == &scene; });
}

// Runs no hooks. OpenScene and Place update the active flags afterwards, once the object is where
// it belongs.
SceneObject& Lifecycle::AddRoot(std::unique_ptr<SceneObject> object, Scene& scene) {
    object->scene = &scene;
    object->transform->parent = nullptr;
    object->transform->Invalidate();
    return *scene.roots.emplace_back(std::move(object));
}

SceneObject& Lifecycle::Add(std::unique_ptr<SceneObject> object, Transform* parent) {
    return parent != nullptr ? parent->GetObject().Adopt(std::move(object)) : AddRoot(std::move(object), *activeScene);
}

// Visits the loaded scenes first and the kept one last. The loops hold iterators into the root
// vectors, so `visit` must not add or remove roots.
void Lifecycle::ForEachObject(Inactive inactive, const std::function<void(SceneObject&)>& visit) {
    auto walk = [&](const Scene& scene) {
        for (const auto& root : scene.roots) {
            if (inactive == Inactive::Include || root->activeInHierarchy) {
                root->Walk(inactive, visit);
            }
        }
    };
    for (const Scene& scene : scenes) {
        walk(scene);
    }
    walk(keptScene);
}

// Activation

void Lifecycle::Refresh(SceneObject& object) {
    const std::size_t first = pending.size();
    UpdateActiveFlags(object);
    RunPendingHooks(first);
}

void Lifecycle::RefreshComponents(SceneObject& object) {
    const std::size_t first = pending.size();
    for (const auto& component : object.components) {
        if (component->stage == Component::Stage::Dormant) {
            pending.push_back(component.get());
        }
    }
    RunPendingHooks(first);
}

void Lifecycle::UpdateActiveFlags(SceneObject& object) {
    const Transform* parent = object.transform->parent;
    // A root is active only if it belongs to a scene, which keeps a hierarchy still being built
    // inactive and its components dormant.
    const bool active = object.activeSelf && !object.dying &&
                        (parent != nullptr ? parent->GetObject().activeInHierarchy : object.scene != nullptr);
    // A child's flag depends on its own state and its parent's, so when this one stays the same
    // the subtree needs no walk.
    if (std::exchange(object.activeInHierarchy, active) == active) {
        return;
    }
    if (!active) {
        Service<RoutineScheduler>().StopAll(object);
    }
    for (const auto& component : object.components) {
        pending.push_back(component.get());
    }
    for (const auto& child : object.children) {
        UpdateActiveFlags(*child);
    }
}

void Lifecycle::RunPendingHooks(std::size_t first) {
    const Busy busy;
    // A hook may start a nested pass, which pushes its entries above `end` and cuts the stack back
    // to where it began. With three entries here, a nested pass gets `first` = 3 and ends with a
    // resize to 3, leaving these in place. Indices are used because the vector may move as it
    // grows.
    const std::size_t end = pending.size();
    for (std::size_t i = first; i < end; ++i) {
        Create(*pending[i]);
    }
    // A second loop, so that each OnCreate due in this batch has run before the batch's first
    // OnEnable.
    for (std::size_t i = first; i < end; ++i) {
        Sync(*pending[i]);
    }
    pending.resize(first);
}

void Lifecycle::Create(Component& component) {
    if (component.stage == Component::Stage::Dormant && component.object->activeInHierarchy) {
        // While OnCreate runs, this stage stops a nested pass from creating the component again,
        // and from enabling it early, because Sync asks for Created.
        component.stage = Component::Stage::Creating;
        Guarded(component, [&] { component.OnCreate(); });
        component.stage = Component::Stage::Created;
    }
}

void Lifecycle::Sync(Component& component) {
    const bool shouldRun = component.stage == Component::Stage::Created && component.enabled && !component.dying &&
                           component.object->activeInHierarchy;
    // The flag changes before the hook is called, so a nested Sync from inside that hook compares
    // against the new state and does not repeat the call.
    if (std::exchange(component.running, shouldRun) == shouldRun) {
        return;
    }
    const Busy busy;
    if (!shouldRun) {
        Delist(component);
        Guarded(component, [&] { component.OnDisable(); });
        return;
    }
    // A component that has started before returns to the frame lists at once. A new one waits for
    // RunStarts, so that its OnStart comes before its first per-frame hook.
    if (component.started) {
        Enlist(component);
    } else if (&component != component.object->transform) {
        unstarted.emplace_back(&component);
    }
    // Comes last, so that an OnEnable which disables its own component finds the list entries in
    // place to be removed.
    Guarded(component, [&] { component.OnEnable(); });
}

void Lifecycle::NotifyLayerChanged(SceneObject& object) {
    const Busy busy;
    // By index with the size read anew, because a hook may attach components and move the vector.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        if (Component& component = *object.components[i]; component.running) {
            Guarded(component, [&] { component.OnLayerChanged(); });
        }
    }
}

// Per-frame hooks

void Lifecycle::Enlist(Component& component) {
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        if ((component.ownType->frameHooks & 1u << hook) != 0) {
            // The slot remembers the position in the list, so that Delist needs no search: the
            // third component to be listed gets 2.
            component.hookSlots[hook] = static_cast<int>(hookLists[hook].components.size());
            hookLists[hook].components.push_back(&component);
        }
    }
}

void Lifecycle::Delist(Component& component) {
    for (int hook = 0; hook < Component::HookCount; ++hook) {
        // A slot of -1 means not listed, which is also the case for a component disabled before
        // its start. The entry is blanked rather than erased, since RunHooks may be walking the
        // list and other slots hold positions in it.
        if (const int slot = std::exchange(component.hookSlots[hook], -1); slot >= 0) {
            hookLists[hook].components[slot] = nullptr;
            hookLists[hook].hasHoles = true;
        }
    }
}

void Lifecycle::RunStarts() {
    const Busy busy;
    // The size is read anew each time, so components enabled by an OnStart are started in this
    // same run.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        // A component disabled and enabled again before its start is queued twice; the `started`
        // flag makes the second entry do nothing. It is set before the hook, so that switching off
        // and on inside OnStart lists the component again instead of queueing it.
        if (component != nullptr && component->running && !std::exchange(component->started, true)) {
            Enlist(*component);
            Guarded(*component, [&] { component->OnStart(); });
        }
    }
    unstarted.clear();
}

template <Component::Hook Kind, void (Component::*Hook)()>
void Lifecycle::RunHooks() {
    RunStarts();
    std::vector<Component*>& components = hookLists[Kind].components;
    // Holes are closed only here, before the walk begins, and the slots are renumbered to match:
    // [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    if (std::exchange(hookLists[Kind].hasHoles, false)) {
        std::erase(components, nullptr);
        for (std::size_t i = 0; i < components.size(); ++i) {
            components[i]->hookSlots[Kind] = static_cast<int>(i);
        }
    }
    // The components lie apart in memory: asking for the next ones early hides most of the wait for them.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (i + PrefetchDistance < count) {
            Prefetch(components[i + PrefetchDistance]);
        }
        // The slot may have been blanked by a hook earlier in this walk. Components listed during
        // the walk lie beyond `count` and wait for the next one.
        if (Component* component = components[i]) {
            Guarded(*component, [&] { (component->*Hook)(); });
        }
    }
}

void Lifecycle::RunPhysicsStepHooks() {
    RunHooks<Component::PhysicsStepHook, &Component::OnPhysicsStep>();
}

void Lifecycle::RunUpdates() {
    RunHooks<Component::UpdateHook, &Component::OnUpdate>();
}

void Lifecycle::RunLateUpdates() {
    RunHooks<Component::LateUpdateHook, &Component::OnLateUpdate>();
}

template <class Hook>
void Lifecycle::NotifyAll(Hook hook) {
    const Busy busy;
    for (const Ref<Component>& component : FindComponents<Component>(Inactive::Include)) {
        // Components that have had no OnCreate are passed over. Disabled ones and those on
        // inactive objects do get the call, which is why NotifyPause tests the object itself.
        if (component->stage == Component::Stage::Created) {
            Guarded(*component, [&] { hook(*component); });
        }
    }
}

void Lifecycle::NotifyPause(bool paused) {
    NotifyAll([paused](Component& component) {
        if (component.object->activeInHierarchy) {
            component.OnApplicationPause(paused);
        }
    });
}

// Destruction

void Lifecycle::ScheduleDestruction(Ref<Object> target, float delay) {
    // Without a positive delay the time is 0.0, so the next RunDestruction takes the target.
    doomed.push_back({target, delay > 0.0f ? Clock::Deadline(Time::PreciseNow(), delay) : 0.0});
}

void Lifecycle::RunDestruction() {
    // By index, because a destroy hook may doom more objects, which then go in this frame too.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Copied, because a hook run below may add to `doomed` and move its entries.
        const auto [target, time] = doomed[i];
        if (time > Time::PreciseNow()) {
            continue;
        }
        if (const Ref<SceneObject> object = target.As<SceneObject>()) {
            DestroyObjects({object});
        } else if (const Ref<Component> component = target.As<Component>()) {
            DestroyComponent(*component);
        }
    }
    // Entries go by whether their target still exists, not by their time. That also clears
    // duplicates, and delayed entries whose target went with something else.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::Finish(Component& component) {
    const Busy busy;
    // Must precede Sync, which then disables the component and cannot enable it again.
    component.dying = true;
    Sync(component);
    // OnDestroy is owed only to a component that had its OnCreate. The stage changes first, so the
    // hook cannot fall due twice.
    if (std::exchange(component.stage, Component::Stage::Destroyed) == Component::Stage::Created) {
        Guarded(component, [&] { component.OnDestroy(); });
    }
    component.StopAllRoutines();
}

void Lifecycle::DestroyComponent(Component& component) {
    Finish(component);
    auto& components = component.object->components;
    // Looked up after Finish, whose hooks may have attached components and moved the vector.
    const auto slot = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> freed = std::move(*slot);
    components.erase(slot);
}

void Lifecycle::DestroyObjects(const std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        object->dying = true;
        Refresh(*object);
    }

    // A destroy hook may move objects into the doomed subtree, or rescue them from it.
    for (bool finishedAny = true; std::exchange(finishedAny, false);) {
        for (const Ref<SceneObject>& object : objects) {
            for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(Inactive::Include)) {
                // The list was gathered before the hooks ran, so each component is tested again
                // for still being in the subtree. The rounds end with one that finishes nothing.
                if (!component->dying && component->GetTransform().IsChildOf(object->GetTransform())) {
                    Finish(*component);
                    finishedAny = true;
                }
            }
        }
    }

    // An object that has already gone along with another in the list tests as null and is skipped.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (*object) {
            (*object)->Detach();
        }
    }
}

void Lifecycle::DestroyRoots(Scene& scene) {
    for (int round = 0; !scene.roots.empty(); ++round) {
        std::vector<Ref<SceneObject>> roots;
        for (const auto& root : scene.roots) {
            roots.emplace_back(root.get());
        }
        // Rounds 0 to 15 each destroy the roots present at their start; if any are left after
        // those sixteen, this throws.
        if (round == MaxTeardownRounds) {
            throw std::logic_error(fmt::format("'{}' keeps making objects as it is destroyed", roots[0]->Path()));
        }
        DestroyObjects(roots);
    }
}

void Lifecycle::Quit() {
    // Every quit hook runs before the first object is destroyed, so the hooks still find the
    // others in place.
    NotifyAll([](Component& component) { component.OnQuit(); });
    // Kept objects go last, since scenes lean on them; their hooks may in turn leave something in a scene.
    for (int round = 0; round < MaxTeardownRounds && LiveObjectCount() > 0; ++round) {
        for (Scene& scene : scenes) {
            DestroyRoots(scene);
        }
        DestroyRoots(keptScene);
    }
}

} // namespace engine
