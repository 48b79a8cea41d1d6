# The game finds its assets in ../share/quindle from wherever the executable is, so any prefix works.
install(TARGETS quindle RUNTIME DESTINATION bin)
install(DIRECTORY ${QUINDLE_ASSET_DIR} DESTINATION share)
install(FILES assets/quindle.desktop DESTINATION share/applications)
install(FILES assets/art/icons/app.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quindle.svg)
