# Runs at install time: writes the desktop entry with the full path of the installed sv, which is
# known only then (`cmake --install build --prefix P`, DESTDIR, a package's prefix). A full path
# starts this game whatever PATH holds: the games folder is not on every PATH, and another
# program may be called sv.
# Set by the install step: SV_DESKTOP_TEMPLATE, SV_BINDIR, SV_APPLICATIONS_DIR.
foreach(dir SV_BINDIR SV_APPLICATIONS_DIR)
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(SV_DESKTOP_EXEC "${SV_BINDIR}/sv")
if(SV_DESKTOP_EXEC MATCHES "[ \t]")
    # Quoted as the desktop entry rules ask for an argument with blanks.
    set(SV_DESKTOP_EXEC "\"${SV_DESKTOP_EXEC}\"")
endif()
set(entry "$ENV{DESTDIR}${SV_APPLICATIONS_DIR}/sudoku-voltane.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${SV_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
