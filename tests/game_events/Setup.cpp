/*
 * Registers the game event types for the tests linked with it.
 */
#include "game_events/GameEventTypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    Gravelhorn::Scripts::RegisterGameEventTypes();
}
