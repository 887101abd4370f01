# tollivar_room(NAME [USES rooms and libraries...])
#
# Makes a library of every source below the folder NAME. A room publishes an include folder that holds only a link to
# itself, so including a header of a room that it does not use fails to compile.
function(tollivar_room name)
    cmake_parse_arguments(room "" "" "USES" ${ARGN})
    set(folder "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
    set(published "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${published}")
    file(CREATE_LINK "${folder}" "${published}/${name}" SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources MATCHES "\\.cpp")
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${published}")
        target_link_libraries(${name} PUBLIC ${room_USES})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${published}")
        target_link_libraries(${name} INTERFACE ${room_USES})
    endif()
endfunction()
