/*
 * Erases a single entry from a vector and keeps the order of the rest, with a bad index reported
 * by an exception and a missing match by the return value.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace TarnwickFPSRuntime::AIModules {

/// Throws `std::out_of_range` for a bad index.
template <class T>
void EraseAt(std::vector<T>& list, int index) {
    // Compares by value across signed and unsigned. An index equal to the size is refused too,
    // since the end iterator cannot be erased.
    if (index < 0 || std::cmp_greater_equal(index, list.size())) {
        throw std::out_of_range("The index is outside the list.");
    }
    list.erase(list.begin() + index);
}

/// False if no entry matches.
template <class T>
bool EraseFirst(std::vector<T>& list, auto matches) {
    const auto found = std::ranges::find_if(list, matches);
    if (found == list.end()) {
        return false;
    }
    list.erase(found);
    return true;
}

} // namespace TarnwickFPSRuntime::AIModules
