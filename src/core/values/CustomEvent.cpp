/*
 * Turns a call stored as data into a bound method and its arguments. `Initialize` finds the
 * component, converts the parameters and then searches the class chain; `Invoke` uses only what
 * that search left behind, so it does nothing until a match has been bound.
 */
#include "core/values/CustomEvent.h"

#include <algorithm>

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

namespace {

// The type check comes first because the cast below throws on any other content. Nothing is
// converted: a stored Integer 25 does not fit a float parameter. A non-null object must be of
// exactly the declared class, so an instance of a derived class is refused.
bool FitsExactly(const std::any& argument, const ParameterInfo& parameter) {
    if (argument.type() != *parameter.argumentType) {
        return false;
    }
    const Object* object = parameter.IsReference() ? std::any_cast<const Ref<Object>&>(argument).Get() : nullptr;
    return object == nullptr || typeid(*object) == *parameter.declaredType;
}

} // namespace

const std::vector<CustomEvent::Parameter> CustomEvent::EmptyParameters;
const std::vector<std::any> CustomEvent::EmptyObjectParameters;

void CustomEvent::Parameter::Describe(TypeBuilder<Parameter>& type) {
    type.Field("parameterType", &Parameter::parameterType)
        .Field("floatParameter", &Parameter::floatParameter)
        .Field("integerParameter", &Parameter::integerParameter)
        .Field("booleanParameter", &Parameter::booleanParameter)
        .Field("stringParameter", &Parameter::stringParameter)
        .Field("vector3Parameter", &Parameter::vector3Parameter)
        .Field("objectParameter", &Parameter::objectParameter);
}

bool CustomEvent::Parameter::IsValidType(const ParameterInfo* parameter) {
    if (parameter == nullptr) {
        return false;
    }
    const std::type_info& id = *parameter->argumentType;
    return id == typeid(float) || id == typeid(int) || id == typeid(bool) || id == typeid(std::string) ||
           id == typeid(Vec3) || parameter->IsReference();
}

std::any CustomEvent::Parameter::ToArgument() const {
    switch (parameterType) {
    case ParameterType::Float: return floatParameter;
    case ParameterType::Integer: return integerParameter;
    case ParameterType::Boolean: return booleanParameter;
    case ParameterType::String: return stringParameter;
    case ParameterType::Vector3: return vector3Parameter;
    case ParameterType::Object: return objectParameter;
    }
    // Reached only with a value outside the enumeration; the empty argument has type `void`.
    return {};
}

void CustomEvent::Describe(TypeBuilder<CustomEvent>& builder) {
    builder.Field("type", &CustomEvent::type)
        .Field("function", &CustomEvent::function)
        .Field("parameters", &CustomEvent::parameters);
}

void CustomEvent::Initialize(Ref<Component> owner) {
    eventTarget = owner->GetObject().GetComponent(type);
    // Dropping the old method and arguments first lets `Initialize` run again without appending to
    // the earlier list, and leaves `Invoke` idle if the component is not found.
    callbackEvent = nullptr;
    eventParameters = EmptyObjectParameters;
    if (!eventTarget) {
        return;
    }
    // This must precede the search, since `Matches` compares against these converted arguments.
    for (const Parameter& parameter : parameters) {
        eventParameters.push_back(parameter.ToArgument());
    }
    for (const TypeInfo* info = &eventTarget->Type(); info != nullptr; info = info->base) {
        for (const MethodInfo& method : info->methods) {
            if (Matches(method)) {
                // The search goes on after a match, so a later one overwrites it: with fitting
                // methods in both a derived class and its base, the base's is kept.
                callbackEvent = &method;
            }
        }
    }
}

void CustomEvent::Invoke() const {
    if (eventTarget && callbackEvent != nullptr) {
        callbackEvent->invoke(eventTarget.Get(), eventParameters);
    }
}

bool CustomEvent::Matches(const MethodInfo& method) const {
    // A different number of arguments also makes the ranges unequal.
    return method.name == function && std::ranges::equal(eventParameters, method.parameters, FitsExactly);
}

} // namespace TarnwickFPSRuntime::CoreModules
