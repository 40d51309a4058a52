# The editor on private X servers of 800x600 and 1024x768, smaller than its designed
# 1050x690, where it must lie whole on the screen, every button and text in view; and
# at 1366x768, where it keeps its designed size.
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_macropage)
  foreach(screen 800x600 1024x768 1366x768)
    add_test(NAME tst_macropage_xvfb${screen}
      COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 ${screen}x24 -noreset" $<TARGET_FILE:tst_macropage> fitsTheScreen)
    set_tests_properties(tst_macropage_xvfb${screen} PROPERTIES
      TIMEOUT 300
      ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
  endforeach()
endif()
