/*
 * Keeps the registry of class descriptions for the whole process and uses them to load, copy and
 * look up classes by name. `Types::Declare` enters an empty description, which `TypeOf` then fills
 * in place, so the registry's pointers must stay good. Reading, copying and searching walk the
 * `base` chain. Wherever an instance is involved, each step up converts its pointer with `toBase`,
 * because field functions expect a pointer to the class that declared them.
 */
#include "engine/types/TypeInfo.h"

#include "engine/types/Data.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    // A deque leaves earlier elements where they are when it grows. The other three containers,
    // `base` pointers and `TypeOf` all hold addresses into it, which a growing vector would break.
    std::deque<TypeInfo> types;
    std::vector<const TypeInfo*> all;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
    // Keyed by short name, which classes in different namespaces may share, hence a multimap.
    std::multimap<std::string, const TypeInfo*, std::less<>> byName;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Moves on past each replacement, so inserted text is not searched again. `from` must not be
// empty, as an empty match is found everywhere and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

/// What follows the last dot, leaving template arguments alone.
std::string_view LastPart(std::string_view qualifiedName) {
    // The search for a dot runs backwards from the first "<": "A.B<C.D>" gives "B<C.D>". Without a
    // dot, `npos + 1` wraps to 0 and the whole name is returned.
    return qualifiedName.substr(qualifiedName.rfind('.', qualifiedName.find('<')) + 1);
}

// The class's own fields come first, so one that repeats a base's name hides the base's from data.
bool ReadField(const TypeInfo& type, void* instance, const Data& member, Reader& reader) {
    const auto field = std::ranges::find(type.fields, member.Key(), &FieldInfo::name);
    if (field != type.fields.end()) {
        field->read(instance, member, reader);
        return true;
    }
    return type.base != nullptr && ReadField(*type.base, type.toBase(instance), member, reader);
}

void CopyFields(const TypeInfo& type, void* to, void* from, Copier& copier) {
    if (type.base != nullptr) {
        CopyFields(*type.base, type.toBase(to), type.toBase(from), copier);
    }
    for (const FieldInfo& field : type.fields) {
        field.copy(to, from, copier);
    }
}

std::string FieldNames(const TypeInfo& type) {
    std::vector<std::string_view> names;
    for (const TypeInfo* each = &type; each != nullptr; each = each->base) {
        for (const FieldInfo& field : each->fields) {
            names.push_back(field.name);
        }
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || (base != nullptr && base->IsA(other));
}

// An overload with another parameter count does not hide the base's method, since the search goes
// on until both match.
const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, std::size_t parameterCount) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName && method.parameters.size() == parameterCount) {
            return &method;
        }
    }
    return base != nullptr ? base->FindMethod(methodName, parameterCount) : nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view eventName) const {
    const auto event = std::ranges::find(events, eventName, &EventInfo::name);
    if (event != events.end()) {
        return &*event;
    }
    return base != nullptr ? base->FindEvent(eventName) : nullptr;
}

// Fields are set in the order of the data, and those it leaves out keep their present values. Only
// this class's `afterLoad` is called, not its base's; `BuildType` also sets it for an inherited
// callback, so that runs once.
void TypeInfo::Read(void* instance, const Data& data, Reader& reader) const {
    for (const Data& member : data.Members()) {
        if (!member.Key().starts_with('$') && !ReadField(*this, instance, member, reader)) {
            member.Fail(fmt::format("{} has no field '{}'; it has: {}", name, member.Key(), FieldNames(*this)));
        }
    }
    if (afterLoad != nullptr) {
        // A check after loading knows the values but not where they were written.
        try {
            afterLoad(instance);
        } catch (const std::invalid_argument& error) {
            data.Fail(error.what());
        }
    }
}

void TypeInfo::Copy(void* to, void* from, Copier& copier) const {
    if (beforeSave != nullptr) {
        // Runs on the source, which may change it, and must come before its fields are read.
        beforeSave(from);
    }
    CopyFields(*this, to, from, copier);
    if (afterLoad != nullptr) {
        afterLoad(to);
    }
}

const std::vector<const TypeInfo*>& Types::All() {
    return TheRegistry().all;
}

const TypeInfo* Types::Find(const std::type_info& id) {
    const auto found = TheRegistry().byId.find(id);
    return found != TheRegistry().byId.end() ? found->second : nullptr;
}

std::vector<const TypeInfo*> Types::FindAll(std::string_view name, const TypeInfo* base) {
    std::vector<const TypeInfo*> found;
    // The short name narrows the search, then `IsNamed` checks the rest: "UI.Button" looks up
    // "Button" and keeps those whose qualified name ends in "UI.Button".
    const auto [first, last] = TheRegistry().byName.equal_range(LastPart(name));
    for (auto entry = first; entry != last; ++entry) {
        const TypeInfo& type = *entry->second;
        if (type.IsNamed(name) && (base == nullptr || type.IsA(*base))) {
            found.push_back(&type);
        }
    }
    return found;
}

bool TypeInfo::IsNamed(std::string_view text) const {
    // "B.C" matches "A.B.C" but not "A.XB.C". The equal-size test must come before the index,
    // which would wrap below zero for a full match.
    return qualifiedName.ends_with(text) &&
           (qualifiedName.size() == text.size() || qualifiedName[qualifiedName.size() - text.size() - 1] == '.');
}

const TypeInfo& Types::Resolve(std::string_view name, const TypeInfo& base, const Data& place) {
    std::vector<const TypeInfo*> found = FindAll(name, &base);
    if (found.empty()) {
        // Searching again without `base` tells an unknown name from one of the wrong kind.
        place.Fail(FindAll(name).empty() ? fmt::format("unknown type '{}'", name)
                                         : fmt::format("'{}' is not a kind of {}", name, base.name));
    }
    // Dropped before the ambiguity check, so a class that cannot be created does not compete with
    // one that can.
    std::erase_if(found, [](const TypeInfo* type) { return type->create == nullptr; });
    if (found.empty()) {
        place.Fail(fmt::format("'{}' is abstract", name));
    }
    if (found.size() > 1) {
        place.Fail(fmt::format("'{}' could be {} or {}", name, found[0]->qualifiedName, found[1]->qualifiedName));
    }
    return *found[0];
}

std::string Types::QualifiedNameOf(const std::type_info& id) {
    // The demangler allocates with `malloc`, so the result needs `free`. It is null on failure,
    // and the raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : id.name();
    // Must precede the next replacement, which would change the "::" that this one looks for.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string Types::NameOf(const std::type_info& id) {
    return std::string(LastPart(QualifiedNameOf(id)));
}

// Call once for each type, as `TypeOf` does: a second entry under the same name would make
// `Resolve` find two.
TypeInfo& Types::Declare(const std::type_info& id) {
    Registry& registry = TheRegistry();
    TypeInfo& type = registry.types.emplace_back();
    type.id = &id;
    type.qualifiedName = QualifiedNameOf(id);
    type.name = LastPart(type.qualifiedName);
    registry.all.push_back(&type);
    registry.byId.emplace(id, &type);
    registry.byName.emplace(type.name, &type);
    return type;
}

} // namespace engine
