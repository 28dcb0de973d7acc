#pragma once

#include "engine/types/Codec.h"

#include <vector>

namespace engine {

/// A colour that changes from 0 to 1; white if it has no keys.
///
/// In data: a list of colours at even steps, any of which may be `[time, "#rrggbbaa"]` instead.
class ColorRamp {
public:
    Color Evaluate(float time) const;

    friend void ReadPlain(ColorRamp& ramp, const Data& data);

private:
    struct Key {
        float time = 0.0f;
        Color color;
    };

    std::vector<Key> keys;
};

} // namespace engine
