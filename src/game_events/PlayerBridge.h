#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// The half of the player bridge that the framework sees: the flags that its input readers consult and the events that
/// its weapons obey. `PlayerCustomSettings` derives from it and drives both.
class PlayerBridge : public engine::Component {
public:
    /// While true, the forward axis reads 1.
    static inline engine::RunLong<bool> CanAutoMove{false};
    /// While true, both look axes read 0.
    static inline engine::RunLong<bool> FreezeCameraRot{true};

    /// Holds the trigger down until `StopFire`.
    static inline engine::StaticEvent<> OnStartFire;
    static void StartFire() { OnStartFire.Raise(); }
    static inline engine::StaticEvent<> OnStopFire;
    static void StopFire() { OnStopFire.Raise(); }
    static inline engine::StaticEvent<> OnLoadNextItem;
    static void LoadNextItem() { OnLoadNextItem.Raise(); }
    /// Equips the item of the inventory slot with that input key.
    static inline engine::StaticEvent<const std::string&> OnLoadItem;
    static void LoadItem(const std::string& key) { OnLoadItem.Raise(key); }
};

} // namespace Gravelhorn::Scripts
