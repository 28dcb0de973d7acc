#pragma once

#include "engine/Engine.h"

#include <vector>

namespace engine {

/// How a value gets from one key to the next. `Smooth` never overshoots a key.
enum class Interpolation { Smooth, Linear, Step };
inline EnumNames NamesOf(Interpolation) {
    return "Smooth Linear Step";
}

/// What all the tracks of a clip share.
struct ClipTiming {
    float length = 1.0f; ///< Seconds.
    bool loop = false;
    Interpolation interpolation = Interpolation::Smooth;
};

/// Up to three numbers over the time of a clip. docs/animation.md has the notation.
class Keyframes {
public:
    Keyframes() = default;
    /// With a `width` of 3 a flat list of numbers is one vector; with less it is a list of keys.
    Keyframes(const Data& data, int width, ClipTiming timing);

    bool IsEmpty() const { return keys.empty(); }
    /// Zero without keys.
    Vec3 Sample(float time) const;

private:
    struct Key {
        float time = 0.0f;
        Vec3 value;
        Vec3 slope;
    };

    void ReadTimedKeys(const Data& data, int width, const ClipTiming& timing);
    void ReadEvenKeys(const Data& data, int width, const ClipTiming& timing);
    void CloseLoop(float length);
    void FindSlopes();

    std::vector<Key> keys;
    Interpolation interpolation = Interpolation::Smooth;
};

/// The time that a member's key stands for: seconds ("0.25") or a share of the clip ("50%").
float ReadKeyTime(const Data& member, float clipLength);

} // namespace engine
