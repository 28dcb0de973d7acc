#pragma once

#include "core/collections/SerializableDictionary.h"
#include "engine/Engine.h"

namespace TarnwickFPSRuntime::CoreModules {

class IScriptableMapping {
public:
    virtual ~IScriptableMapping() = default;
    virtual int GetMappingLength() const = 0;
};

/// A table that is written once, as an asset, and shared by many components.
class ScriptableMapping : public engine::Asset, public IScriptableMapping {};

/// A mapping from keys to values: `class DecalMapping : public ScriptableMappingDictionary<DecalDictionary> {};`
template <class TDictionary, class TKey = typename TDictionary::Key, class TValue = typename TDictionary::Value>
class ScriptableMappingDictionary : public ScriptableMapping {
public:
    static void Describe(engine::TypeBuilder<ScriptableMappingDictionary>& type) {
        type.template Base<ScriptableMapping>().Field("mapping", &ScriptableMappingDictionary::mapping);
    }

    /// False, with nothing changed, if the key is present.
    bool Add(TKey key, TValue value) { return mapping.TryAdd(std::move(key), std::move(value)); }
    /// False if the key was missing.
    bool Remove(const TKey& key) { return mapping.Remove(key); }
    void ClearMapping() { mapping.Clear(); }

    bool ContainsKey(const TKey& key) const { return mapping.ContainsKey(key); }
    /// Throws `std::out_of_range` for a missing key.
    const TValue& GetValue(const TKey& key) const { return mapping[key]; }
    bool TryGetValue(const TKey& key, TValue& value) const { return mapping.TryGetValue(key, value); }
    /// The key's value without a copy, or null.
    const TValue* Find(const TKey& key) const { return mapping.Find(key); }
    /// Adds the key or replaces its value.
    void SetValue(TKey key, TValue value) { mapping.Set(std::move(key), std::move(value)); }

    TDictionary& GetMapping() { return mapping; }
    const TDictionary& GetMapping() const { return mapping; }
    void SetMapping(TDictionary value) { mapping = std::move(value); }
    int GetMappingLength() const override { return mapping.Count(); }

private:
    TDictionary mapping;
};

/// A mapping from positions to values. An index beyond the end is tolerated; a negative one throws
/// `std::out_of_range`, and any index throws `NullReferenceError` while the asset has no array.
template <class T>
class ScriptableMappingArray : public ScriptableMapping {
public:
    static void Describe(engine::TypeBuilder<ScriptableMappingArray>& type) {
        type.template Base<ScriptableMapping>().Field("mappingValues", &ScriptableMappingArray::mappingValues);
    }

    /// `T`'s default beyond the end.
    T GetMappingValue(int index) const { return Holds(index) ? (*mappingValues)[index] : T{}; }
    void SetMappingValue(int index, T value) {
        if (Holds(index)) {
            (*mappingValues)[index] = std::move(value);
        }
    }

    const std::optional<std::vector<T>>& GetMappingValues() const { return mappingValues; }
    void SetMappingValues(std::optional<std::vector<T>> array) { mappingValues = std::move(array); }
    int GetMappingLength() const override { return mappingValues ? static_cast<int>(mappingValues->size()) : 0; }

private:
    bool Holds(int index) const {
        if (!mappingValues) {
            throw engine::NullReferenceError(DebugName() + " has no mappingValues.");
        }
        if (index < 0) {
            throw std::out_of_range("A mapping's index cannot be negative.");
        }
        return index < GetMappingLength();
    }

    std::optional<std::vector<T>> mappingValues;
};

} // namespace TarnwickFPSRuntime::CoreModules
