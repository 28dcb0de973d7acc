#pragma once

#include "core/attributes/TarnwickBaseAttribute.h"

namespace TarnwickFPSRuntime::CoreModules {

enum class BoolCondition { True, False };
enum class NumericCondition { Equal, NotEqual, Greater, Less };

/// Makes a member depend on others.
struct ConditionAttribute : TarnwickBaseAttribute {
    /// Holds while that member equals `condition`.
    explicit ConditionAttribute(std::string propertyName, bool condition = true)
        : FirstProperty(std::move(propertyName)), BoolCondition(condition) {}
    /// Holds while that member has the named value. A literal would sooner turn into a `bool` than into a string.
    ConditionAttribute(std::string enumProperty, const char* enumValue)
        : FirstProperty(std::move(enumProperty)), SecondProperty(enumValue) {}
    /// Holds while two members compare as `condition` says.
    ConditionAttribute(std::string firstProperty, std::string condition, std::string secondProperty)
        : FirstProperty(std::move(firstProperty)),
          SecondProperty(std::move(secondProperty)),
          NumericCondition(std::move(condition)) {}

    std::string FirstProperty;
    std::string SecondProperty;
    bool BoolCondition = false;
    std::string NumericCondition;

protected:
    // Only its two kinds are made. They inherit its constructors, so the destructor is what stays out of reach.
    ~ConditionAttribute() override = default;
};

struct ActiveIfAttribute final : ConditionAttribute {
    using ConditionAttribute::ConditionAttribute;
};

struct VisibleIfAttribute final : ConditionAttribute {
    using ConditionAttribute::ConditionAttribute;
};

} // namespace TarnwickFPSRuntime::CoreModules
