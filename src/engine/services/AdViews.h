#pragma once

#include "engine/services/Advertisements.h"

// What the stand-in advertising service puts on the screen.

namespace engine {

class Image;
class Text;

/// Shows the countdown of the full-screen advertisement that is running. The root of "Project/AdPanel".
class AdPanel final : public Component {
public:
    static void Describe(TypeBuilder<AdPanel>& type);

    /// A panel that outlives scenes.
    static Ref<SceneObject> Create();

    void Close();

private:
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }
    void Refresh();

    Ref<Text> countdown;        ///< Whole seconds left.
    Ref<Image> progress;        ///< Empties as they run out.
    Ref<SceneObject> running;   ///< Shown until then.
    Ref<SceneObject> finished;  ///< Shown from then on.
    Ref<SceneObject> rewarding; ///< Shown while a reward is still to be earned.
    Ref<SceneObject> rewarded;  ///< Shown once it has been.
};

/// An instance of "Project/AdBanner" that outlives scenes, with its child "Strip" moved to `place`.
Ref<SceneObject> CreateAdBanner(BannerPlace place);

/// Makes the panel known to data.
void RegisterAdTypes();

} // namespace engine
