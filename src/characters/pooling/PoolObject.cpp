/*
 * Gives an object its pool id and the way back to its container. `Push` raises the events around
 * the manager's own `Push`, which looks the container up by that id. The manager is fetched on
 * creation and again on a later push if there was none.
 */
#include "characters/pooling/PoolObject.h"

#include "characters/pooling/PoolManager.h"
#include "core/utilities/TarnwickExtension.h"

using namespace engine;

namespace TarnwickFPSRuntime::SystemModules {

namespace {

constexpr int DefaultIdLength = 7;

} // namespace

void PoolObject::Describe(TypeBuilder<PoolObject>& type) {
    type.Field("poolObjectID", &PoolObject::poolObjectID)
        .Method("Push", &PoolObject::Push)
        .Event("OnBeforePushCallback", &PoolObject::OnBeforePushCallback)
        .Event("OnAfterPushCallback", &PoolObject::OnAfterPushCallback);
}

PoolObject::PoolObject() {
    GenerateGUID(DefaultIdLength);
}

void PoolObject::GenerateGUID(int length) {
    poolObjectID = CoreModules::TarnwickExtension::GenerateID(length);
}

void PoolObject::OnCreate() {
    poolManager = PoolManager::GetRuntimeInstance();
}

void PoolObject::Push() {
    if (!poolManager) {
        poolManager = PoolManager::GetRuntimeInstance();
    }
    // The order matters, since `IsParked` uses the manager without a test of its own.
    if (!poolManager || IsParked()) {
        return;
    }
    OnBeforePush();
    OnBeforePushCallback.Raise();
    poolManager->Push(this);
    OnAfterPush();
    OnAfterPushCallback.Raise();
}

bool PoolObject::IsParked() {
    if (GetObject().IsActiveSelf()) {
        return false;
    }
    // Being inactive is not enough: an object that was merely switched off is not in the stack,
    // and can still be pushed.
    const PoolContainer* container = poolManager->GetPoolContainer(poolObjectID);
    return container != nullptr && container->Holds(this);
}

Routine PoolObject::DelayedPush(float time) {
    co_yield WaitSeconds{time};
    Push();
}

} // namespace TarnwickFPSRuntime::SystemModules
