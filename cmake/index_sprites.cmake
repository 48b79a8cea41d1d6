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

include(${CMAKE_CURRENT_LIST_DIR}/photo_layers.cmake)
file(GLOB photos ${PHOTOS}/*.svg)
foreach(photo IN LISTS photos)
  cmake_path(GET photo STEM name)
  foreach(size IN LISTS photo_sizes)
    list(JOIN photo_${size} "," extent)
    foreach(layer IN LISTS photo_layers)
      list(APPEND entries
           "\"photos/${name}/${size}${layer}\":{\"size\":[${extent}],\"slice\":[0,0,0,0],\"shaded\":false}")
    endforeach()
  endforeach()
endforeach()

list(JOIN entries ",\n" entries)
file(WRITE ${INDEX} "{\n${entries}\n}\n")
