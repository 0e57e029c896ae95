# The Twemoji drawings the picture recipes name are compiled into the
# program. The recipes in assets/ name each drawing literally, as
# emoji("1f6d1") or emojiSvg("1f6d1"); a drawing that is not in the pinned
# package stops the build here.
target_sources(rekenbord_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/catalogue.h)
file(GLOB REKENBORD_PICTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
target_sources(rekenbord_core PRIVATE ${REKENBORD_PICTURE_SOURCES})
target_compile_options(rekenbord_core PRIVATE ${REKENBORD_WARNINGS})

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

qt_add_resources(rekenbord_core rekenbord_twemoji
  PREFIX /twemoji
  BASE ${_twemoji_build}
  FILES ${_files})
