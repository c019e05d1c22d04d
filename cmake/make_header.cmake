# Writes OUTPUT, the header trace_demo.h, from INPUT, the program's source:
# its lines 2 to 16 and 18 to 57, which hold the includes, DEBUG_VALUE, dist's
# helpers, Point, its inserter, dist and sum, without line 17, the
# using-directive; and its lines 60 to 62, pairs, without 58 and 59, the
# include of <complex> and P. Fails when those lines are not where they
# belong, or the program does not end on line 77.
#
#   cmake -DINPUT=test -DOUTPUT=trace_demo.h -P make_header.cmake
file(READ "${INPUT}" text)
# What lines 2, 17, 54, 55, 58, 59, 60 and 77 must start with.
set(expected_2 "#include <")
set(expected_17 "using namespace std;")
set(expected_54 "template <typename Num> inline double dist(")
set(expected_55 "namespace trace_demo {")
set(expected_58 "#include <complex>")
set(expected_59 "using P = ")
set(expected_60 "namespace trace_demo {")
set(expected_77 "}")
set(header "")
set(line 0)
while(NOT text STREQUAL "")
  math(EXPR line "${line} + 1")
  string(FIND "${text}" "\n" end)
  if(end EQUAL -1)
    message(FATAL_ERROR "${INPUT}:${line} has no end of line")
  endif()
  string(SUBSTRING "${text}" 0 ${end} content)
  math(EXPR rest "${end} + 1")
  string(SUBSTRING "${text}" ${rest} -1 text)
  if(DEFINED expected_${line})
    string(LENGTH "${expected_${line}}" length)
    string(SUBSTRING "${content}" 0 ${length} start)
    if(NOT start STREQUAL expected_${line})
      message(FATAL_ERROR "${INPUT}:${line} does not start with \"${expected_${line}}\": ${content}")
    endif()
  endif()
  if((line GREATER_EQUAL 2 AND line LESS_EQUAL 57 AND NOT line EQUAL 17) OR (line GREATER_EQUAL 60 AND line LESS_EQUAL 62))
    string(APPEND header "${content}\n")
  endif()
endwhile()
if(NOT line EQUAL 77)
  message(FATAL_ERROR "${INPUT} has ${line} lines, not 77: its last is main's closing brace")
endif()
set(content "// trace_demo.h: DEBUG_VALUE, Point<Num>, its inserter and dist, cut from
// lines 2 to 16, 18 to 57 and 60 to 62 of the program's source.
#ifndef TRACE_DEMO_H
#define TRACE_DEMO_H
${header}#endif  // TRACE_DEMO_H
")
# An unchanged header keeps its time stamp, so that nothing rebuilds for it.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL content)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${content}")
