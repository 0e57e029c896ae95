# The pictures are drawn once, when the program is built: the recipes in
# assets/ (painted in code, or made from the pinned Twemoji drawings) are run
# by rekenbord_bake_pictures, and the catalogue it writes is compiled into the
# program. The program paints from the finished pixels where they lie.
#
# The recipes name each Twemoji drawing literally, as emoji("1f6d1") or
# emojiSvg("1f6d1"); a drawing that is not in the pinned package stops the
# build here, and a recipe that draws nothing stops it when the catalogue is
# baked.
file(GLOB REKENBORD_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(rekenbord_picture_recipes STATIC ${REKENBORD_PICTURE_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/catalogue.h)
target_include_directories(rekenbord_picture_recipes PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(rekenbord_picture_recipes PUBLIC Qt6::Gui Qt6::Svg)
target_compile_options(rekenbord_picture_recipes PRIVATE ${REKENBORD_WARNINGS})

set(REKENBORD_TWEMOJI_DIR ${CMAKE_CURRENT_LIST_DIR}/../node_modules/@twemoji/svg)
if(NOT EXISTS ${REKENBORD_TWEMOJI_DIR}/1f6d1.svg)
  message(FATAL_ERROR "The Twemoji drawings are missing: run `npm ci` in ${CMAKE_CURRENT_LIST_DIR}/.. first.")
endif()

set(_codes)
foreach(_src ${REKENBORD_PICTURE_SOURCES})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_src})
  file(STRINGS ${_src} _lines REGEX "emoji(Svg)?\\(\"[0-9a-f-]+\"")
  foreach(_line ${_lines})
    string(REGEX MATCHALL "emoji(Svg)?\\(\"[0-9a-f-]+\"" _calls "${_line}")
    foreach(_call ${_calls})
      string(REGEX REPLACE "emoji(Svg)?\\(\"([0-9a-f-]+)\"" "\\2" _code "${_call}")
      list(APPEND _codes ${_code})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES _codes)

set(_twemoji_build ${CMAKE_CURRENT_BINARY_DIR}/twemoji)
set(_files)
foreach(_code ${_codes})
  if(NOT EXISTS ${REKENBORD_TWEMOJI_DIR}/${_code}.svg)
    message(FATAL_ERROR "A picture recipe names the Twemoji drawing ${_code}, which the package does not have.")
  endif()
  configure_file(${REKENBORD_TWEMOJI_DIR}/${_code}.svg ${_twemoji_build}/${_code}.svg COPYONLY)
  list(APPEND _files ${_twemoji_build}/${_code}.svg)
endforeach()

qt_add_resources(rekenbord_picture_recipes rekenbord_twemoji
  PREFIX /twemoji
  BASE ${_twemoji_build}
  FILES ${_files})

add_executable(rekenbord_bake_pictures ${CMAKE_CURRENT_LIST_DIR}/bake/main.cpp)
target_link_libraries(rekenbord_bake_pictures PRIVATE rekenbord_picture_recipes)
target_compile_options(rekenbord_bake_pictures PRIVATE ${REKENBORD_WARNINGS})

set(_catalogue_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(_catalogue ${_catalogue_dir}/catalogue.bin)
add_custom_command(OUTPUT ${_catalogue}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_catalogue_dir}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:rekenbord_bake_pictures> ${_catalogue}
  DEPENDS rekenbord_bake_pictures
  COMMENT "Drawing the pictures"
  VERBATIM)
# The catalogue goes into the program's read-only data as it is
# (common/catalogue_data.cpp).
target_sources(rekenbord_core PRIVATE ${_catalogue})
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/../common/catalogue_data.cpp PROPERTIES
  COMPILE_DEFINITIONS "REKENBORD_CATALOGUE_FILE=\"${_catalogue}\""
  OBJECT_DEPENDS ${_catalogue})
