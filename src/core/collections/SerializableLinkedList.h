#pragma once

#include "core/collections/SerializableCollection.h"

#include <list>

namespace TarnwickFPSRuntime::CoreModules {

/// A doubly linked list that can be a stored field.
template <class T>
class SerializableLinkedList : public SerializableCollection<SerializableLinkedList<T>, std::list<T>> {
public:
    /// An item's place; good until that item is removed. `end()` is none.
    using Node = typename std::list<T>::const_iterator;

    static void Describe(engine::TypeBuilder<SerializableLinkedList>& type) {
        type.Field("values", &SerializableLinkedList::stored);
    }

    SerializableLinkedList() = default;
    explicit SerializableLinkedList(const std::vector<T>& collection) { Assign(collection); }

    void Assign(const std::vector<T>& collection) { this->items.assign(collection.begin(), collection.end()); }

    Node Find(const T& value) const { return std::find(this->begin(), this->end(), value); }
    Node FindLast(const T& value) const {
        const auto found = std::find(this->items.rbegin(), this->items.rend(), value);
        return found != this->items.rend() ? std::prev(found.base()) : this->end();
    }

    // Whatever takes a node throws `std::out_of_range` for none, as removing from an empty list does.
    Node AddFirst(T value) { return this->items.insert(this->begin(), std::move(value)); }
    Node AddLast(T value) { return this->items.insert(this->end(), std::move(value)); }
    Node AddBefore(Node node, T value) { return this->items.insert(Checked(node), std::move(value)); }
    Node AddAfter(Node node, T value) { return this->items.insert(std::next(Checked(node)), std::move(value)); }

    void Remove(Node node) { this->items.erase(Checked(node)); }
    /// Removes the first item of that value; false if there is none.
    bool Remove(const T& value) {
        const Node node = Find(value);
        if (node == this->end()) {
            return false;
        }
        Remove(node);
        return true;
    }
    void RemoveFirst() { Remove(this->begin()); }
    void RemoveLast() {
        this->RequireItems();
        this->items.pop_back();
    }

private:
    Node Checked(Node node) const {
        if (node == this->end()) {
            throw std::out_of_range("The list has no such node.");
        }
        return node;
    }
};

} // namespace TarnwickFPSRuntime::CoreModules
