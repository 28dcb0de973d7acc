#pragma once

#include "engine/Engine.h"

#include <any>
#include <vector>

namespace TarnwickFPSRuntime::CoreModules {

/// A stored call of a described method, on a component that is known only at run time:
///
///     { "type": "FPHealth", "function": "ApplyHealth",
///       "parameters": [{ "parameterType": "Float", "floatParameter": 25 }] }
class CustomEvent final {
public:
    /// One argument. Only the field that `parameterType` names is used.
    class Parameter {
    public:
        enum class ParameterType { Float, Integer, Boolean, String, Vector3, Object };
        friend engine::EnumNames NamesOf(ParameterType) { return "Float Integer Boolean String Vector3 Object"; }

        static void Describe(engine::TypeBuilder<Parameter>& type);
        /// Whether some kind of argument fits that parameter of a method.
        static bool IsValidType(const engine::ParameterInfo* parameter);

        /// The value in the form in which a described method takes it.
        std::any ToArgument() const;

        ParameterType GetParameterType() const { return parameterType; }
        void SetParameterType(ParameterType value) { parameterType = value; }
        float GetFloatParameter() const { return floatParameter; }
        void SetFloatParameter(float value) { floatParameter = value; }
        int GetIntegerParameter() const { return integerParameter; }
        void SetIntegerParameter(int value) { integerParameter = value; }
        bool GetBoolParameter() const { return booleanParameter; }
        void SetBoolParameter(bool value) { booleanParameter = value; }
        const std::string& GetStringParameter() const { return stringParameter; }
        void SetStringParameter(std::string value) { stringParameter = std::move(value); }
        engine::Vec3 GetVector3Parameter() const { return vector3Parameter; }
        void SetVector3Parameter(engine::Vec3 value) { vector3Parameter = value; }
        engine::Ref<engine::Object> GetObjectParameter() const { return objectParameter; }
        void SetObjectParameter(engine::Ref<engine::Object> value) { objectParameter = value; }

    private:
        ParameterType parameterType = ParameterType::Float;
        float floatParameter = 0.0f;
        int integerParameter = 0;
        bool booleanParameter = false;
        std::string stringParameter;
        engine::Vec3 vector3Parameter;
        engine::Ref<engine::Object> objectParameter;
    };

    /// The arguments of a call that has none: as stored, and as passed.
    static const std::vector<Parameter> EmptyParameters;
    static const std::vector<std::any> EmptyObjectParameters;

    static void Describe(engine::TypeBuilder<CustomEvent>& builder);
    /// The methods meant to be named here are those that return nothing.
    static bool IsValidMethod(const engine::MethodInfo& method) { return method.returnsVoid; }

    /// Finds the component on `owner`'s object, and the method whose parameters have exactly the arguments' types. An
    /// empty reference fits any reference. A base class's method wins. Without a match it is left unbound, silently.
    void Initialize(engine::Ref<engine::Component> owner);
    /// Does nothing while unbound, or once the component is gone.
    void Invoke() const;

private:
    bool Matches(const engine::MethodInfo& method) const;

    std::string type; ///< The component's class.
    std::string function;
    std::vector<Parameter> parameters = EmptyParameters;

    engine::Ref<engine::Component> eventTarget;
    const engine::MethodInfo* callbackEvent = nullptr;
    std::vector<std::any> eventParameters;
};

} // namespace TarnwickFPSRuntime::CoreModules
