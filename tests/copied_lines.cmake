# Writes OUTPUT, a header of the lines of the program's source INPUT that a
# user copies into a header of their own: lines 12 to 54 without line 17, the
# using-directive, which must stand there.
#
#   cmake -DINPUT=test -DOUTPUT=copied_lines.h -P copied_lines.cmake
file(READ "${INPUT}" text)
set(copied "")
set(line 1)
while(line LESS_EQUAL 54)
  string(FIND "${text}" "\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${INPUT} ends before line 54")
  endif()
  string(SUBSTRING "${text}" 0 ${end} content)
  math(EXPR rest "${end} + 1")
  string(SUBSTRING "${text}" ${rest} -1 text)
  if(line EQUAL 17)
    if(NOT content STREQUAL "using namespace std;")
      message(FATAL_ERROR "${INPUT}:17 is not the using-directive: ${content}")
    endif()
  elseif(line GREATER_EQUAL 12)
    string(APPEND copied "${content}\n")
  endif()
  math(EXPR line "${line} + 1")
endwhile()
file(WRITE "${OUTPUT}" "// Lines 12 to 54 of the program's source, but line 17.
#ifndef TRACE_DEMO_COPIED_LINES_H
#define TRACE_DEMO_COPIED_LINES_H
${copied}#endif
")
