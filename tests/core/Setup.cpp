/*
 * Registers the core types, so the tests can build them from data.
 */
#include "core/CoreTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    TarnwickFPSRuntime::CoreModules::RegisterCoreTypes();
}
