#pragma once

#include "engine/Engine.h"

namespace engine {

/// Reuses the instances of templates. One that is handed out again is enabled again, in its template's local pose
/// unless placed otherwise; its components' fields are as it left them.
class ObjectPool {
public:
    /// Like `Instantiate`, but takes a resting instance if there is one. The result is active and already in place
    /// when its enable hooks run.
    static Ref<SceneObject> Spawn(Ref<SceneObject> source, const Placement& placement = {});
    /// Spawns the component's whole object and returns its first component of that class.
    template <std::derived_from<Component> T>
    static Ref<T> Spawn(Ref<T> source, const Placement& placement = {}) {
        return Spawn(Ref<SceneObject>(source->GetObject()), placement)->template GetComponent<T>();
    }

    /// Deactivates an instance and keeps it for reuse, at once or after `delay` scaled seconds. An object that never
    /// came from the pool is deactivated and destroyed. Asking twice, or for nothing, is harmless, and a delay never
    /// reaches into the instance's next use.
    static void Despawn(Ref<SceneObject> instance, float delay = 0.0f);

    /// How many instances of `source` are resting.
    static int RestingCount(Ref<SceneObject> source);
};

} // namespace engine
