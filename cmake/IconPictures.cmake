# The designer's icons as pictures at the pixel sizes its window asks for
# first, on ordinary and double-density screens, rendered at build time
# (cmake/RenderIconPictures.cpp) with the code the designer draws them with
# at run time: gui/SvgIconEngine takes a picture when there is one for the
# size asked for, and draws the SVG file for any other size. They are
# compiled into zrn_app under :/icons/pictures/.
add_executable(render_icon_pictures ${CMAKE_CURRENT_LIST_DIR}/RenderIconPictures.cpp
                                    ${CMAKE_SOURCE_DIR}/gui/SvgPicture.cpp)
target_include_directories(render_icon_pictures PRIVATE ${CMAKE_BINARY_DIR}/folders/gui)
target_link_libraries(render_icon_pictures PRIVATE Qt6::Gui)

set(ZRN_ICON_PICTURES_FOLDER ${CMAKE_BINARY_DIR}/icon-pictures)
set(ZRN_ICON_PICTURES "")

# The pictures of the icons matching pattern (in resources/icons) at the
# sides given, in pixels.
function(zrn_icon_pictures pattern)
  file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/icons/${pattern})
  set(pictures "")
  foreach(drawing ${drawings})
    get_filename_component(name ${drawing} NAME_WE)
    foreach(size ${ARGN})
      list(APPEND pictures ${ZRN_ICON_PICTURES_FOLDER}/${name}-${size}.argb)
    endforeach()
  endforeach()
  string(REPLACE ";" "," sizes "${ARGN}")
  add_custom_command(
    OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZRN_ICON_PICTURES_FOLDER}
    # Leaks of the font and platform libraries are none of the build's
    # business in a sanitized tree.
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:render_icon_pictures> ${ZRN_ICON_PICTURES_FOLDER} ${sizes} ${drawings}
    DEPENDS render_icon_pictures ${drawings}
    COMMENT "Rendering the pictures of resources/icons/${pattern}"
    VERBATIM)
  set(ZRN_ICON_PICTURES ${ZRN_ICON_PICTURES} ${pictures} PARENT_SCOPE)
endfunction()

# The tool bars' buttons draw their 16-pixel icons 14 pixels high, the
# toolbox's tools 24; the window system takes the program's icon at four
# sizes.
zrn_icon_pictures("toolbar-*.svg" 14 28)
zrn_icon_pictures("align-*.svg" 14 28)
zrn_icon_pictures("tool-*.svg" 24 48)
zrn_icon_pictures("zrn.svg" 16 32 64 128)

set(ZRN_ICON_PICTURES_LIST "")
foreach(picture ${ZRN_ICON_PICTURES})
  get_filename_component(name ${picture} NAME)
  string(APPEND ZRN_ICON_PICTURES_LIST "    <file>${name}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${ZRN_ICON_PICTURES_FOLDER}/icon-pictures.qrc
     CONTENT "<RCC>\n  <qresource prefix=\"/icons/pictures\">\n${ZRN_ICON_PICTURES_LIST}  </qresource>\n</RCC>\n")
# Stored as they are: a picture is read by a copy, with nothing to unpack.
qt6_add_resources(ZRN_ICON_PICTURES_SOURCE ${ZRN_ICON_PICTURES_FOLDER}/icon-pictures.qrc OPTIONS --no-compress)
target_sources(zrn_app PRIVATE ${ZRN_ICON_PICTURES_SOURCE})
