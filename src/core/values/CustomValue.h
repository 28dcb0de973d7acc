#pragma once

#include "core/collections/SerializableDictionary.h"
#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

/// One value of a kind that data chooses. Each kind is carried in one of four fields.
struct CustomValue {
    enum class ValueType { Integer, Float, String, Bool, Vector2, Vector3, Quaternion, Object };
    friend engine::EnumNames NamesOf(ValueType) {
        return "Integer Float String Bool Vector2 Vector3 Quaternion Object";
    }

    static constexpr float DefalutNumber = 0.0f;
    static constexpr std::string_view DefalutString = "";
    static constexpr engine::Quat DefalutAxes{1.0f, 0.0f, 0.0f, 0.0f};
    static constexpr std::nullptr_t DefalutObject = nullptr;

    static void Describe(engine::TypeBuilder<CustomValue>& type);

    ValueType valueType = ValueType::Integer;
    float numberValue = DefalutNumber; ///< `Integer`, `Float` and `Bool`, for which anything but 0 is true.
    std::string stringValue{DefalutString};
    engine::Quat axesValue = DefalutAxes; ///< `Quaternion`, and vectors with the other components 0.
    engine::Ref<engine::Object> objectValue = DefalutObject;
};

/// Free-form values by name.
using CustomDatas = SerializableDictionary<std::string, CustomValue>;

} // namespace TarnwickFPSRuntime::CoreModules
