# The programs find their data in ../share/tollivar. In a build tree that folder links to the sources, so an edited
# scene, drawing or question shows without a rebuild.
set(TOLLIVAR_DATA_DIR "${PROJECT_BINARY_DIR}/share/tollivar")
file(MAKE_DIRECTORY "${TOLLIVAR_DATA_DIR}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src" "${TOLLIVAR_DATA_DIR}/qml" SYMBOLIC)
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${TOLLIVAR_DATA_DIR}/assets" SYMBOLIC)
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${TOLLIVAR_DATA_DIR}/content" SYMBOLIC)
