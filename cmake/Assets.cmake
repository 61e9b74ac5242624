# The game looks for its assets beside its executable: our own, and the fonts and flags of the system's packages.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

find_file(DISPLAY_FONT LeagueSpartan-ExtraBold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)
find_file(COUNTRY_CODES iso_3166-1.json PATHS /usr/share/iso-codes/json REQUIRED)
find_path(FLAG_DIR us.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
file(GLOB flags ${FLAG_DIR}/??.png)
file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
    DEPENDS ${own_assets}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_DIR}/fonts ${ASSET_DIR}/flags
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${ASSET_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${DISPLAY_FONT} ${ASSET_DIR}/fonts/display.otf
    COMMAND ${CMAKE_COMMAND} -E copy ${FALLBACK_FONT} ${ASSET_DIR}/fonts/fallback.ttf
    COMMAND ${CMAKE_COMMAND} -E copy ${COUNTRY_CODES} ${ASSET_DIR}/countries.json
    COMMAND ${CMAKE_COMMAND} -E copy ${flags} ${ASSET_DIR}/flags
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
    COMMENT "Copying assets")
add_custom_target(assets DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
