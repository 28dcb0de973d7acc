#pragma once

#include "engine/Engine.h"

namespace engine {

/// The asset "Project/Physics": what each run starts with.
class PhysicsSettings final : public Asset {
public:
    static void Describe(TypeBuilder<PhysicsSettings>& type) {
        type.Field("gravity", &PhysicsSettings::gravity).Field("passThrough", &PhysicsSettings::passThrough);
    }

    Vec3 gravity{0.0f, -9.81f, 0.0f};
    Data passThrough; ///< For each layer's name, the mask of layers that it does not collide with.
};

} // namespace engine
