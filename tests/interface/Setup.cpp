/*
 * Registers the interface types for the tests linked with it.
 */
#include "interface/InterfaceTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    TarnwickFPSRuntime::UIModules::RegisterInterfaceTypes();
}
