#pragma once

#include "engine/Engine.h"

namespace Gravelhorn::Scripts {

/// Deactivates its object a while after each time that it is enabled.
class Time_to_hide final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Time_to_hide>& type);

private:
    void OnEnable() override;

    engine::Routine HideLater();

    float time = 0.0f; ///< Scaled seconds.
};

} // namespace Gravelhorn::Scripts
