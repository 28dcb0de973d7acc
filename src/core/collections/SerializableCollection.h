#pragma once

#include "engine/Engine.h"

#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace TarnwickFPSRuntime::CoreModules {

/// Copies `count` items into `array`, from `index` on. Throws `std::out_of_range` unless they fit.
template <class Iterator, class Item>
void CopyItems(Iterator first, int count, std::span<Item> array, int index) {
    if (index < 0 || count < 0 || count > std::ssize(array) - index) {
        throw std::out_of_range("The items do not fit into the array.");
    }
    std::copy_n(first, count, array.begin() + index);
}

/// In which direction a collection enumerates its container.
enum class Enumeration { Forward, Backward };

/// What the stored set, linked list, queue and stack share. `Derived` supplies `Assign`, which fills it from a list.
/// In data each is a list of its items.
template <class Derived, class Container, Enumeration Order = Enumeration::Forward>
class SerializableCollection {
public:
    using Item = typename Container::value_type;

    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    bool Contains(const Item& item) const { return std::find(begin(), end(), item) != end(); }
    void Clear() { items.clear(); }
    void TrimExcess() { items.shrink_to_fit(); }

    auto begin() const {
        if constexpr (Order == Enumeration::Forward) {
            return items.begin();
        } else {
            return items.rbegin();
        }
    }
    auto end() const {
        if constexpr (Order == Enumeration::Forward) {
            return items.end();
        } else {
            return items.rend();
        }
    }
    std::vector<Item> ToArray() const { return std::vector<Item>(begin(), end()); }
    /// Throws `std::out_of_range` unless all items fit, from `index` on.
    void CopyTo(std::span<Item> array, int index = 0) const { CopyTo(array, index, Count()); }
    /// The first `count` items at most.
    void CopyTo(std::span<Item> array, int index, int count) const {
        CopyItems(begin(), std::min(count, Count()), array, index);
    }

    /// Writes the items to the stored list, in order of enumeration.
    void OnBeforeSerialize() { stored = ToArray(); }
    /// Rebuilds the collection from the stored list, if there is one, and drops the list.
    void OnAfterDeserialize() {
        if (stored) {
            static_cast<Derived&>(*this).Assign(*stored);
            stored.reset();
        }
    }
    bool ReadShorthand(const engine::Data& data, engine::Reader& reader) {
        if (data.IsArray()) {
            engine::ReadValue(stored, data, reader);
            OnAfterDeserialize();
        }
        return data.IsArray();
    }

protected:
    void RequireItems() const {
        if (items.empty()) {
            throw std::out_of_range("The collection is empty.");
        }
    }

    Container items;
    std::optional<std::vector<Item>> stored;
};

} // namespace TarnwickFPSRuntime::CoreModules
