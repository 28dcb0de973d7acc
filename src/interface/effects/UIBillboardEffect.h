#pragma once

#include "core/routines/CoroutineObject.h"

namespace TarnwickFPSRuntime::UIModules::UIElements {

/// Turns a world canvas the way a target is turned, usually the camera.
class UIBillboardEffect final : public engine::Component {
public:
    enum class Target { Automatically, Manual };
    friend engine::EnumNames NamesOf(Target) { return "Automatically Manual"; }

    static void Describe(engine::TypeBuilder<UIBillboardEffect>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override { searchCoroutine.Stop(); }

    engine::Ref<engine::Transform> FindTagged() const;
    engine::Routine SearchTarget();

    Target target = Target::Automatically; ///< Only a note for the author.
    std::string targetTag;                 ///< Looked for once a second, while there is no reference.
    engine::Ref<engine::Transform> targetReference;

    CoreModules::CoroutineObject<> searchCoroutine{this};
};

} // namespace TarnwickFPSRuntime::UIModules::UIElements
