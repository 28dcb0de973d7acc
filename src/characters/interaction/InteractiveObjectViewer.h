#pragma once

#include "characters/interaction/InteractiveObject.h"
#include "engine/physics/Physics.h"

namespace TarnwickFPSRuntime::SystemModules {

/// The player's look ray: keeps the `InteractiveObject` under the crosshair active, with this object as its activator.
/// Meeting anything else, such as a wall, or nothing in reach lets it go.
class InteractiveObjectViewer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<InteractiveObjectViewer>& type);

    /// Switches the ray on or off.
    void IsViewing(bool value) { isViewing = value; }

private:
    void OnLateUpdate() override { View(ObjectInSight()); }
    void OnDisable() override { View(nullptr); }

    /// The object to keep active now, which may be the one that is already; none if the ray meets no usable one.
    engine::Ref<InteractiveObject> ObjectInSight() const;
    void View(engine::Ref<InteractiveObject> object);

    engine::Ref<engine::Transform> viewPoint; ///< The eye. Without one, nothing is seen.
    float range = 1.75f;                      ///< Metres.
    engine::LayerMask cullingLayer{1};        ///< What the ray meets: the objects, and whatever may hide them.
    engine::Triggers triggerInteraction = engine::Triggers::Include;
    bool isViewing = true;

    engine::Ref<InteractiveObject> activeObject;
};

} // namespace TarnwickFPSRuntime::SystemModules
