#pragma once

#include "core/collections/SerializableCollection.h"
#include "engine/Engine.h"

#include <algorithm>
#include <list>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>

namespace TarnwickFPSRuntime::CoreModules {

/// What all dictionaries share, whatever their key and value types.
class SerializableDictionaryBase {
protected:
    /// Whether `data` is `{ "keys": [...], "values": [...] }` rather than one member for each entry.
    static bool IsWrittenAsArrays(const engine::Data& data);
};

/// A dictionary that can be a stored field, as it is or through a subclass. It enumerates in order of insertion, and
/// references to its values stay good until they are removed. Lookups walk the entries: it is meant for the dozens that
/// people write by hand. In data, either of:
///
///     { "Idle": 1, "Walking": 2 }
///     { "keys": ["Idle", ["Walking", "Crouched"]], "values": [1, 2] }
template <class TKey, class TValue>
class SerializableDictionary : public SerializableDictionaryBase {
public:
    using Key = TKey;
    using Value = TValue;
    using Entry = std::pair<TKey, TValue>;
    /// How a key is passed, so that looking up a text allocates nothing.
    using KeyView = std::conditional_t<std::same_as<TKey, std::string>, std::string_view, const TKey&>;
    /// Tells whether two keys are the same; without one, `==` does.
    using Comparer = std::function<bool(KeyView, KeyView)>;

    SerializableDictionary() = default;
    explicit SerializableDictionary(Comparer comparer) : comparer(std::move(comparer)) {}
    SerializableDictionary(std::initializer_list<Entry> entries) { AddAll(entries); }
    SerializableDictionary(const SerializableDictionary& other, Comparer comparer) : comparer(std::move(comparer)) {
        AddAll(other);
    }

    int Count() const { return static_cast<int>(dictionary.size()); }
    bool IsEmpty() const { return dictionary.empty(); }
    /// `for (auto& [key, value] : dictionary)`. Leave the keys as they are.
    auto begin() { return dictionary.begin(); }
    auto end() { return dictionary.end(); }
    auto begin() const { return dictionary.begin(); }
    auto end() const { return dictionary.end(); }
    auto Keys() const { return std::views::keys(dictionary); }
    auto Values() { return std::views::values(dictionary); }
    auto Values() const { return std::views::values(dictionary); }

    bool ContainsKey(KeyView key) const { return Find(key) != nullptr; }
    bool ContainsValue(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }
    /// Whether the key is present with that very value.
    bool Contains(const Entry& entry) const {
        const TValue* found = Find(entry.first);
        return found != nullptr && *found == entry.second;
    }
    /// The key's value, or null.
    TValue* Find(KeyView key) { return const_cast<TValue*>(std::as_const(*this).Find(key)); }
    const TValue* Find(KeyView key) const {
        const auto entry = Locate(key);
        return entry != dictionary.end() ? &entry->second : nullptr;
    }
    /// Leaves `value` alone if the key is missing.
    bool TryGetValue(KeyView key, TValue& value) const {
        const TValue* found = Find(key);
        if (found != nullptr) {
            value = *found;
        }
        return found != nullptr;
    }
    /// Throws `std::out_of_range` for a missing key; `Set` is what adds one.
    TValue& operator[](KeyView key) { return const_cast<TValue&>(std::as_const(*this)[key]); }
    const TValue& operator[](KeyView key) const {
        const TValue* found = Find(key);
        if (found == nullptr) {
            throw std::out_of_range("The key is not in the dictionary.");
        }
        return *found;
    }

    /// Throws `std::invalid_argument` if the key is present.
    TValue& Add(TKey key, TValue value) {
        if (!TryAdd(std::move(key), std::move(value))) {
            throw std::invalid_argument("The key is in the dictionary already.");
        }
        return dictionary.back().second;
    }
    TValue& Add(Entry entry) { return Add(std::move(entry.first), std::move(entry.second)); }
    /// False, with nothing changed, if the key is present.
    bool TryAdd(TKey key, TValue value) {
        if (ContainsKey(key)) {
            return false;
        }
        dictionary.emplace_back(std::move(key), std::move(value));
        return true;
    }
    /// Adds the key or replaces its value.
    TValue& Set(TKey key, TValue value) {
        TValue* found = Find(key);
        return found != nullptr ? *found = std::move(value) : Add(std::move(key), std::move(value));
    }
    /// False if the key was missing.
    bool Remove(KeyView key) {
        const auto entry = Locate(key);
        if (entry == dictionary.end()) {
            return false;
        }
        dictionary.erase(entry);
        return true;
    }
    /// Only if the key has that very value.
    bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }
    void Clear() { dictionary.clear(); }
    /// Throws `std::out_of_range` unless all entries fit, from `index` on.
    void CopyTo(std::span<Entry> array, int index = 0) const { CopyItems(dictionary.begin(), Count(), array, index); }

