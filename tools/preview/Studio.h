#pragma once

#include "engine/frame/World.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace preview {

struct StudioOptions {
    engine::WorldOptions world;
    std::optional<engine::Vec3> at;   ///< The camera's position; without it the camera frames the subject.
    std::optional<engine::Vec3> look; ///< What the camera looks at; the subject's centre by default.
    float pitch = 20.0f;              ///< Degrees that a framing camera looks down.
    float zoom = 1.0f;
    std::optional<float> fieldOfView;
    std::string state;      ///< Played on every animator.
    bool ownCamera = false; ///< Replaces the subject's cameras, if it has any.
    bool ground = true;
    bool night = false;
};

/// An asset is of a kind that has no look, such as a sound.
class NothingToShow : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One world with some assets on show, and whatever they lack to be seen: sun, sky, ground and camera.
class Studio {
public:
    /// Throws if an asset is faulty or is nothing that can be shown.
    Studio(const StudioOptions& options, const std::vector<std::string>& paths);

    /// Runs the world up to that many seconds from its start, and at least for one frame.
    void RunUntil(float seconds);
    /// A box around all of the subject that can be seen now; nothing if that is nothing.
    std::optional<engine::Bounds> SubjectBounds() const;
    /// Draws the subject from `yaw` degrees round from its front, with `frame` filling the picture.
    engine::Screenshot Shoot(const engine::Bounds& frame, float yaw);
    /// What the last picture took, the studio's ground left out.
    engine::FrameStats Cost() const { return cost; }

private:
    void Show(const std::string& path);
    void SetUpCameraAndLight();
    void Aim(const engine::Bounds& frame, float yaw);

    const StudioOptions& options;
    engine::World world;
    engine::Ref<engine::Camera> camera; ///< None while the subject's own cameras draw.
    engine::Ref<engine::SceneObject> sun;
    engine::Ref<engine::SceneObject> ground;
    engine::FrameStats cost;
    bool flat = false; ///< The subject is a picture, which is seen head-on.
    int frames = 0;
};

} // namespace preview
