# Bakes one SVG. Small drawings are baked at twice their size, because they are often shown larger.
# HALF gets the same drawing at half a pixel a unit, which is all that a small window needs.
include(${CMAKE_CURRENT_LIST_DIR}/svg_header.cmake)
read_svg_header(${SOURCE})
set(zoom 2)
if(width GREATER 320 OR height GREATER 320)
  set(zoom 1)
endif()
execute_process(COMMAND ${RSVG_CONVERT} --zoom ${zoom} --output ${PICTURE} ${SOURCE}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${RSVG_CONVERT} --zoom 0.5 --output ${HALF} ${SOURCE}
                COMMAND_ERROR_IS_FATAL ANY)
