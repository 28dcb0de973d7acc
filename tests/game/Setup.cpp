/*
 * Registers the game's own types for the tests.
 */
#include "game/GameTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    Gravelhorn::Scripts::RegisterGameTypes();
}
