find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(Freetype REQUIRED)
find_package(OpenAL REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(benchmark CONFIG REQUIRED)

# Bullet's own CMake package is broken on Debian 12.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(SdlImage REQUIRED IMPORTED_TARGET SDL2_image)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name DetourCrowd Detour Recast)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(recast INTERFACE ${${name}_LIBRARY})
endforeach()

# The heap that every program's allocations come from. jemalloc keeps small objects of one size together, so the
# objects that a frame reads lie in fewer cache lines than in the C library's heap (see docs/performance.md). The
# sanitizers keep a heap of their own.
add_library(heap INTERFACE)
if(NOT CMAKE_BUILD_TYPE MATCHES "^(Sanitize|Fuzz)$")
    pkg_check_modules(Jemalloc REQUIRED IMPORTED_TARGET jemalloc)
    target_link_libraries(heap INTERFACE PkgConfig::Jemalloc)
    target_compile_definitions(heap INTERFACE GRAVELHORN_JEMALLOC)
endif()
