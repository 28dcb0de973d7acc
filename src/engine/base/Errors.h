#pragma once

#include <stdexcept>

namespace engine {

/// An empty or destroyed reference was followed.
class NullReferenceError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// An asset is missing or malformed. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace engine
