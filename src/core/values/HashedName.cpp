/*
 * Keeps name and hash in step: both the setter and the shorthand go through `SetName`, and data
 * that is not a string changes nothing.
 */
#include "core/values/HashedName.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

void HashedName::Describe(TypeBuilder<HashedName>& type) {
    type.Field("name", &HashedName::name);
}

void HashedName::SetName(std::string value) {
    name = std::move(value);
    RegerenateHash();
}

bool HashedName::ReadShorthand(const Data& data, Reader&) {
    if (data.IsString()) {
        SetName(data.AsString());
    }
    return data.IsString();
}

} // namespace TarnwickFPSRuntime::CoreModules
