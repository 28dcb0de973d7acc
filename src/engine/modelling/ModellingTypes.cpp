/*
 * Registers meshes, palettes and textures as types, and ties the .svg and .png file endings to the
 * Texture functions that turn a file's contents into an asset.
 */
#include "engine/modelling/ModellingTypes.h"

#include "engine/modelling/Palette.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Texture.h"

namespace engine {

void RegisterModellingTypes() {
    RegisterTypes<Mesh, Palette, Texture>();
    Assets::RegisterFileType(".svg",
                             [](std::string_view text) -> std::unique_ptr<Asset> { return Texture::FromSvg(text); });
    Assets::RegisterFileType(".png",
                             [](std::string_view bytes) -> std::unique_ptr<Asset> { return Texture::FromPng(bytes); });
}

} // namespace engine
