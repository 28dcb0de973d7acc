#pragma once

#include "engine/Engine.h"

#include <array>

namespace engine {

/// The asset "Project/Layers": the number of each named layer.
class LayerNames final : public Asset {
public:
    static void Describe(TypeBuilder<LayerNames>& type);
    void OnAfterDeserialize();

    std::array<std::string, Layers::Count> names{"Default", "", "Ignore Raycast", "", "", "UI"};

private:
    Data layers;
};

} // namespace engine
