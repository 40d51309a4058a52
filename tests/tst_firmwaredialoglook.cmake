# A second run on a private X server at 1366x768, where the rows lie side by side.
find_program(TAVRIX_XVFB_RUN xvfb-run)
if(TAVRIX_XVFB_RUN AND TARGET tst_firmwaredialoglook)
  add_test(NAME tst_firmwaredialoglook_xvfb
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1366x768x24 -noreset" $<TARGET_FILE:tst_firmwaredialoglook>
      columnsShowTheirTextsWhole rowsStayWholeWhenOneGrows noticesNeverCoverTheRows reasonsToldOnceOnScreen
      rowsStayUnderThePointerWhileTheBandChanges hoverGoesWithRowsScrolledAway restsWhenNothingChanges
      nothingMovesThroughEveryRowState)
  set_tests_properties(tst_firmwaredialoglook_xvfb PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
# And at 1024x768, where the dialog must stay whole on the screen when it grows.
if(TAVRIX_XVFB_RUN AND TARGET tst_firmwaredialoglook)
  add_test(NAME tst_firmwaredialoglook_xvfb1024
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1024x768x24 -noreset" $<TARGET_FILE:tst_firmwaredialoglook>
      reasonsToldOnceOnScreen focusedControlIsScrolledIntoView rowsStayUnderThePointerWhileTheBandChanges
      keysBringEveryRowIntoViewWhenNoUpdateCan nothingMovesThroughEveryRowState sizeHoldsForAFirstRefusalAndANewRow)
  set_tests_properties(tst_firmwaredialoglook_xvfb1024 PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
# And at 800x600, the smallest screen the window is made for: the rows stack their
# halves, each row's state and Update in view without scrolling sideways.
if(TAVRIX_XVFB_RUN AND TARGET tst_firmwaredialoglook)
  add_test(NAME tst_firmwaredialoglook_xvfb800
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 800x600x24 -noreset" $<TARGET_FILE:tst_firmwaredialoglook>
      columnsShowTheirTextsWhole heightFollowsTheRows reasonsToldOnceOnScreen focusedControlIsScrolledIntoView
      rowsStayUnderThePointerWhileTheBandChanges hoverGoesWithRowsScrolledAway keysBringEveryRowIntoViewWhenNoUpdateCan
      restsWhenNothingChanges nothingMovesThroughEveryRowState focusIsSeenAndReadThroughEveryRowState
      sizeHoldsForAFirstRefusalAndANewRow)
  set_tests_properties(tst_firmwaredialoglook_xvfb800 PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
# And at 1600x1000, where one or two rows leave the dialog far from the screen's edges.
if(TAVRIX_XVFB_RUN AND TARGET tst_firmwaredialoglook)
  add_test(NAME tst_firmwaredialoglook_xvfb1600
    COMMAND ${TAVRIX_XVFB_RUN} -a -s "-screen 0 1600x1000x24 -noreset" $<TARGET_FILE:tst_firmwaredialoglook>
      nothingMovesThroughEveryRowState rowsStayUnderThePointerWhileTheBandChanges sizeHoldsForAFirstRefusalAndANewRow)
  set_tests_properties(tst_firmwaredialoglook_xvfb1600 PROPERTIES
    TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRIX_SOURCE_DIR=${CMAKE_SOURCE_DIR};TAVRIX_BIN_DIR=${TAVRIX_OUTPUT_DIR};TAVRIX_TEST_TMPFS=${TAVRIX_TEST_TMPFS}")
endif()
