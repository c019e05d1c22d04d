// What a user writes instead of header_user.cpp: <iostream> alone, and the
// same line as one chain of insertions by hand, on the same source line.
#include <iostream>

int main() {
  struct { int x, y; } p{1, 2};
  std::cerr << "DEBUG (F " << __FUNCTION__ << ", L" << __LINE__ << "): p: " << "[" << p.x << "," << p.y << "]" << std::endl;
  return 0;
}
