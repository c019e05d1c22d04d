// What trace_demo.h includes, and nothing else.
#include <iostream>
#include <type_traits>
