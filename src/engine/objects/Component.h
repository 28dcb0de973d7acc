#pragma once

#include "engine/base/Object.h"
#include "engine/routines/Routine.h"
#include "engine/types/TypeInfo.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

/// Whether a search among children also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A behaviour of a scene object. Subclasses override the hooks they need; an exception in one is logged, and the
/// frame goes on. Any hook may add, re-parent, deactivate or destroy objects, its own included.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object that carries this component. Not yet available in a constructor: use `OnCreate`.
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const;
    /// The object's name.
    const std::string& Name() const;
    std::string DebugName() const override;

    /// The component's own switch, stored as "enabled".
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    // The lookups of `SceneObject`, from this component's object. Defined in SceneObject.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;

    /// Runs a routine up to its first wait, and then from frame to frame. Deactivating or destroying the object ends
    /// it for good; disabling the component does not. On an inactive object it is refused with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a described method of this component after `seconds` of scaled time, even if it is inactive by then.
    void CallLater(std::string_view method, float seconds);
    void CancelCalls(std::string_view method);
    void CancelAllCalls();
    bool IsCallPending(std::string_view method) const;

    /// A bit for each per-frame hook that `T` overrides; the engine visits it for no others.
    template <class T>
    static constexpr unsigned OverriddenHooks() {
        using Inherited = void (Component::*)();
        const bool physicsStep = !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>; };
        const bool update = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
        const bool lateUpdate = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
        return physicsStep << PhysicsStepHook | update << UpdateHook | lateUpdate << LateUpdateHook;
    }

protected:
    /// Once, when the object first becomes active, even if disabled. Stored fields and siblings are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before the first per-frame hook.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran.
    virtual void OnDestroy() {}
    /// The run is about to end; disable and destroy follow.
    virtual void OnQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The object's layer has changed, while this component is active and enabled.
    virtual void OnLayerChanged() {}

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class SceneObject;

    enum Hook { PhysicsStepHook, UpdateHook, LateUpdateHook, HookCount };
    enum class Stage : std::uint8_t { Dormant, Creating, Created, Destroyed };

    SceneObject* object = nullptr;
    const TypeInfo* ownType = nullptr;
    std::string label; ///< Tells apart components of one class in data: "AudioSource#steps".
    std::array<int, HookCount> hookSlots{-1, -1, -1};
    Stage stage = Stage::Dormant;
    bool enabled = true;
    bool running = false;
    bool started = false;
    bool dying = false;
};

} // namespace engine
