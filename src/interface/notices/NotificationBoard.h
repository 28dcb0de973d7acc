#pragma once

#include "interface/notices/NotificationLog.h"

namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem {

/// Shows notifications from a ring of entries that it makes in advance. They are made at the world's origin, unturned,
/// for a layout on the container to place.
class NotificationBoard final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<NotificationBoard>& type);

    /// Shows the entry used longest ago as the container's first child, for the caller to fill in. None if the
    /// capacity is 0 or less.
    engine::Ref<NotificationLog> Show();

    /// The entries, in ring order.
    auto begin() const { return logs.begin(); }
    auto end() const { return logs.end(); }

    engine::Ref<engine::UiRect> GetContainer() const { return container; }
    engine::Ref<NotificationLog> GetTemplate() const { return entryTemplate; }
    int GetCapacity() const { return capacity; }

private:
    void OnCreate() override;

    engine::Ref<engine::UiRect> container;
    engine::Ref<NotificationLog> entryTemplate; ///< Stored as "template".
    int capacity = 0;

    std::size_t index = 0;
    std::vector<engine::Ref<NotificationLog>> logs;
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements::NotificationSystem
