#pragma once

#include "core/values/HashedName.h"

namespace TarnwickFPSRuntime::CoreModules {

/// An animator's parameter, which its calls take as it is: `AnimatorParameter speed = "Speed";`. In data: its name.
class AnimatorParameter : public HashedName {
public:
    static const AnimatorParameter none;

    AnimatorParameter(const char* name = "") : HashedName(name) {}
    AnimatorParameter(std::string name) : HashedName(std::move(name)) {}

    bool operator==(const AnimatorParameter& other) const { return Equals(other); }
};

inline const AnimatorParameter AnimatorParameter::none;

} // namespace TarnwickFPSRuntime::CoreModules
