# Run by CPack on the staged files of the Debian package, before the package
# is made: the layout Debian expects of a game, where `make install` keeps
# the plain one (bin/, no package documents).
#   the executable in /usr/games, and the menu entry starting it from there;
#   the changelog and the copyright in /usr/share/doc/tolvakokeilu.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/tolvakokeilu")
  message(FATAL_ERROR "No staged executable in ${usr}/bin")
endif()

file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/tolvakokeilu" "${usr}/games/tolvakokeilu")
file(GLOB left_in_bin "${usr}/bin/*")
if(left_in_bin)
  message(FATAL_ERROR "Files the package does not expect in ${usr}/bin: ${left_in_bin}")
endif()
file(REMOVE_RECURSE "${usr}/bin")

# /usr/games is not on every PATH (root's, for one): the entry names it.
set(entry "${usr}/share/applications/${CPACK_TOLVA_APP_ID}.desktop")
file(READ "${entry}" text)
string(REGEX REPLACE "\nExec=tolvakokeilu\n" "\nExec=/usr/games/tolvakokeilu\n" text "${text}")
if(NOT text MATCHES "\nExec=/usr/games/tolvakokeilu\n")
  message(FATAL_ERROR "The menu entry ${entry} has no Exec line to change")
endif()
file(WRITE "${entry}" "${text}")

file(COPY ${CPACK_TOLVA_DOC_FILES} DESTINATION "${usr}/share/doc/tolvakokeilu"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
