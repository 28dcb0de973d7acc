#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <vector>

namespace engine {

/// Delivers the answers of outside services at the start of the next frame, as if they had come over a network.
class Replies final : public Object {
public:
    Replies();

    /// `reply` is dropped if `owner` has gone by then.
    void Post(Ref<const Object> owner, std::function<void()> reply);

private:
    struct Reply {
        Ref<const Object> owner;
        std::function<void()> call;
    };

    void Deliver();

    std::vector<Reply> pending;
};

} // namespace engine
