# The catalogues, kept in step with the code by lupdate and compiled by
# lrelease into the program's resources:
#   i18n/tolvakokeilu_en.ts  the English of every text
#   i18n/tolvakokeilu_fi.ts  the Finnish forms of the texts that count (%n):
#                            the code holds one form, the catalogue both
# Included from the shell's CMakeLists.txt, whose library carries it.
set(TOLVA_I18N_DIR ${CMAKE_SOURCE_DIR}/i18n)
set(TOLVA_CATALOGUE ${TOLVA_I18N_DIR}/tolvakokeilu_en.ts)
set(TOLVA_PLURALS ${TOLVA_I18N_DIR}/tolvakokeilu_fi.ts)

# Qt's translation tools (Debian: qt6-l10n-tools), Qt 6's own before any other.
set(tolva_qt_tools ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS})
find_program(TOLVA_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${tolva_qt_tools} REQUIRED)
find_program(TOLVA_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${tolva_qt_tools} REQUIRED)

set(tolva_qms "")
foreach(ts ${TOLVA_CATALOGUE} ${TOLVA_PLURALS})
  get_filename_component(name ${ts} NAME_WE)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
    COMMAND ${TOLVA_LRELEASE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts}
    COMMENT "Compiling ${name}"
    VERBATIM)
  list(APPEND tolva_qms ${qm})
endforeach()
qt_add_resources(tolva_shell "catalogue" PREFIX "/i18n" BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
                 FILES ${tolva_qms})

# `make translations`: the catalogues take in the texts of the code, drop
# those gone from it; new ones wait there, unfinished, for their English or
# their Finnish forms.
set(tolva_lupdate_args -DLUPDATE=${TOLVA_LUPDATE} -DSOURCES=${CMAKE_SOURCE_DIR}/src)
add_custom_target(translations
  COMMAND ${CMAKE_COMMAND} ${tolva_lupdate_args} -DCATALOGUE=${TOLVA_CATALOGUE} -DMODE=update
          -P ${TOLVA_I18N_DIR}/lupdate.cmake
  COMMAND ${CMAKE_COMMAND} ${tolva_lupdate_args} -DCATALOGUE=${TOLVA_PLURALS} -DMODE=update -DPLURALS=ON
          -P ${TOLVA_I18N_DIR}/lupdate.cmake
  VERBATIM)

# Each catalogue is in step with the code: lupdate into a scratch copy finds
# no text without its English (or its Finnish forms) and none that the code
# no longer has.
add_test(NAME i18n/catalogue
  COMMAND ${CMAKE_COMMAND} ${tolva_lupdate_args} -DCATALOGUE=${TOLVA_CATALOGUE} -DMODE=check
          -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/i18n/check -P ${TOLVA_I18N_DIR}/lupdate.cmake)
add_test(NAME i18n/plurals
  COMMAND ${CMAKE_COMMAND} ${tolva_lupdate_args} -DCATALOGUE=${TOLVA_PLURALS} -DMODE=check -DPLURALS=ON
          -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/i18n/check-plurals -P ${TOLVA_I18N_DIR}/lupdate.cmake)
tolva_test_environment(i18n/catalogue i18n/plurals)
