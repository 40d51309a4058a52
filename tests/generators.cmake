# The generators in tools/ write a file only when its content changes, and the
# committed files are what they make.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME generators_unchanged
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/generators_unchanged.py)
endif()
