#pragma once

#include "core/collections/SerializableCollection.h"

#include <functional>

namespace TarnwickFPSRuntime::CoreModules {

/// A small set that can be a stored field. It enumerates in order of insertion.
template <class T>
class SerializableHashSet : public SerializableCollection<SerializableHashSet<T>, std::vector<T>> {
public:
    /// Tells whether two items are the same; without one, `==` does. It is not stored, so a load drops it.
    using Equality = std::function<bool(const T&, const T&)>;
    using Items = std::vector<T>;

    static void Describe(engine::TypeBuilder<SerializableHashSet>& type) {
        type.Field("keys", &SerializableHashSet::stored);
    }

    SerializableHashSet() = default;
    explicit SerializableHashSet(Equality comparer) : comparer(std::move(comparer)) {}
    explicit SerializableHashSet(const Items& collection, Equality comparer = {}) : comparer(std::move(comparer)) {
        UnionWith(collection);
    }

    const Equality& Comparer() const { return comparer; }
    bool Contains(const T& item) const { return std::ranges::any_of(this->items, SameAs(item)); }
    /// False if it was there already.
    bool Add(T item) {
        const bool isNew = !Contains(item);
        if (isNew) {
            this->items.push_back(std::move(item));
        }
        return isNew;
    }
    /// False if it was not there.
    bool Remove(T item) { return RemoveWhere(SameAs(item)) > 0; }
    /// Gives the number of items removed.
    int RemoveWhere(const auto& match) { return static_cast<int>(std::erase_if(this->items, match)); }
    /// Starts afresh with the distinct items of `collection`, compared with `==`.
    void Assign(const Items& collection) {
        comparer = {};
        this->Clear();
        UnionWith(collection);
    }

    void UnionWith(const Items& other) {
        for (const T& item : other) {
            Add(item);
        }
    }
    void ExceptWith(const Items& other) { RemoveWhere(HeldBy(other)); }
    void IntersectWith(const Items& other) { RemoveWhere(std::not_fn(HeldBy(other))); }
    void SymmetricExceptWith(const Items& other) {
        for (const T& item : SerializableHashSet(other, comparer)) {
            if (!Remove(item)) {
                Add(item);
            }
        }
    }

    bool IsSubsetOf(const Items& other) const { return std::ranges::all_of(this->items, HeldBy(other)); }
    bool IsSupersetOf(const Items& other) const { return std::ranges::all_of(other, HeldBy(this->items)); }
    bool IsProperSubsetOf(const Items& other) const { return IsSubsetOf(other) && !IsSupersetOf(other); }
    bool IsProperSupersetOf(const Items& other) const { return IsSupersetOf(other) && !IsSubsetOf(other); }
    bool SetEquals(const Items& other) const { return IsSubsetOf(other) && IsSupersetOf(other); }
    bool Overlaps(const Items& other) const { return std::ranges::any_of(this->items, HeldBy(other)); }

private:
    auto SameAs(const T& item) const {
        return [this, &item](const T& other) { return comparer ? comparer(item, other) : item == other; };
    }
    auto HeldBy(const Items& list) const {
        return [this, &list](const T& item) { return std::ranges::any_of(list, SameAs(item)); };
    }

    Equality comparer;
};

} // namespace TarnwickFPSRuntime::CoreModules
