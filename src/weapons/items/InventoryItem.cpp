/*
 * Stores an item's custom data and passes calls on to its event functions. Each custom value comes
 * in as a `Datum`, is turned by `Pack` into the single stored form, and comes back out through
 * `Unpack`. The type given when an entry is added governs it from then on: later writes are
 * converted to it, and reads must name it exactly. Event functions have to be bound to a component
 * before they are invoked.
 */
#include "weapons/items/InventoryItem.h"

#include "characters/pooling/PoolObject.h"
#include "engine/rendering/Texture.h"
#include "engine/types/MenuAttributes.h"

#include <charconv>

using namespace engine;
using TarnwickFPSRuntime::CoreModules::CustomEvent;
using TarnwickFPSRuntime::CoreModules::CustomValue;

namespace TarnwickFPSRuntime::WeaponModules {

namespace {

using Datum = InventoryItem::Datum;
using ValueType = InventoryItem::ValueType;

/// The first magnitude that a 32-bit integer cannot hold.
constexpr float IntegerLimit = 2147483648.0f;

// The whole text has to be one number: "12" gives 12, while "12 kg", " 12", "+12" and an empty
// text give nothing.
std::optional<float> ParseNumber(const std::string& text) {
    float number = 0.0f;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// Integers pass through a float here, which is exact up to 16777216 in either direction. Flags
// become 1 or 0.
std::optional<float> ToNumber(const Datum& datum) {
    return std::visit(
        []<class T>(const T& value) -> std::optional<float> {
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<float>(value);
            } else if constexpr (std::same_as<T, std::string>) {
                return ParseNumber(value);
            } else {
                return std::nullopt;
            }
        },
        datum);
}

// Flags become the words "true" and "false", not 1 and 0.
std::optional<std::string> ToText(const Datum& datum) {
    return std::visit(
        []<class T>(const T& value) -> std::optional<std::string> {
            if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
                return fmt::format("{}", value);
            } else {
                return std::nullopt;
            }
        },
        datum);
}

// Gives nothing when the datum does not fit `type`, so callers can test the result before they
// touch the map.
std::optional<CustomValue> Pack(ValueType type, const Datum& datum) {
    const std::optional<float> number = ToNumber(datum);
    // The range is checked before rounding. The lower limit itself fits an integer and the upper
    // one does not, and a NaN fails both comparisons. For example, 2.5 is stored as 2 and 3.5 as
    // 4.
    if (type == ValueType::Integer && number && *number >= -IntegerLimit && *number < IntegerLimit) {
        return CustomValue{.valueType = type, .numberValue = Round(*number)};
    }
    // A flag keeps the number as given, so 0.5 stays 0.5 in the store and `Unpack` reads it as
    // true.
    if ((type == ValueType::Float || type == ValueType::Bool) && number) {
        return CustomValue{.valueType = type, .numberValue = *number};
    }
    if (const auto text = ToText(datum); text && type == ValueType::String) {
        return CustomValue{.valueType = type, .stringValue = *text};
    }
    if (const auto* vector = std::get_if<Vec2>(&datum); vector != nullptr && type == ValueType::Vector2) {
        // Vectors and rotations share `axesValue`. A vector fills its x, y and z, the same places
        // that `Unpack` reads; for two axes z is 0.
        return CustomValue{.valueType = type, .axesValue = Quat(0.0f, Vec3(*vector, 0.0f))};
    }
    if (const auto* vector = std::get_if<Vec3>(&datum); vector != nullptr && type == ValueType::Vector3) {
        return CustomValue{.valueType = type, .axesValue = Quat(0.0f, *vector)};
    }
    if (const auto* rotation = std::get_if<Quat>(&datum); rotation != nullptr && type == ValueType::Quaternion) {
        return CustomValue{.valueType = type, .axesValue = *rotation};
    }
    if (const auto* object = std::get_if<Ref<Object>>(&datum); object != nullptr && type == ValueType::Object) {
        return CustomValue{.valueType = type, .objectValue = *object};
    }
    // Reached by an empty datum, a number out of range, a text that does not parse, and kinds that
    // do not match, such as a Vec2 for a Vector3 entry.
    return std::nullopt;
}

Datum Unpack(const CustomValue& stored) {
    const Quat axes = stored.axesValue;
    switch (stored.valueType) {
    case ValueType::Integer: return RoundToInt(stored.numberValue);
    case ValueType::Float: return stored.numberValue;
    case ValueType::String: return stored.stringValue;
    case ValueType::Bool: return stored.numberValue != 0.0f;
    case ValueType::Vector2: return Vec2(axes.x, axes.y);
    case ValueType::Vector3: return Vec3(axes.x, axes.y, axes.z);
    case ValueType::Quaternion: return axes;
    case ValueType::Object: return stored.objectValue;
    }
    // A stored type outside the cases above reads as no value.
    return {};
}

} // namespace

void InventoryItem::Describe(TypeBuilder<InventoryItem>& type) {
    type.Base<BaseItem>()
        .With(AssetMenuAttribute("Tarnwick FPS Engine/Inventory/Item", "New Inventory Item"))
        .Field("itemType", &InventoryItem::itemType)
        .Field("dropObject", &InventoryItem::dropObject)
        .Field("dropRotation", &InventoryItem::dropRotation)
        .Field("dropForwardMultiplier", &InventoryItem::dropForwardMultiplier)
        .Field("dropForce", &InventoryItem::dropForce)
        .Field("dropTorque", &InventoryItem::dropTorque)
        .Field("reusable", &InventoryItem::reusable)
        .Field("itemImage", &InventoryItem::itemImage)
        .Field("customDatas", &InventoryItem::customDatas)
        .Field("functions", &InventoryItem::functions);
}

// The bindings are kept in the item's own `functions`, so `SetEventFunction` replaces them along
// with the list.
void InventoryItem::InitializeEventFunctions(Ref<Component> component) {
    for (CustomEvent& function : functions) {
        function.Initialize(component);
    }
}

void InventoryItem::InvokeEventFunctions() const {
    for (const CustomEvent& function : functions) {
        function.Invoke();
    }
}

bool InventoryItem::AddCustomData(std::string key, ValueType type, const Datum& value) {
    std::optional<CustomValue> packed = Pack(type, value);
    // The key is moved only once the value has converted. With type Integer, the text "30" is
    // stored as 30, and "abc" never reaches the map.
    return packed && customDatas.TryAdd(std::move(key), std::move(*packed));
}

bool InventoryItem::TrySetCustomData(std::string_view key, const Datum& value) {
    CustomValue* stored = customDatas.Find(key);
    // The entry's own type steers the conversion: writing 7 to a String entry stores "7".
    std::optional<CustomValue> packed = stored != nullptr ? Pack(stored->valueType, value) : std::nullopt;
    if (packed) {
        *stored = std::move(*packed);
    }
    return packed.has_value();
}

bool InventoryItem::TryGetCustomData(std::string_view key, ValueType type, Datum& value) const {
    const CustomValue* stored = customDatas.Find(key);
    // Nothing is converted on reading, so an Integer entry asked for as Float counts as not found.
    const bool found = stored != nullptr && stored->valueType == type;
    value = found ? Unpack(*stored) : Datum();
    return found;
}

} // namespace TarnwickFPSRuntime::WeaponModules
