#pragma once

#include <string_view>
#include <utility>

/// Two physic materials, two textures, and a terrain 20 m across: grass, with sand around (15, 5). Its collider is
/// stone.
inline constexpr std::pair<std::string_view, std::string_view> SurfaceAssets[] = {
    {"Stone", R"({ "$type": "PhysicMaterial" })"},
    {"Glass", R"({ "$type": "PhysicMaterial" })"},
    {"Grass.svg", R"(<svg width="2" height="2"><rect width="2" height="2" fill="#00ff00"/></svg>)"},
    {"Sand.svg", R"(<svg width="2" height="2"><rect width="2" height="2" fill="#ffff00"/></svg>)"},
    {"Field", R"({ "tag": "Terrain", "position": [100, 1, 100], "components": {
        "TerrainCollider": { "material": "Stone" },
        "Terrain": { "data": { "size": [20, 20], "cells": 4, "paintCells": 20, "layers": [
            { "diffuseTexture": "Grass" },
            { "diffuseTexture": "Sand", "areas": [{ "at": [15, 5], "radius": 3 }] } ] } } } })"},
};
