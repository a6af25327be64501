# The two programs install themselves, and look for these two folders from where they are.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content ${CMAKE_BINARY_DIR}/host DESTINATION share/mellowbrook)
install(FILES cmake/mellowbrook.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/mellowbrook.svg DESTINATION share/icons/hicolor/scalable/apps)