    /// Writes the entries to the stored arrays.
    void OnBeforeSerialize() {
        keys.emplace(Keys().begin(), Keys().end());
        values.emplace(Values().begin(), Values().end());
    }
    /// Replaces the entries with those of the stored arrays, and drops the arrays. Of equal keys the first wins, and
    /// empty references are passed over. Arrays that are absent or of unequal length change nothing.
    void OnAfterDeserialize() {
        if (!keys || !values || keys->size() != values->size()) {
            return;
        }
        Clear();
        for (std::size_t i = 0; i < keys->size(); ++i) {
            if (!IsEmptyReference((*keys)[i])) {
                TryAdd(std::move((*keys)[i]), std::move((*values)[i]));
            }
        }
        keys.reset();
        values.reset();
    }

    // The stored arrays, which exist only between a save and a load. `Keys` and `Values` give the entries.
    const std::optional<std::vector<TKey>>& GetKeys() const { return keys; }
    const std::optional<std::vector<TValue>>& GetValues() const { return values; }
    void SetKeys(std::optional<std::vector<TKey>> array) { keys = std::move(array); }
    void SetValues(std::optional<std::vector<TValue>> array) { values = std::move(array); }
    // Their elements. Each throws `NullReferenceError` without its array, and `std::out_of_range` for a bad index.
    TKey GetKey(int index) const { return Present(keys).at(index); }
    TValue GetValue(int index) const { return Present(values).at(index); }
    void SetKey(int index, TKey key) { Present(keys).at(index) = std::move(key); }
    void SetValue(int index, TValue value) { Present(values).at(index) = std::move(value); }
    int GetKeyLength() const { return static_cast<int>(Present(keys).size()); }
    int GetValueLength() const { return static_cast<int>(Present(values).size()); }

    /// How the engine reads and copies a stored dictionary. Both also work for values that own an object.
    void Read(const engine::Data& data, engine::Reader& reader) {
        if (IsWrittenAsArrays(data)) {
            ReadArray(keys, data.Find("keys"), reader);
            ReadArray(values, data.Find("values"), reader);
        } else {
            keys.emplace();
            values.emplace();
            for (const engine::Data& member : data.Members()) {
                engine::ReadValue(keys->emplace_back(), member.KeyAsValue(), reader);
                engine::ReadValue(values->emplace_back(), member, reader);
            }
        }
        OnAfterDeserialize();
    }
    void CopyFrom(SerializableDictionary& source, engine::Copier& copier) {
        keys.emplace();
        values.emplace();
        for (auto& [key, value] : source) {
            engine::CopyValue(keys->emplace_back(), key, copier);
            engine::CopyValue(values->emplace_back(), value, copier);
        }
        OnAfterDeserialize();
    }

private:
    auto Locate(KeyView key) const {
        return std::find_if(dictionary.begin(), dictionary.end(), [&](const Entry& entry) {
            return comparer ? comparer(entry.first, key) : entry.first == key;
        });
    }

    void AddAll(const auto& entries) {
        for (const auto& [key, value] : entries) {
            Add(key, value);
        }
    }

    static auto& Present(auto& array) {
        if (!array) {
            throw engine::NullReferenceError("A dictionary has its stored arrays only between a save and a load.");
        }
        return *array;
    }

    static void ReadArray(auto& array, const engine::Data* data, engine::Reader& reader) {
        if (data != nullptr) {
            engine::ReadValue(array, *data, reader);
        }
    }

    template <class T>
    static bool IsEmptyReference(const engine::Ref<T>& key) {
        return !key;
    }
    static bool IsEmptyReference(const auto&) { return false; }

    std::list<Entry> dictionary;
    Comparer comparer;
    std::optional<std::vector<TKey>> keys;
    std::optional<std::vector<TValue>> values;
};

} // namespace TarnwickFPSRuntime::CoreModules

template <std::derived_from<TarnwickFPSRuntime::CoreModules::SerializableDictionaryBase> T>
struct engine::Codec<T> {
    static void Read(T& value, const Data& data, Reader& reader) { value.Read(data, reader); }
    static void Copy(T& to, T& from, Copier& copier) { to.CopyFrom(from, copier); }
};
