#pragma once

#include "engine/services/Advertisements.h"

namespace Gravelhorn::Scripts {

/// Keeps one full-screen advertisement of a kind ready: each one shown is replaced. A failed load is not tried again.
/// Everything that happens to them is logged.
class AdSlot final : public engine::Object {
public:
    explicit AdSlot(engine::AdKind kind) : kind(kind) {}

    void SetUnitId(std::string value) { unitId = std::move(value); }
    /// Drops the one held and asks for another.
    void Load();
    bool IsReady() const { return ad && ad->CanShow(); }
    /// Logs that none is ready, or shows it.
    void Show(engine::FullScreenAd::RewardHandler onReward = {});

private:
    void Keep(std::shared_ptr<engine::FullScreenAd> loaded, const std::string& error);

    engine::AdKind kind;
    std::string unitId;
    std::shared_ptr<engine::FullScreenAd> ad;
};

} // namespace Gravelhorn::Scripts
