# tools/run.sh's stops before building and the layer check run alone (a script).
add_test(NAME tools_stop_early COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools_stop_early.sh)
set_tests_properties(tools_stop_early PROPERTIES ENVIRONMENT "TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
