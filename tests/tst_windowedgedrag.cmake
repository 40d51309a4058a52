# The main window's edge drag meets a real window manager: a private X server (Xvfb)
# with openbox beside it, the pointer driven through the X server.
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_windowedgedrag)
  add_test(NAME tst_windowedgedrag_xvfb
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset"
      ${CMAKE_CURRENT_SOURCE_DIR}/openbox-run.sh $<TARGET_FILE:tst_windowedgedrag>)
  # Alone: xvfb-run's choice of a free display can race with another xvfb-run starting
  # at the same moment, and this test needs its own window manager on its own server.
  set_tests_properties(tst_windowedgedrag_xvfb PROPERTIES
    TIMEOUT 300
    RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR}")
endif()
