#pragma once

#include "core/collections/SerializationStorage.h"
#include "engine/Engine.h"

#include <optional>

namespace TarnwickFPSRuntime::SystemModules {

class PoolManager;

class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void Push() = 0;
};

/// Lets a template's copies be reused: `PoolManager::CreateOrPop` hands one out, and `Push` takes it back.
class PoolObject : public engine::Component, public IPoolObject {
public:
    static void Describe(engine::TypeBuilder<PoolObject>& type);

    PoolObject();

    /// While the object is still active.
    engine::Event<> OnBeforePushCallback;
    /// Once it is parked, or marked for destruction because its container is full.
    engine::Event<> OnAfterPushCallback;

    /// Returns the object to the pool. Does nothing if it is there already.
    void Push() final;

    /// Names its container. Copies inherit it, and templates with the same id share one container.
    const std::string& GetPoolObjectID() const { return poolObjectID; }
    void SetPoolObjectID(std::string value) { poolObjectID = std::move(value); }
    /// Replaces the id with a random one of that length.
    void GenerateGUID(int length);

protected:
    /// An override calls this first.
    void OnCreate() override;
    /// Pushes after that many scaled seconds. `AutoPush` does the same from data.
    virtual engine::Routine DelayedPush(float time);
    // Each runs before the event of the same name.
    virtual void OnBeforePush() {}
    virtual void OnAfterPush() {}

private:
    bool IsParked();

    std::string poolObjectID; ///< Seven random hexadecimal digits unless data sets it.

    engine::Ref<PoolManager> poolManager;
};

/// A list of templates, which may be absent.
using PoolObjectStorage = CoreModules::SerializationStorage<std::optional<std::vector<engine::Ref<PoolObject>>>>;

} // namespace TarnwickFPSRuntime::SystemModules
