// The floor for the benchmark: the least program that writes the same three
// lines to standard error, through std::cerr and std::complex<long long>.

#include <complex>
#include <iostream>

int main() {
  std::complex<long long> b(0, 0);
  std::cerr << "DEBUG (F main, L64): a: [0,0]" << std::endl;
  std::cerr << "DEBUG (F main, L73): b: " << b << std::endl;
  b.imag(47);
  std::cerr << "DEBUG (F main, L74): b: " << b << std::endl;
  return 0;
}
