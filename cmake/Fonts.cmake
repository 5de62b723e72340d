# Finds the font files that resources/Fonts/*.xml name, and writes their paths into FontFiles.inc.
file(GLOB font_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/Fonts/*.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font_lists})
foreach(font_list IN LISTS font_lists)
  file(READ ${font_list} text)
  string(REGEX MATCHALL "[A-Za-z0-9_-]+\\.(ttf|ttc|otf)" names "${text}")
  list(APPEND font_names ${names})
endforeach()
list(REMOVE_DUPLICATES font_names)

set(QUENBY_FONT_FOLDERS /usr/share/fonts /usr/local/share/fonts CACHE STRING "Where fonts are looked for")
foreach(name IN LISTS font_names)
  find_file(font_${name} ${name} PATHS ${QUENBY_FONT_FOLDERS} NO_DEFAULT_PATH REQUIRED
            PATH_SUFFIXES truetype/lato truetype/comfortaa truetype/noto opentype/noto truetype/ancient-scripts)
  string(APPEND font_rows "\"${font_${name}}\",\n")
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/layers/engine/FontFiles.inc CONTENT "${font_rows}")
