# The game looks for its data in ../share/tollivar, so the installed tree runs from any prefix.
install(TARGETS tollivar RUNTIME DESTINATION bin)
install(DIRECTORY assets content "${TOLLIVAR_DATA_DIR}/bundles" DESTINATION share/tollivar PATTERN "*.md" EXCLUDE)

set(rooms_with_scenes ui match hub collections desktop app)
if(TOLLIVAR_LABS)
    list(APPEND rooms_with_scenes labs)
endif()
list(TRANSFORM rooms_with_scenes PREPEND src/)
install(DIRECTORY ${rooms_with_scenes} DESTINATION share/tollivar/qml FILES_MATCHING PATTERN "*.qml" PATTERN qmldir)

install(FILES packaging/tollivar.desktop DESTINATION share/applications)
install(FILES assets/sprites/App/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tollivar.svg)
