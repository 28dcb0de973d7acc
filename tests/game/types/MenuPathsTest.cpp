/*
 * Checks the editor menu entries attached to the registered classes, going through the type
 * registry without building a world. Tables pair a class name with the expected path, file name or
 * base, and the last test walks the whole registry. Both attribute kinds are read with
 * OwnAttribute, which looks at the class itself and not at its bases, so a derived class can be
 * seen to have no entry.
 */
#include "engine/types/MenuAttributes.h"
#include "support/WorldTest.h"

#include <set>

using namespace engine;

namespace {

/// A class, by name, and the text expected of it.
struct Expected {
    std::string_view type;
    std::string_view text;
};

class MenuPathsTest : public testing::Test {
protected:
    // The registry has to be filled before a lookup. The fixture is built anew for each test, so
    // within one run this is called repeatedly.
    MenuPathsTest() { RegisterTypesUnderTest(); }

    // Looks a class up by name and expects exactly one match. A short name shared by two classes
    // has to be qualified, as with the two RemoteBody classes in the first table.
    static const TypeInfo& Named(std::string_view name) {
        const std::vector<const TypeInfo*> found = Types::FindAll(name);
        EXPECT_EQ(found.size(), 1u) << name;
        // at() throws when nothing was found, which ends the test instead of reading past an empty
        // vector. The reference goes to the TypeInfo, not into the local vector, so it outlives
        // the call.
        return *found.at(0);
    }
};

TEST_F(MenuPathsTest, ClassesCarryTheirOwnComponentMenuPath) {
    const Expected cases[] = {
        {"TargetSceneLoader", "Tarnwick FPS Engine/Core Modules/Scene Management/Target Scene Loader"},
        {"PlayerRigidbodyController",
         "Tarnwick FPS Engine/System Modules/Controller/Rigidbody Controller/First Person Controller"},
        {"FPRigidbodyController",
         "Tarnwick FPS Engine/System Modules/Controller/Deprecated/Rigidbody Controller/First Person Controller"},
        {"DestructibleObject", "Tarnwick FPS Engine/System Modules/Interactive/Destructible Object"},
        {"SystemModules.RemoteBody", "Tarnwick FPS Engine/System Modules/Remote Body/Remote Body"},
        {"AnimatorEventDisabler", "Tarnwick FPS Engine/System Modules/Animator Utilities/Animation Event Disabler"},
        {"EquippableObjectIdentifier",
         "Tarnwick FPS Engine/System Modules/Inventory System/Equippable Object Identifier"},
        {"WeaponRayShotgunShootingSystem",
         "Tarnwick FPS Engine/Weapon Modules/Shooting/Raycast Shotgun Shooting System"},
        {"RayTrailHandler", "Tarnwick FPS Engine/Addons/Mobile/Weapon Modules/Ray Trail/Ray Trail Handler"},
        {"WeaponEffectsSystem", "Tarnwick FPS Engine/Weapon Modules/Other/Weapon Effects System (Deprecated)"},
        {"MeleeAnimatorSystem", "Tarnwick FPS Engine/Weapon Modules/Animation/Melee Animator System"},
        {"AIWeaponIK", "Tarnwick FPS Engine/AI Modules/AI Weapon IK"},
        {"AIDynamicRagdoll", "Tarnwick FPS Engine/AI Modules/Common/Dynamic Ragdoll/AI Dynamic Ragdoll"},
        // Derived classes that have no entry of their own, under bases that have one.
        {"CharacterHealth", ""},
        {"TarnwickFPSRuntime.RemoteBody", ""},
        {"FieldOfView", ""},
    };
    for (const auto& [type, path] : cases) {
        const auto* menu = OwnAttribute<ComponentMenuAttribute>(Named(type));
        // A class without an entry counts as an empty path, which is what the last three rows
        // expect; an entry inherited from the base would show up here as that base's path.
        EXPECT_EQ(menu != nullptr ? menu->Path : "", path) << type;
    }
}

TEST_F(MenuPathsTest, DataAssetsCarryTheirCreationMenuAndFileName) {
    const struct {
        std::string_view type;
        std::string_view path;
        std::string_view fileName;
    } cases[] = {
        {"InventoryItem", "Tarnwick FPS Engine/Inventory/Item", "New Inventory Item"},
        {"EquippableItem", "Tarnwick FPS Engine/Inventory/Equippable Item", "New Equippable Item"},
        {"RecoilConfig", "Tarnwick FPS Engine/Weapon/Recoil Config", ""},
        {"HeadBobSettings", "Tarnwick FPS Engine/Camera/Effect/Head Bob Settings", ""},
    };
    for (const auto& [type, path, fileName] : cases) {
        const auto* menu = OwnAttribute<AssetMenuAttribute>(Named(type));
        // The pointer is used right below, so a missing entry has to end the test here, leaving
        // the remaining rows unchecked.
        ASSERT_NE(menu, nullptr) << type;
        EXPECT_EQ(menu->Path, path) << type;
        EXPECT_EQ(menu->FileName, fileName) << type;
    }
}

// These classes add nothing to their bases' descriptions but a menu entry, and must still sit under those bases.
TEST_F(MenuPathsTest, ClassesDescribedForTheirMenuKeepTheirBases) {
    // In this table the text of a row is the name of the direct base, not a menu path.
    const Expected cases[] = {
        {"PlayerRigidbodyController", "PlayerController"},
        {"DestructibleObject", "ObjectHealth"},
        {"MeleeAnimatorSystem", "WiredAnimatorSystem"},
        {"WeaponRayShotgunShootingSystem", "WeaponRayShootingSystem"},
        {"WeaponPhysicsShotgunShootingSystem", "WeaponPhysicsShootingSystem"},
        {"AnimatorEventDisabler", "Component"},
    };
    for (const auto& [type, base] : cases) {
        const TypeInfo* actual = Named(type).base;
        // A type with no base is compared as an empty name, so it fails with a readable message
        // instead of a null access.
        EXPECT_EQ(actual != nullptr ? actual->name : "", base) << type;
    }
}

TEST_F(MenuPathsTest, EveryEntryIsUniqueAndFitsItsKindOfClass) {
    // Component and asset entries share this one set, so a path used by one of each kind is caught
    // too.
    std::set<std::string> paths;
    for (const TypeInfo* type : Types::All()) {
        if (const auto* menu = OwnAttribute<ComponentMenuAttribute>(*type)) {
            EXPECT_TRUE(type->IsA(TypeOf<Component>())) << type->qualifiedName;
            // insert reports false in `second` when the path was there already, which names the
            // duplicate.
            EXPECT_TRUE(paths.insert(menu->Path).second) << menu->Path;
        }
        if (const auto* menu = OwnAttribute<AssetMenuAttribute>(*type)) {
            EXPECT_TRUE(type->IsA(TypeOf<Asset>())) << type->qualifiedName;
            EXPECT_TRUE(paths.insert(menu->Path).second) << menu->Path;
        }
    }
    // With an empty registry the loop would check nothing and pass; this makes that case fail.
    EXPECT_FALSE(paths.empty());
}

} // namespace
