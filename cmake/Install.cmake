# The two programs install themselves, and look for these two folders from where they are.
install(DIRECTORY ${CMAKE_BINARY_DIR}/content ${CMAKE_BINARY_DIR}/host DESTINATION share/mellowbrook)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons DESTINATION share)

# The entry names the program by its full path, since a desktop's launcher often does not search
# ~/.local/bin, where a player without root installs it. The prefix is known only when installing.
install(CODE "
  set(program \"\${CMAKE_INSTALL_PREFIX}/bin/mellowbrook\")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/mellowbrook.desktop.in
                 ${CMAKE_BINARY_DIR}/mellowbrook.desktop @ONLY)
")
install(FILES ${CMAKE_BINARY_DIR}/mellowbrook.desktop DESTINATION share/applications)
