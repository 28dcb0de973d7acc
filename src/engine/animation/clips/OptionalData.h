#pragma once

#include "engine/types/Data.h"

#include <span>

namespace engine {

/// The members of an object that may have been left out.
inline std::span<const Data> MembersIfAny(const Data& data) {
    return data.IsNull() ? std::span<const Data>() : data.Members();
}

/// The items of a list that may have been left out, or written as its only item.
inline std::span<const Data> OneOrMany(const Data& data) {
    return data.IsArray() ? data.Items() : std::span<const Data>(&data, data.IsNull() ? 0 : 1);
}

} // namespace engine
