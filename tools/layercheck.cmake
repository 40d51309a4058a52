cmake_minimum_required(VERSION 3.16)
# Refuses an include of a folder that lies above the including folder, and a Qt
# Widgets include in the layers below the pages. Run as:
#   cmake -DTOP=<source dir> -P tools/layercheck.cmake
# The folders, bottom to top: a folder may include itself and the folders before it.
# The first four are the libraries that see Qt Core and Gui only.
if(NOT TOP)
  message(FATAL_ERROR "Name the source folder: cmake -DTOP=<source dir> -P tools/layercheck.cmake")
endif()
# A relative TOP (-DTOP=.) is taken from the folder cmake runs in.
get_filename_component(TOP "${TOP}" ABSOLUTE)
set(order
  model sdk platform devicelink
  appcore widgets keyboardview magnetic keys advancedkeys lighting devicepage macros firmware app)
set(no_widgets model sdk platform devicelink)
set(failures "")
set(allowed "")
foreach(folder IN LISTS order)
  list(APPEND allowed ${folder})
  set(forbidden ${order})
  list(REMOVE_ITEM forbidden ${allowed})
  if(folder IN_LIST no_widgets)
    list(APPEND forbidden QtWidgets)
  endif()
  file(GLOB_RECURSE files ${TOP}/${folder}/*.h ${TOP}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_]+)/" AND CMAKE_MATCH_1 IN_LIST forbidden)
        file(RELATIVE_PATH rel ${TOP} ${file})
        string(APPEND failures "  ${rel}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  string(REPLACE ";" " " order_text "${order}")
  message(FATAL_ERROR "An include reaches a folder above the including one (folders from the bottom: ${order_text}):\n${failures}")
endif()
