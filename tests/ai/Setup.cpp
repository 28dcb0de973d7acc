/*
 * Makes the AI types known by handing over to RegisterAITypes().
 */
#include "ai/AITypes.h"
#include "support/WorldTest.h"

void RegisterTypesUnderTest() {
    TarnwickFPSRuntime::AIModules::RegisterAITypes();
}
