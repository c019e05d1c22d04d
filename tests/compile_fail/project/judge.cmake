# A check's verdict. By default, a misuse's: builds its target, which must
# fail to compile with an error that PATTERN matches and, under ONE_ERROR,
# with no other, and writes to VERDICT either "passed" or why it did not,
# with the compiler's output; SETTINGS sets TREE, TARGET, PATTERN, ONE_ERROR
# and VERDICT. The tree's build runs it only when something that the misuse
# compiles has changed. With -DCONTROL=ON it writes "passed" to VERDICT, as
# the tree does once a control has compiled; with -DREPORT=ON it reads VERDICT,
# as the check's test does, and fails unless the check passed in a build newer
# than each of the files that it compiles: the program's source, test, and
# tests/program.h under SOURCE_DIR, and the check's own source, CHECK_SOURCE.
#
#   cmake -DSETTINGS=NAME.settings.cmake -P judge.cmake
#   cmake -DVERDICT=NAME.verdict -DCONTROL=ON -P judge.cmake
#   cmake -DVERDICT=NAME.verdict -DSOURCE_DIR=DIR -DCHECK_SOURCE=FILE -DREPORT=ON -P judge.cmake
cmake_minimum_required(VERSION 3.21)
if(REPORT)
  if(NOT EXISTS ${VERDICT})
    message(FATAL_ERROR "no verdict in ${VERDICT}: build the project first")
  endif()
  foreach(source ${SOURCE_DIR}/test ${SOURCE_DIR}/tests/program.h ${CHECK_SOURCE})
    if(NOT EXISTS ${source} OR ${source} IS_NEWER_THAN ${VERDICT})
      message(FATAL_ERROR "the verdict in ${VERDICT} is older than ${source}: build the project again")
    endif()
  endforeach()
  file(READ ${VERDICT} verdict)
  if(NOT verdict STREQUAL "passed")
    message(FATAL_ERROR "${verdict}")
  endif()
  return()
endif()
if(CONTROL)
  file(WRITE ${VERDICT} passed)
  return()
endif()
include(${SETTINGS})
# The tree's own make runs this; the target builds in a make of its own.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MAKELEVEL --unset=MFLAGS
  ${CMAKE_COMMAND} --build ${TREE} --target ${TARGET}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  set(verdict "${TARGET} compiled, and must not")
elseif(NOT output MATCHES "${PATTERN}")
  set(verdict "${TARGET} failed to compile otherwise than with: ${PATTERN}")
elseif(ONE_ERROR AND output MATCHES "error:.*error:")
  set(verdict "${TARGET} failed to compile with more than one error")
else()
  set(verdict passed)
endif()
if(NOT verdict STREQUAL "passed")
  string(APPEND verdict "\n${output}")
endif()
file(WRITE ${VERDICT} "${verdict}")
