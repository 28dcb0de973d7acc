/*
 * Tells the two written forms of a dictionary apart.
 */
#include "core/collections/SerializableDictionary.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

bool SerializableDictionaryBase::IsWrittenAsArrays(const Data& data) {
    const auto isArray = [](const Data& member) {
        return (member.Key() == "keys" || member.Key() == "values") && (member.IsArray() || member.IsNull());
    };
    // `all_of` holds for an empty list, so `{}` is ruled out first. One other member, as in `{
    // "keys": [], "Idle": 1 }`, also gives false.
    return !data.Members().empty() && std::ranges::all_of(data.Members(), isArray);
}

} // namespace TarnwickFPSRuntime::CoreModules
