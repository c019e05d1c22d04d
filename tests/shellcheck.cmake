# Runs SHELLCHECK over every shell script of the project under ROOT: each
# file whose first line names bash, and each *.sh, outside build trees and
# .git. Warnings and errors fail it; a suppression stands in its script, with
# its reason.
#
#   cmake -DSHELLCHECK=shellcheck -DROOT=. -P shellcheck.cmake
file(GLOB_RECURSE candidates LIST_DIRECTORIES false RELATIVE "${ROOT}" "${ROOT}/*")
set(scripts "")
foreach(file IN LISTS candidates)
  if(file MATCHES "^(build|\\.git)/")
    continue()
  endif()
  file(STRINGS "${ROOT}/${file}" first LIMIT_COUNT 1 LIMIT_INPUT 200)
  if(file MATCHES "\\.sh$" OR first MATCHES "^#!.*bash")
    list(APPEND scripts "${file}")
  endif()
endforeach()
if(NOT scripts)
  message(FATAL_ERROR "no shell scripts under ${ROOT}")
endif()
list(LENGTH scripts count)
message(STATUS "shellcheck: ${count} scripts")
# -x follows each script's sources, from the root, as their directives name them.
execute_process(COMMAND "${SHELLCHECK}" --external-sources --severity=warning ${scripts}
  WORKING_DIRECTORY "${ROOT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "shellcheck found warnings or errors in the scripts above")
endif()
