# A second run on a private X server with no window manager: nothing but the program
# itself gives a new window the keyboard there.
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_firmwareupdate)
  add_test(NAME tst_firmwareupdate_xvfb
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset" $<TARGET_FILE:tst_firmwareupdate>
      askedForCheckTakesTheKeyboard)
  set_tests_properties(tst_firmwareupdate_xvfb PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
