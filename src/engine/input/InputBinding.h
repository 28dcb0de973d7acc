#pragma once

#include "engine/types/Codec.h"

#include <string>
#include <vector>

namespace engine {

/// One entry of an action's bindings: a control, the head of a composite, or one of the two parts that follow a head.
struct InputBinding {
    /// The head of the parts "negative" and "positive", whose value is their difference.
    static constexpr const char* AxisComposite = "Axis";
    /// The head of the parts "modifier" and "button", which is pressed while both are.
    static constexpr const char* ModifierComposite = "ButtonWithOneModifier";

    std::string path;         ///< A control's path; for a head, the kind of composite.
    std::string overridePath; ///< Takes the place of `path` unless it is empty.
    std::string name;         ///< Which part of its composite this is, in lower case.
    std::string action;       ///< The name of the action that it belongs to.
    bool isComposite = false;
    bool isPartOfComposite = false;
    float scale = 1.0f;     ///< Multiplies the value.
    bool perSecond = false; ///< Divides the value by the frame's length, which makes mouse movement a speed.
    ObjectId owner = 0;     ///< With `index`, tells it from every other binding.
    int index = 0;

    const std::string& EffectivePath() const { return overridePath.empty() ? path : overridePath; }
    /// The effective control's name for the player, "Left Shift"; empty if there is no such control.
    std::string DisplayString() const;

    /// The same binding of the same action, with the same override.
    bool operator==(const InputBinding&) const = default;
};

/// docs/input.md has the notation.
template <>
struct Codec<std::vector<InputBinding>> {
    static void Read(std::vector<InputBinding>& bindings, const Data& data, Reader& reader);
};

} // namespace engine
