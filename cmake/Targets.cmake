# What every file of the project is compiled with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads heap)

# precompile(NAME HEADER LIBRARY...): a target that only holds a precompiled header for others to reuse.
function(precompile name header)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${header})
endfunction()

precompile(precompiled ${PROJECT_SOURCE_DIR}/src/engine/Precompiled.h common)

# add_layer(FOLDER LAYER...): one library from every source file below src/FOLDER, standing on the given layers.
function(add_layer folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    add_library(${folder} STATIC ${sources})
    target_link_libraries(${folder} PUBLIC common ${ARGN})
    target_precompile_headers(${folder} REUSE_FROM precompiled)
endfunction()
