# Programs find their data beside themselves: `assets` links to the source tree, and `system-assets` holds the fonts.
file(RELATIVE_PATH assets_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_from_build} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

function(provide_font name file)
    file(GLOB_RECURSE found /usr/share/fonts/*/${file} /usr/local/share/fonts/*/${file})
    if(NOT found)
        message(FATAL_ERROR "The font ${file} is not installed; packages.txt lists the font packages.")
    endif()
    list(GET found 0 source)
    cmake_path(GET source EXTENSION LAST_ONLY extension)
    configure_file(${source} ${PROJECT_BINARY_DIR}/system-assets/Fonts/${name}${extension} COPYONLY)
endfunction()

provide_font(Bold Dosis-ExtraBold.otf)
provide_font(Regular Dosis-SemiBold.otf)
provide_font(Title BebasNeue-Bold.otf)
provide_font(Mono DejaVuSansMono.ttf)
provide_font(Fallback DejaVuSans-Bold.ttf)
