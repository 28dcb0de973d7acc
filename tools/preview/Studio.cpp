/*
 * Puts assets into a private world, steps that world in fixed frames and captures pictures of it.
 * The constructor turns each path into objects, RunUntil moves time on, SubjectBounds measures
 * what is there, and Shoot takes such a box back as the frame to fill. Shoot first adds a camera
 * and a sun where the subject lacks them, then aims them, and both stay in the world for later
 * shots. Since stepping can change the bounds, measure after RunUntil and before Shoot.
 */
#include "preview/Studio.h"

#include "engine/animation/Animator.h"
#include "engine/objects/Scenes.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Lighting.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Quality.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/TriangleRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

#include <algorithm>

using namespace engine;

namespace preview {
namespace {

constexpr float FrameTime = 1.0f / 60.0f;
// Leaves a rim around the subject: corners count as 8 percent farther from the view's axis than
// they are.
constexpr float Margin = 1.08f;
constexpr std::string_view ScenesFolder = "Scenes/";
constexpr Color GroundColor{0.62f, 0.63f, 0.6f};
constexpr Color NightSky{0.07f, 0.09f, 0.2f};

Ref<MeshRenderer> ShowMesh(Ref<Mesh> mesh) {
    return CreateObject("Model")->AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.SetMesh(mesh); });
}

/// A square of one metre that faces up.
Ref<MeshRenderer> ShowSquare() {
    const Data recipe = Data::Parse(R"({ "parts": [{ "quad": 1 }] })", "the studio");
    Ref<Mesh> square;
    Reader reader;
    ReadValue(square, recipe, reader);
    return ShowMesh(square);
}

void ShowPicture(Ref<Texture> picture) {
    const Ref<MeshRenderer> sheet = ShowSquare();
    // Stands the square upright, facing the side from which Aim looks at yaw 0.
    sheet->GetTransform().SetEulerAngles({-90, 180, 0});
    // Height stays one metre and width follows the picture: 512 by 256 gives a sheet of 2 by 1.
    sheet->GetTransform().SetLocalScale({picture->Size().x / picture->Size().y, 1, 1});
    Material& material = sheet->OwnMaterial();
    material.lit = false;
    material.blend = BlendMode::Alpha;
    material.texture = picture;
}

void ShowTemplate(Ref<SceneObject> source) {
    Placement placement;
    // An interface element without a canvas of its own is put under a new one.
    if (source->GetComponent<UiRect>() && !source->GetComponent<Canvas>()) {
        placement.parent = CreateObject("Canvas")->AddComponent<Canvas>()->GetTransform();
    }
    Instantiate(source, placement)->SetActive(true);
}

/// How far from `target` a camera that is turned by `rotation` must stand to see all of `frame`.
float FramingDistance(const Bounds& frame, Vec3 target, Quat rotation, Vec2 halfSpread) {
    // The floor keeps the distance above zero even for an empty box, as Aim derives the clip
    // planes from it.
    float distance = 0.01f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, so x and z are at their maximum and y at
        // its minimum.
        const Vec3 corner = frame.min + frame.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2);
        const Vec3 seen = Inverse(rotation) * (corner - target);
        // A corner 1 m to the side with a half spread of 0.5 needs a depth of 1 * 1.08 / 0.5 =
        // 2.16. If it lies 1 m nearer than the target, seen.z is -1 and the camera must stand 3.16
        // away.
        const Vec2 needed = glm::abs(Vec2(seen)) * Margin / halfSpread;
        distance = std::max(distance, std::max(needed.x, needed.y) - seen.z);
    }
    return distance;
}

} // namespace

// The options are held by reference, so they must outlive the studio.
Studio::Studio(const StudioOptions& options, const std::vector<std::string>& paths)
    : options(options), world(options.world) {
    Graphics::SetDrawing(false);
    for (const std::string& path : paths) {
        Show(path);
    }
    // Runs after all paths are shown, so that the animators of every asset are found.
    if (!options.state.empty()) {
        for (const Ref<Animator>& animator : FindComponents<Animator>()) {
            animator->Play(options.state);
        }
    }
}

void Studio::Show(const std::string& path) {
    if (path.starts_with(ScenesFolder)) {
        Scenes::Load(path.substr(ScenesFolder.size()),
                     Scenes::ActiveName().empty() ? LoadMode::Single : LoadMode::Additive);
        return;
    }
    const Ref<Object> asset = Assets::Load<Object>(path);
    if (asset.As<Mesh>()) {
        ShowMesh(asset.As<Mesh>());
    } else if (asset.As<Texture>()) {
        ShowPicture(asset.As<Texture>());
        // One picture among the paths is enough to make every shot head-on and without ground.
        flat = true;
    } else if (asset.As<SceneObject>()) {
        ShowTemplate(asset.As<SceneObject>());
    } else {
        throw NothingToShow(fmt::format("{} is no mesh, picture, template or scene", path));
    }
}

