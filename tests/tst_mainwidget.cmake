# The main window's functions run in three groups beside each other: one run of them
# all, each building windows anew, came near its time limit under the sanitizers on a
# busy two-core machine.
tavrix_test_groups(tst_mainwidget
  GROUPS
    # The window's edges, size and moves.
    edges "minimumSizeByScreen edgeUnderPointer dragResize edgeFollowsThePointerFromThePress \
logoStripMovesWindowElsewhereNothing passedEdgeResizesNothing edgeDragEndsWithItsButton edgeBandWinsOverThePicture \
maximiseButtonToggles firstWindowFitsScreen"
    # Keyboards coming and going, and the library that finds them.
    devices "libraryStartMakesStoreFilesOnce libraryFailureIsTold deviceListToggleFollowsDeviceNames \
supportedDeviceFilter deviceChangeNotices noticeBurstGivesOneEnumeration emulatedSocketsReachDevicePage"
  # The first start, the tray, closing, themes and notices.
  OTHERS others
  COST 100)
