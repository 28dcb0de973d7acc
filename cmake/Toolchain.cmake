if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Gravelhorn needs clang 19 or later, but found ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}. "
        "Its timed routines are C++20 coroutines, and g++ 12 miscompiles co_yield operands into double frees "
        "without a warning. Run ./play.sh --build-only, or install clang-19 and configure an empty build folder.")
endif()

option(GRAVELHORN_WERROR "Treat warnings as errors" OFF)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "Release, Debug, Sanitize or Fuzz" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS \
-fsanitize=address,undefined -fno-sanitize-recover=all")
# The fuzz targets' build: the same checks, and the coverage that steers the fuzzer through every layer it reaches.
set(CMAKE_CXX_FLAGS_FUZZ "${CMAKE_CXX_FLAGS_SANITIZE} -fsanitize=fuzzer-no-link")

# No fused multiply-add: the same seed gives the same run on every processor.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
# std::stable_sort in libstdc++ 12 calls a function that the same library marks deprecated.
add_compile_options(-Wno-deprecated-declarations)
if(GRAVELHORN_WERROR)
    add_compile_options(-Werror)
endif()

find_program(GRAVELHORN_CCACHE ccache)
if(GRAVELHORN_CCACHE)
    # Both settings are what ccache needs to cache files built with a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${GRAVELHORN_CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(GRAVELHORN_MOLD mold)
if(GRAVELHORN_MOLD)
    # Each segment starts on a page of its own. Packed, as mold 1.10 packs them by default, the read-only-after-start
    # part of a large program can begin a few bytes before the page of its writable segment, on a page that nothing
    # maps; the loader then refuses to start the program ("cannot apply additional memory protection").
    add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
