# A check's verdict, which the file VERDICT holds: "passed", or the name of
# the way the check failed on its first line and then why, with the
# compiler's output. The ways, and what each says:
#
#   compiled        TARGET compiled, and must not
#   other_error     TARGET failed to compile otherwise than with: PATTERN
#   second_error    TARGET failed to compile with more than one error
#
# By default, a misuse's: builds its target, which must fail to compile with
# an error that PATTERN matches and, under ONE_ERROR, with no other; SETTINGS
# sets TREE, TARGET, PATTERN, ONE_ERROR and VERDICT. The tree's build runs it
# only when something that the misuse compiles has changed. With -DCONTROL=ON
# it writes "passed" to VERDICT, as the tree does once a control has compiled.
# With -DREPORT=ON it reads VERDICT, as the check's test does, and fails
# unless the verdict lies in the test's own tree, TREE, is EXPECT ("passed",
# or a canary's way of failing) and is newer than each of the files that the
# check compiles: the program's source, test, and tests/program.h under
# SOURCE_DIR, and its own source, CHECK_SOURCE.
#
#   cmake -DSETTINGS=NAME.settings.cmake -P judge.cmake
#   cmake -DVERDICT=NAME.verdict -DCONTROL=ON -P judge.cmake
#   cmake -DVERDICT=TREE/NAME.verdict -DTREE=TREE -DSOURCE_DIR=DIR -DCHECK_SOURCE=FILE -DEXPECT=passed -DREPORT=ON \
#     -P judge.cmake
cmake_minimum_required(VERSION 3.21)
if(REPORT)
  if(NOT EXISTS ${VERDICT})
    message(FATAL_ERROR "no verdict in ${VERDICT}: build the project first")
  endif()
  # Another build's verdict would report another compiler's outcome.
  get_filename_component(verdict_tree "${VERDICT}" DIRECTORY)
  if(NOT verdict_tree STREQUAL TREE)
    message(FATAL_ERROR "the verdict ${VERDICT} is not of this test's tree, ${TREE}")
  endif()
  foreach(source ${SOURCE_DIR}/test ${SOURCE_DIR}/tests/program.h ${CHECK_SOURCE})
    if(NOT EXISTS ${source} OR ${source} IS_NEWER_THAN ${VERDICT})
      message(FATAL_ERROR "the verdict in ${VERDICT} is older than ${source}: build the project again")
    endif()
  endforeach()
  file(STRINGS ${VERDICT} way LIMIT_COUNT 1)
  file(READ ${VERDICT} verdict)
  if(NOT way STREQUAL EXPECT)
    message(FATAL_ERROR "the verdict is not ${EXPECT}:\n${verdict}")
  endif()
  message(STATUS "${verdict}")
  return()
endif()
if(CONTROL)
  file(WRITE ${VERDICT} passed)
  return()
endif()
include(${SETTINGS})
# The tree's own make runs this; the target builds in a make of its own, by
# the rule TARGET/fast that the Makefile generator gives every target: it
# skips the check of the tree's build system, which the tree's build has just
# made, and would cost a third of each misuse's time.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MAKELEVEL --unset=MFLAGS
  ${CMAKE_COMMAND} --build ${TREE} --target ${TARGET}/fast
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status EQUAL 0)
  set(verdict "compiled\n${TARGET} compiled, and must not")
elseif(NOT output MATCHES "${PATTERN}")
  set(verdict "other_error\n${TARGET} failed to compile otherwise than with: ${PATTERN}")
elseif(ONE_ERROR AND output MATCHES "error:.*error:")
  set(verdict "second_error\n${TARGET} failed to compile with more than one error")
else()
  set(verdict passed)
endif()
if(NOT verdict STREQUAL "passed")
  string(APPEND verdict "\n${output}")
endif()
file(WRITE ${VERDICT} "${verdict}")
