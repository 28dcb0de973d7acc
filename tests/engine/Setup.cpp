/*
 * Registers the engine's own types for the tests to use.
 */
#include "engine/EngineTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    engine::RegisterEngineTypes();
}
