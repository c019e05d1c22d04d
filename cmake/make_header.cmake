# Writes OUTPUT, the header trace_demo.h, from INPUT, the program's source:
# the lines of header_lines, which hold dist's helpers, Point, its inserter,
# dist and DEBUG_VALUE with their includes, and not the driver's: the include
# of <complex> before them, the using-directive, P and main. Fails when a line
# that it checks is not where it belongs, or the program does not end on the
# last line of main.
#
#   cmake -DINPUT=test -DOUTPUT=trace_demo.h -P make_header.cmake
#
# The header's lines, as ranges FIRST-LAST: the one place that states them.
set(header_lines 2-16 18-58 60-62)
# What the lines that fix the layout must start with.
set(expected_1 "#include <complex>")
set(expected_2 "#include <iostream>")
set(expected_17 "using namespace std;")
set(expected_54 "template <typename Num> inline double dist(")
set(expected_58 "}")
set(expected_59 "using P = ")
set(expected_61 "#define DEBUG_VALUE(")
set(expected_77 "}")
set(last_line 77)

# in_header_N for each line N of the header, from the ranges.
foreach(range IN LISTS header_lines)
  string(REPLACE "-" ";" bounds "${range}")
  list(GET bounds 0 first)
  list(GET bounds 1 last)
  foreach(n RANGE ${first} ${last})
    set(in_header_${n} TRUE)
  endforeach()
endforeach()

file(READ "${INPUT}" text)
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
  if(in_header_${line})
    string(APPEND header "${content}\n")
  endif()
endwhile()
if(NOT line EQUAL last_line)
  message(FATAL_ERROR "${INPUT} has ${line} lines, not ${last_line}: its last is main's closing brace")
endif()
string(REPLACE ";" ", " ranges "${header_lines}")
set(content "// trace_demo.h: DEBUG_VALUE, Point<Num>, its inserter and dist, cut from
// lines ${ranges} of the program's source.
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
