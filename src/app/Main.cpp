#include "engine/frame/World.h"
#include "game/GameTypes.h"

int main() {
    Gravelhorn::Scripts::RegisterGameTypes();
    engine::World world({});
}
