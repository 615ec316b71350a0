// Prints the local address, then again for every line read from standard input, so that a
// test can change the interfaces between two reads of one process.
#include "LocalAddress.h"

#include <iostream>
#include <string>

int main() {
  std::string line;
  do {
    std::cout << "address=" << LocalIPv4Address() << std::endl;
  } while (std::getline(std::cin, line));
  return 0;
}
