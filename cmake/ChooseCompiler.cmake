# Runs before project(): picks a recent clang unless the caller named a compiler.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(GRAVELHORN_CLANG NAMES clang++-19 clang++-20 clang++-21)
    if(GRAVELHORN_CLANG)
        set(CMAKE_CXX_COMPILER ${GRAVELHORN_CLANG})
    endif()
endif()
