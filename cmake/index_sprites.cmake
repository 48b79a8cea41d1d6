# Lists every drawing's size and borders, so that the game lays screens out without reading pictures.
include(${CMAKE_CURRENT_LIST_DIR}/svg_header.cmake)
file(GLOB_RECURSE drawings RELATIVE ${ART} ${ART}/*.svg)
set(entries)
foreach(drawing IN LISTS drawings)
  read_svg_header(${ART}/${drawing})
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  list(APPEND entries
       "\"${name}\":{\"size\":[${width},${height}],\"slice\":[${slice}],\"shaded\":${shaded}}")
endforeach()
list(JOIN entries ",\n" entries)
file(WRITE ${INDEX} "{\n${entries}\n}\n")
