# Runs at install time: writes the manual pages with the full path of the installed game's
# shipped files, which is known only then (`cmake --install build --prefix P`, a package's
# prefix), and compresses them as the system's own pages are. DESTDIR is not part of the path.
# Set by the install step: SV_MAN_TEMPLATES, SV_MAN_WORK_DIR, SV_DATADIR, SV_MANDIR.
foreach(dir SV_DATADIR SV_MANDIR)
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
# Written for roff, where a plain "-" may print as a hyphen rather than the minus of a path.
string(REPLACE "-" "\\-" SV_SHIPPED_DIR "${SV_DATADIR}/sudoku-voltane")
file(MAKE_DIRECTORY "${SV_MAN_WORK_DIR}")
foreach(template IN LISTS SV_MAN_TEMPLATES)
    get_filename_component(page "${template}" NAME)
    string(REGEX MATCH "[0-9]$" section "${page}")
    configure_file("${template}" "${SV_MAN_WORK_DIR}/${page}" @ONLY)
    execute_process(COMMAND gzip -9nf "${page}" WORKING_DIRECTORY "${SV_MAN_WORK_DIR}"
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip could not compress ${SV_MAN_WORK_DIR}/${page}")
    endif()
    file(INSTALL DESTINATION "${SV_MANDIR}/man${section}" TYPE FILE
         FILES "${SV_MAN_WORK_DIR}/${page}.gz")
endforeach()
