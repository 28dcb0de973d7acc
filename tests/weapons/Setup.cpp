#include "support/WorldTest.h"
#include "weapons/WeaponTypes.h"

// Gives the worlds of this test program the weapon types.
void RegisterTypesUnderTest() {
    TarnwickFPSRuntime::WeaponModules::RegisterWeaponTypes();
}
