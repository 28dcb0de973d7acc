/*
 * Makes the character component types known to this test program.
 */
#include "characters/CharacterTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    TarnwickFPSRuntime::SystemModules::RegisterCharacterTypes();
}
