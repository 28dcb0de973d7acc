/*
 * Gives each object a process-wide id and a cell that holds it, so that a weak reference can tell
 * whether its object lives by comparing the two. Construction takes a cell; destruction zeroes it
 * and puts it up for reuse. One mutex guards the whole table.
 */
#include "engine/base/Object.h"

#include "engine/base/Errors.h"
#include "engine/types/TypeInfo.h"

#include <fmt/format.h>

#include <deque>
#include <mutex>
#include <vector>

namespace engine {
namespace {

/// The cells that weak references look at.
struct CellTable {
    std::mutex mutex;
    std::deque<ObjectId> cells;
    std::vector<ObjectId*> unused;
    ObjectId lastId = 0;
};

CellTable& Cells() {
    // Never destroyed: statics may hold objects and references until the process ends.
    static CellTable* table = std::make_unique<CellTable>().release();
    return *table;
}

} // namespace

Object::Object() {
    CellTable& table = Cells();
    const std::lock_guard lock(table.mutex);
    if (table.unused.empty()) {
        // A deque grows at its end without moving its elements, so the cells already handed out
        // keep their addresses.
        lifetime.cell = &table.cells.emplace_back();
    } else {
        // Old references to this cell stay dead, because the new id differs from the one they
        // kept.
        lifetime.cell = table.unused.back();
        table.unused.pop_back();
    }
    *lifetime.cell = lifetime.id = ++table.lastId;
}

Object::~Object() {
    CellTable& table = Cells();
    const std::lock_guard lock(table.mutex);
    *lifetime.cell = 0;
    table.unused.push_back(lifetime.cell);
}

const TypeInfo& Object::Type() const {
    if (const TypeInfo* type = Types::Find(typeid(*this))) {
        return *type;
    }
    throw std::logic_error(fmt::format("the class {} has not been registered", Types::QualifiedNameOf(typeid(*this))));
}

std::string Object::DebugName() const {
    return Types::NameOf(typeid(*this));
}

void ThrowNullReference(const std::type_info& pointerType) {
    std::string name = Types::NameOf(pointerType);
    // The name is that of a pointer type, so its last character, the `*`, is dropped.
    name.pop_back();
    throw NullReferenceError(fmt::format("followed an empty or destroyed reference to {}", name));
}

} // namespace engine
