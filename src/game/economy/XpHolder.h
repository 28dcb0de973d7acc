#pragma once

#include "game/flow/HubListener.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Gravelhorn::Scripts {

/// The experience bar: the number of the gun in hand, and the way to the next.
class XpHolder final : public HubListener {
public:
    static void Describe(engine::TypeBuilder<XpHolder>& type);

    void UpdateXp();
    /// The bar has no effect of its own for a new gun.
    void PlayEffect() {}

private:
    void OnEnable() override;

    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> starImg;
    std::vector<engine::Color> colors; ///< For the bar and the star, by gun index.
};

} // namespace Gravelhorn::Scripts
