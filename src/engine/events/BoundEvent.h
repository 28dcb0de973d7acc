#pragma once

#include "engine/types/Codec.h"
#include "engine/types/TypeInfo.h"

#include <any>
#include <array>
#include <span>
#include <vector>

namespace engine {

/// The calls of a `BoundEvent`, whatever its arguments.
class BoundCalls {
public:
    /// One entry of the list. Without a stored argument, a method with parameters gets those of the raise.
    struct Call {
        Ref<Object> target;
        const MethodInfo* method = nullptr;
        std::any argument;
    };

    const std::vector<Call>& Calls() const { return calls; }
    bool IsEmpty() const { return calls.empty(); }

    void Read(const Data& data, Reader& reader, std::span<const std::type_info* const> raisedTypes);
    void CopyFrom(const BoundCalls& other, Copier& copier);

protected:
    void Run(std::span<const std::any> raised) const;

private:
    std::vector<Call> calls;
};

/// A stored field that lists method calls to make, wired up in a scene or template:
///
///     "onClick": ["@GameManager->Pause", { "call": "@Pause Panel->SetActive", "with": true }]
///
/// Destroyed targets are skipped, and the list finishes even if an entry hides the object that holds it.
template <class... Args>
class BoundEvent : public BoundCalls {
public:
    void Invoke(const Args&... args) const {
        if (!IsEmpty()) {
            Run(std::array<std::any, sizeof...(Args)>{ToArgument(args)...});
        }
    }
};

template <class... Args>
struct Codec<BoundEvent<Args...>> {
    static void Read(BoundEvent<Args...>& value, const Data& data, Reader& reader) {
        value.Read(data, reader, std::array<const std::type_info*, sizeof...(Args)>{&typeid(ArgumentType<Args>)...});
    }
    static void Copy(BoundEvent<Args...>& to, BoundEvent<Args...>& from, Copier& copier) { to.CopyFrom(from, copier); }
};

} // namespace engine
