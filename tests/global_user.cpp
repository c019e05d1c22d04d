// A user's file that includes trace_demo.h alone; global_floor.cpp includes
// what the header includes.
#include <trace_demo.h>
