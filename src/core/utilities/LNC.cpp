/*
 * Builds the mask that leaves out the player's layer, and the labels that pair the layer names
 * with fixed indices.
 */
#include "core/utilities/LNC.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules::LNC {

LayerMask IgnorePlayer() {
    return LayerMask::Everything().Without(Layers::Find(Player).value_or(Layers::Count - 1));
}

std::string LayerIndex(int index, std::string_view layer) {
    return fmt::format("{}: {}", layer, index);
}

const std::vector<std::string>& LayersWithIndex() {
    // Built on the first call and kept, so the returned reference stays valid. The indices are
    // written out here and don't follow the project's settings.
    static const std::vector<std::string> texts{LayerIndex(21, Player),  LayerIndex(22, Weapon),
                                                LayerIndex(23, AI),      LayerIndex(24, AIFriendly),
                                                LayerIndex(25, AIEnemy), LayerIndex(26, RemoteBody)};
    return texts;
}

} // namespace TarnwickFPSRuntime::CoreModules::LNC
