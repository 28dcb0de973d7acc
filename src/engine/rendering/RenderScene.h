#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class PostProcessVolume;
class StaticScenery;
class TriangleRenderer;

/// Everything that is enabled and has a part in drawing. Components enter and leave it themselves.
class RenderScene {
public:
    /// There are thousands of renderers, so each knows its place in the list and leaves without a search.
    template <class T>
    struct Roster {
        std::vector<T*> members;

        void Add(T& renderer) {
            renderer.sceneSlot = static_cast<int>(members.size());
            members.push_back(&renderer);
        }
        void Remove(T& renderer) {
            members.back()->sceneSlot = renderer.sceneSlot;
            members[renderer.sceneSlot] = members.back();
            members.pop_back();
        }
    };

    static RenderScene& Current() { return Service<RenderScene>(); }

    Roster<MeshRenderer> meshes;
    Roster<TriangleRenderer> effects;
    std::vector<PostProcessVolume*> volumes;
    // In order of enabling.
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<StaticScenery*> sceneries;
};

} // namespace engine
