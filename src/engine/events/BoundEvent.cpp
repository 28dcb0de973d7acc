/*
 * Turns lists of "target->Method" entries into bound calls and runs them. Read resolves the
 * target, Bind picks a method on it or on one of its components, and only then is a stored
 * argument read, as the method's parameter gives its type. CopyFrom passes the references through
 * a Copier, and Run makes the calls in list order.
 */
#include "engine/events/BoundEvent.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {
namespace {

using RaisedTypes = std::span<const std::type_info* const>;

// Types must match exactly and in order; no conversion between argument types is tried.
bool TakesRaised(const MethodInfo& method, RaisedTypes raised) {
    return std::ranges::equal(method.parameters, raised,
                              [](auto& parameter, auto* type) { return *parameter.argumentType == *type; });
}

const MethodInfo* FindCallable(const Object& target, std::string_view name, bool hasArgument, RaisedTypes raised) {
    if (hasArgument) {
        const MethodInfo* method = target.Type().FindMethod(name, 1);
        // A stored argument needs a parameter type that can be read from data, so a method without
        // a `read` function does not count.
        return method != nullptr && method->parameters[0].read != nullptr ? method : nullptr;
    }
    const MethodInfo* method = target.Type().FindMethod(name, raised.size());
    // A method that takes the raised arguments wins over one that takes none. For an event that
    // raises one int, a method with one int comes first, then a parameterless one; a method with
    // one bool is passed over.
    return method != nullptr && TakesRaised(*method, raised) ? method : target.Type().FindMethod(name, 0);
}

/// The object itself if it has the method, or else the one component of it that does.
BoundCalls::Call Bind(Object& named, std::string_view name, const Data* argument, RaisedTypes raised,
                      const Data& place) {
    BoundCalls::Call call{&named, FindCallable(named, name, argument != nullptr, raised)};
    auto* object = dynamic_cast<SceneObject*>(&named);
    if (call.method == nullptr && object != nullptr) {
        for (const auto& component : object->Components()) {
            const MethodInfo* method = FindCallable(*component, name, argument != nullptr, raised);
            // A second match is an error even if both components have the same type, so the order
            // of components cannot decide which one is called.
            if (method != nullptr && call.method != nullptr) {
                place.Fail(
                    fmt::format("several components of '{}' have the method '{}'; name one, as in \"@{}:{}->{}\"",
                                object->Path(), name, object->Name(), component->Type().name, name));
            }
            if (method != nullptr) {
                call = {component.get(), method};
            }
        }
    }
    // Read and Run use the method without a null check, so an entry that matched nothing has to be
    // reported here.
    if (call.method == nullptr) {
        place.Fail(fmt::format("'{}' has no method '{}' that takes {}", named.DebugName(), name,
                               argument != nullptr ? "one stored argument" : "no arguments, or those of this event"));
    }
    return call;
}

} // namespace

void BoundCalls::Read(const Data& data, Reader& reader, RaisedTypes raisedTypes) {
    calls.clear();
    for (const Data& entry : data.Items()) {
        const Data* argument = nullptr;
        if (entry.IsObject()) {
            entry.AllowOnly({"call", "with"});
            argument = entry.Find("with");
        }
        const std::string_view text = (entry.IsObject() ? entry["call"] : entry).AsString();
        // The last arrow splits the text, so a target's name may contain one: "@A->B->Play" gives
        // the target "@A->B" and the method "Play".
        const std::size_t arrow = text.rfind("->");
        if (arrow == std::string_view::npos) {
            entry.Fail(fmt::format("expected \"target->Method\", found \"{}\"", text));
        }
        Object& named = *reader.Resolve(text.substr(0, arrow), entry, ReferenceTo<Object>());
        Call& call = calls.emplace_back(Bind(named, text.substr(arrow + 2), argument, raisedTypes, entry));
        if (argument != nullptr) {
            call.argument = call.method->parameters[0].read(*argument, reader);
        }
    }
}

void BoundCalls::CopyFrom(const BoundCalls& other, Copier& copier) {
    calls = other.calls;
    for (Call& call : calls) {
        // The list was copied as a whole, so each reference is its own source and destination
        // here.
        CopyValue(call.target, call.target, copier);
        // The pointer form of any_cast gives null for another type instead of throwing, so other
        // arguments stay as plain copies.
        if (auto* reference = std::any_cast<Ref<Object>>(&call.argument)) {
            CopyValue(*reference, *reference, copier);
        }
    }
}

void BoundCalls::Run(std::span<const std::any> raised) const {
    for (const Call& call : calls) {
        if (call.target) {
            // A stored argument replaces those of the raise. A parameterless method is handed the
            // raised ones as well.
            call.method->invoke(call.target.Get(), call.argument.has_value() ? std::span(&call.argument, 1) : raised);
        }
    }
}

} // namespace engine
