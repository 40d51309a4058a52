# What a screen reader reads over AT-SPI: a private X server (Xvfb) with openbox, a
# private session bus with its accessibility bus, and a client of our own
# (tests/atspi-probe.py, python3-gi with the Atspi typelib).
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_screenreader)
  add_test(NAME tst_screenreader_xvfb
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset"
      ${CMAKE_CURRENT_SOURCE_DIR}/openbox-run.sh
      ${CMAKE_CURRENT_SOURCE_DIR}/atspi-bus-run.sh $<TARGET_FILE:tst_screenreader>)
  # Alone: xvfb-run's choice of a free display can race with another xvfb-run starting
  # at the same moment, and the test presses keys on its own server.
  set_tests_properties(tst_screenreader_xvfb PROPERTIES
    TIMEOUT 300
    RUN_SERIAL TRUE
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_ATSPI=1;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR}")
endif()
