# The same walk with a real window manager: a private X server (Xvfb) with openbox
# beside it, where activation and focus are the window system's.
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_keyboardonly)
  add_test(NAME tst_keyboardonly_xvfb
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset"
      ${CMAKE_CURRENT_SOURCE_DIR}/openbox-run.sh $<TARGET_FILE:tst_keyboardonly>)
  # Alone: xvfb-run's choice of a free display can race with another xvfb-run starting
  # at the same moment.
  set_tests_properties(tst_keyboardonly_xvfb PROPERTIES
    TIMEOUT 600
    RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()

# The macro editor's recorder and key fields once more on an X server without a window
# manager, where the keyboard grab meets the server's own focus handling alone.
if(TAVRIX_XVFB_RUN AND TARGET tst_keyboardonly)
  add_test(NAME tst_keyboardonly_xvfb_nowm
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset"
      $<TARGET_FILE:tst_keyboardonly> recordAndStopAMacroWithKeysAlone)
  set_tests_properties(tst_keyboardonly_xvfb_nowm PROPERTIES
    TIMEOUT 600
    RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
