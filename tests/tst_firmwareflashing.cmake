# The flashing tests pass whole images through emulated bootloaders, packet by packet:
# one run of every function took most of its time limit on a busy machine under the
# sanitizers. Their functions run in three groups, each a test of its own that runs
# beside the others, of about a third of the time each.
set(firmwareflashing_groups
  # The engine: the protocol, the retries, every wait, and other keyboards waiting meanwhile.
  engine "protocolWritesTheWholeImage engineFlashesWithRetries everyWaitEnds bootloaderAlreadyPresentIsFlashed \
failedUpdateHoldsOthersOnlyWhileAKeyboardWaits waitingKeyboardNoticeStaysAndFits openIsRetriedWithAPause \
lateModelAnswerIsWaitedFor"
  # The rows and the window: a keyboard or model of another row, the dialog, quitting, restarts.
  rows "imageGoesOnlyIntoItsKeyboard rowFollowsItsKeyboard updateOutlivesItsDialog newCheckShowsTheRunningUpdate \
quitWaitsForTheUpdate unfinishedUpdateIsFinishedAfterRestart quickReplugIsFinished keyboardFoundUnderAnyFolderName \
keyboardThatCannotBeOpenedSaysWhy imageGoesOnlyIntoItsModel escapeClosesTheDialogFromAnyWindow \
alikeKeyboardsRowsAreNumberedAsTheirCards keyboardGoneAtTheClickIsRefused \
keyboardPluggedInWhileOpenGetsARow"
  # The record of a cut update, and what comes back after it.
  records "cutUpdateIsFinishedWhereItsBootloaderComesBack recordIsKeptBeforeTheKeyboardLeaves \
recordOutlivesTwoBootloadersAtOnce updateWithoutItsRecordDoesNotStart \
declinedBootloaderKeepsTheRecordAndIsAskedAgain refusedModelIsNotTakenForTheRecord"
  # A row's states and the moves between them, over every kind of keyboard.
  states "rowStatesOverEveryKind")

# A test function in no group would never run: every one declared must be in one.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/tst_firmwareflashing.cpp firmwareflashing_declared
  REGEX "^    void [A-Za-z0-9]+\\(\\);$")
set(firmwareflashing_grouped)
set(firmwareflashing_is_name TRUE)
foreach(entry IN LISTS firmwareflashing_groups)
  if(firmwareflashing_is_name)
    set(group ${entry})
  else()
    separate_arguments(functions UNIX_COMMAND "${entry}")
    list(APPEND firmwareflashing_grouped ${functions})
    add_test(NAME tst_firmwareflashing_${group} COMMAND tst_firmwareflashing ${functions})
    set_tests_properties(tst_firmwareflashing_${group} PROPERTIES
      TIMEOUT 600
      COST 100
      ENVIRONMENT "${TAVRIX_TEST_ENVIRONMENT}")
    if(TAVRIX_SANITIZE MATCHES "thread")
      set_property(TEST tst_firmwareflashing_${group} APPEND PROPERTY ENVIRONMENT
        "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/tsan.supp")
    endif()
  endif()
  if(firmwareflashing_is_name)
    set(firmwareflashing_is_name FALSE)
  else()
    set(firmwareflashing_is_name TRUE)
  endif()
endforeach()
foreach(line IN LISTS firmwareflashing_declared)
  string(REGEX REPLACE "^    void ([A-Za-z0-9]+)\\(\\);$" "\\1" function "${line}")
  if(NOT function IN_LIST firmwareflashing_grouped)
    message(FATAL_ERROR "tests/tst_firmwareflashing.cmake: test function ${function} is in no group")
  endif()
endforeach()
# The chip keyboard of the states' table is flashed through the stand-in library.
if(TARGET tst_firmwareflashing)
  add_dependencies(tst_firmwareflashing quorin_chipupgrade_stub)
  set_property(TEST tst_firmwareflashing_states APPEND PROPERTY ENVIRONMENT
    "TAVRIX_CHIPSTUB=$<TARGET_FILE:quorin_chipupgrade_stub>")
endif()
