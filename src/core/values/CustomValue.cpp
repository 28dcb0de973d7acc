/*
 * Describes the kind and the four carrier fields under their data names; nothing here checks that
 * the kind and the filled field agree.
 */
#include "core/values/CustomValue.h"

using namespace engine;

namespace TarnwickFPSRuntime::CoreModules {

void CustomValue::Describe(TypeBuilder<CustomValue>& type) {
    type.Field("valueType", &CustomValue::valueType)
        .Field("numberValue", &CustomValue::numberValue)
        .Field("stringValue", &CustomValue::stringValue)
        .Field("axesValue", &CustomValue::axesValue)
        .Field("objectValue", &CustomValue::objectValue);
}

} // namespace TarnwickFPSRuntime::CoreModules
