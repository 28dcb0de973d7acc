#pragma once

#include "characters/interaction/InteractiveObject.h"
#include "characters/pooling/PoolObject.h"

namespace TarnwickFPSRuntime::SystemModules {

/// A pickup: it gives its user something and leaves the world. One that has nothing to give stays.
class LootObject : public InteractiveObject {
public:
    enum class DisposeMode { Hide, Destroy, PushInPool };
    friend engine::EnumNames NamesOf(DisposeMode) { return "Hide Destroy PushInPool"; }

    // The message codes of pickups.
    static constexpr int NothingToOffer = 0;
    static constexpr int CanTake = 1;
    static constexpr int CanSwap = 2;

    static void Describe(engine::TypeBuilder<LootObject>& type);

    engine::Ref<PoolObject> GetPoolObject() const { return poolObject; }
    void SetPoolObject(engine::Ref<PoolObject> value) { poolObject = value; }

protected:
    bool Execute(Activator other) final;
    /// Hands the loot to components of `other` itself. True if that uses the pickup up.
    virtual bool OnLoot(Activator other) = 0;

private:
    void Dispose();

    DisposeMode disposeMode = DisposeMode::Destroy;
    engine::Ref<PoolObject> poolObject; ///< Must be set for `PushInPool`; without it the pickup is hidden.

    bool awaitsDestruction = false;
};

} // namespace TarnwickFPSRuntime::SystemModules
