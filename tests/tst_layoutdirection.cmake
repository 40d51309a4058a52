# The walk of every tab in every language at every size (panelsLieWholeAtEveryWidth)
# takes most of this program's time: it runs in groups of languages, each a test of its
# own beside the others and beside the program's other functions.
set(layoutdirection_language_groups
  "Zh_SM Zh_TR English Japanese Korean"
  "Russian Arabic Spanish Portugal German"
  "Italian Polish French Ukrainian Czech")
set(layoutdirection_tabs "trigger" "keys QR108" "keys QM68" "performance" "lighting")

file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/tst_layoutdirection.cpp layoutdirection_declared
  REGEX "^    void [A-Za-z0-9]+\\(\\);$")
set(layoutdirection_others)
foreach(line IN LISTS layoutdirection_declared)
  string(REGEX REPLACE "^    void ([A-Za-z0-9]+)\\(\\);$" "\\1" function "${line}")
  if(NOT function MATCHES "^(panelsLieWholeAtEveryWidth|init|cleanup|initTestCase|cleanupTestCase)$")
    list(APPEND layoutdirection_others ${function})
  endif()
endforeach()

set(layoutdirection_groups)
set(layoutdirection_group_number 0)
foreach(languages IN LISTS layoutdirection_language_groups)
  math(EXPR layoutdirection_group_number "${layoutdirection_group_number} + 1")
  separate_arguments(languages UNIX_COMMAND "${languages}")
  set(rows)
  foreach(language IN LISTS languages)
    foreach(tab IN LISTS layoutdirection_tabs)
      list(APPEND rows "panelsLieWholeAtEveryWidth:${tab}, ${language}")
    endforeach()
  endforeach()
  add_test(NAME tst_layoutdirection_panels${layoutdirection_group_number} COMMAND tst_layoutdirection ${rows})
  list(APPEND layoutdirection_groups tst_layoutdirection_panels${layoutdirection_group_number})
endforeach()
add_test(NAME tst_layoutdirection_others COMMAND tst_layoutdirection ${layoutdirection_others})
list(APPEND layoutdirection_groups tst_layoutdirection_others)

foreach(group IN LISTS layoutdirection_groups)
  set_tests_properties(${group} PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "${TAVRIX_TEST_ENVIRONMENT}")
  if(TAVRIX_SANITIZE MATCHES "thread")
    set_property(TEST ${group} APPEND PROPERTY ENVIRONMENT
      "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tsan.supp")
  endif()
endforeach()
