# lupdate over the game's sources, in one of two modes:
#   MODE=update  the catalogue takes in the code's texts; texts gone from the
#                code are dropped (`make translations`)
#   MODE=check   the same into a scratch copy (SCRATCH), which then must hold
#                no text that is new, unfinished or gone from the code
# With PLURALS=ON the catalogue is the Finnish one, which holds only the
# texts that count (%n) with their two Finnish forms.
# cmake -DLUPDATE=... -DSOURCES=<src> -DCATALOGUE=<.ts> -DMODE=... [-DPLURALS=ON] -P lupdate.cmake

cmake_minimum_required(VERSION 3.25)

# The board is plain C++ without Qt: its texts for the window are marked with
# BOARD_TRANSLATE_NOOP, which lupdate reads as QT_TRANSLATE_NOOP.
set(flags -silent -locations none -extensions cpp,h
          -tr-function-alias QT_TRANSLATE_NOOP+=BOARD_TRANSLATE_NOOP
          -source-language fi_FI)
if(PLURALS)
  list(APPEND flags -pluralonly -target-language fi_FI)
  set(wanted "Finnish forms")
else()
  list(APPEND flags -target-language en)
  set(wanted "English")
endif()

if(MODE STREQUAL "update")
  execute_process(COMMAND ${LUPDATE} ${flags} -no-obsolete ${SOURCES} -ts ${CATALOGUE}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "lupdate failed")
  endif()
  file(READ ${CATALOGUE} ts)
  string(REGEX MATCHALL "type=\"unfinished\"" waiting "${ts}")
  list(LENGTH waiting n)
  if(n GREATER 0)
    message(STATUS "${n} texts wait for their ${wanted} in ${CATALOGUE}")
  endif()
  return()
endif()

if(NOT MODE STREQUAL "check")
  message(FATAL_ERROR "MODE must be update or check")
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
get_filename_component(name ${CATALOGUE} NAME)
set(copy ${SCRATCH}/${name})
file(COPY_FILE ${CATALOGUE} ${copy})
execute_process(COMMAND ${LUPDATE} ${flags} ${SOURCES} -ts ${copy}
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()

# Each message of the catalogue, and what is wrong with it.
file(READ ${copy} ts)
set(problems "")
while(TRUE)
  string(FIND "${ts}" "<message" from)
  if(from EQUAL -1)
    break()
  endif()
  string(SUBSTRING "${ts}" ${from} -1 ts)
  string(FIND "${ts}" "</message>" to)
  string(SUBSTRING "${ts}" 0 ${to} m)
  string(SUBSTRING "${ts}" ${to} -1 ts)
  string(SUBSTRING "${ts}" 1 -1 ts)
  string(REGEX MATCH "<source>([^<]*)</source>" _ "${m}")
  set(source "${CMAKE_MATCH_1}")
  if(m MATCHES "type=\"unfinished\"")
    string(APPEND problems "  no ${wanted} yet: ${source}\n")
  elseif(m MATCHES "type=\"(vanished|obsolete)\"")
    string(APPEND problems "  gone from the code: ${source}\n")
  elseif(m MATCHES "<translation>[ \t\n]*</translation>|<translation/>|<numerusform>[ \t\n]*</numerusform>|<numerusform/>")
    string(APPEND problems "  empty translation: ${source}\n")
  endif()
endwhile()
if(problems)
  message(FATAL_ERROR "The catalogue ${CATALOGUE} is not in step with the code "
                      "(`make translations`, then write what is missing):\n${problems}")
endif()
message(STATUS "The catalogue is in step with the code.")
