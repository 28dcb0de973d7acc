#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The hash by which animators know their states and parameters. It is the same on every platform.
constexpr int HashName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// A state or parameter, given by its name or by anything that converts to the name's hash.
struct AnimationName {
    constexpr AnimationName(const char* name) : hash(HashName(name)) {}
    constexpr AnimationName(std::string_view name) : hash(HashName(name)) {}
    AnimationName(const std::string& name) : hash(HashName(name)) {}
    template <std::convertible_to<int> Hashed>
    constexpr AnimationName(const Hashed& hashed) : hash(hashed) {}

    int hash;
};

} // namespace engine
