# The picture generator's legend rules are checked against every model's layout.
if(TARGET tst_keyboardpicture)
  target_sources(tst_keyboardpicture PRIVATE ${CMAKE_SOURCE_DIR}/tools/kbpicture/keyboardpicturerenderer.cpp)
endif()