// The time counts from the world's start, not from the last call: 0.5 and then 1.0 run 30 frames
// each, and an earlier time runs none.
void Studio::RunUntil(float seconds) {
    for (; frames < std::max(RoundToInt(seconds / FrameTime), 1); ++frames) {
        world.Step(FrameTime);
    }
}

std::optional<Bounds> Studio::SubjectBounds() const {
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : FindComponents<Renderer>()) {
        const Ref<TriangleRenderer> effect = renderer.As<TriangleRenderer>();
        if (renderer->IsEnabled() && (!effect || effect->HasTriangles())) {
            // The first renderer's own box starts the union; a default box could draw in a point
            // where nothing stands.
            bounds = bounds.value_or(renderer->WorldBounds());
            bounds->Encapsulate(renderer->WorldBounds());
        }
    }
    return bounds;
}

Screenshot Studio::Shoot(const Bounds& frame, float yaw) {
    SetUpCameraAndLight();
    if (camera) {
        Aim(frame, flat ? 0.0f : yaw);
    }
    Screenshot picture = Graphics::Capture();
    // Read before the second capture, which would add the ground to the figures.
    cost = Graphics::Stats();
    if (!camera || !options.ground || flat) {
        return picture;
    }
    if (!ground) {
        const Ref<MeshRenderer> square = ShowSquare();
        square->castShadows = false;
        square->SetTint(GroundColor);
        ground = square->GetObject();
    }
    // A little below the subject, so that a floor of its own wins.
    const float size = Length(frame.Size());
    ground->GetTransform().SetPosition({frame.Center().x, frame.min.y - size * 0.001f, frame.Center().z});
    // The square is one metre wide, so a frame with a diagonal of 2 m gets 80 m of ground.
    ground->GetTransform().SetLocalScale(Vec3(size * 40.0f));
    ground->SetActive(true);
    picture = Graphics::Capture();
    // Hidden again so that the next shot's first capture, which sets the cost, is free of it.
    ground->SetActive(false);
    return picture;
}

void Studio::SetUpCameraAndLight() {
    // Listed before the studio's camera exists, so the loop below cannot disable that one.
    const std::vector<Ref<Camera>> cameras = FindComponents<Camera>();
    if (!camera && (cameras.empty() || options.ownCamera)) {
        camera = CreateObject("Studio Camera")->AddComponent<Camera>();
        camera->GetObject().SetTag(std::string(Camera::MainTag));
        camera->background = Camera::Main()->background;
        for (const Ref<Camera>& other : cameras) {
            other->SetEnabled(false);
        }
        if (options.night) {
            camera->background = NightSky;
        }
    }
    const auto isSun = [](const Ref<Light>& light) { return light->kind == LightKind::Sun; };
    // Lights of other kinds do not count. If the subject brings a sun, the sun member stays null
    // and Aim leaves the subject's light as it is.
    if (std::ranges::none_of(FindComponents<Light>(), isSun)) {
        sun = CreateObject("Studio Sun");
        sun->AddComponent<Light>()->intensity = options.night ? 0.15f : 1.0f;
        sun->GetTransform().SetEulerAngles({50, 30, 0});
    }
}

// Needs the studio's camera, so SetUpCameraAndLight must have run. A given position is used as it
// is; otherwise the distance is worked out from the frame.
void Studio::Aim(const Bounds& frame, float yaw) {
    Transform& eye = camera->GetTransform();
    const Vec3 target = options.look.value_or(frame.Center());
    camera->fieldOfView = options.fieldOfView.value_or(options.at ? 60.0f : 30.0f);
    if (options.at) {
        eye.SetPose(*options.at, LookRotation(target - *options.at));
    } else {
        const Quat rotation = FromEuler(flat ? 0.0f : options.pitch, 180.0f + yaw, 0.0f);
        // Zoom shortens the distance and leaves the field of view alone: 2 halves it.
        const float distance = FramingDistance(frame, target, rotation, camera->HalfSpread()) / options.zoom;
        eye.SetPose(target - rotation * Axis::Forward * distance, rotation);
        // The clip planes and shadow range grow with the shot: distance 4 and diagonal 2 give 0.2,
        // 120 and 6.
        camera->nearClip = distance * 0.05f;
        camera->farClip = (distance + Length(frame.Size())) * 20.0f;
        Quality::Current().shadowDistance = distance + Length(frame.Size());
    }
    if (sun) {
        // Over the viewer's right shoulder, so that every view shows a lit side and a shaded one.
        sun->GetTransform().SetEulerAngles({50.0f, eye.EulerAngles().y - 35.0f, 0.0f});
    }
}

} // namespace preview
