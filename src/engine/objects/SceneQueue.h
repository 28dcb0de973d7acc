#pragma once

#include "engine/objects/Scenes.h"

#include <deque>

namespace engine {

/// The scene changes that wait for the end of a frame. `Scenes` is its public face.
class SceneQueue final : public Object {
public:
    std::shared_ptr<SceneOperation> AddLoad(std::string_view name, LoadMode mode, bool inBackground);
    std::shared_ptr<SceneOperation> AddUnload(std::string_view name);
    /// Moves every request on by one frame, in the order of asking.
    void Advance();

    /// Throws `DataError` for a faulty scene, with nothing changed.
    static void LoadNow(const std::string& name, LoadMode mode);

private:
    struct Request {
        std::string name;
        std::optional<LoadMode> mode; ///< None for an unload.
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    /// True once the request has been carried out.
    static bool Work(const Request& request);

    std::deque<Request> requests;
};

} // namespace engine
