// quindle-levels LIBRARY_FOLDER PACK_FILE: writes the numbered levels. The build runs it.
#include <fstream>
#include <iostream>

#include "levels/generator.h"

// Makes and packs the levels in memory before it opens the pack file, so a broken drawing leaves
// an older pack untouched; wrong usage returns 2 and a caught failure 1.
int main(int argc, char** argv) {
  using namespace quindle::levels;
  if (argc != 3) {
    std::cerr << "usage: quindle-levels LIBRARY_FOLDER PACK_FILE\n";
    return 2;
  }
  try {
    const std::string pack = Pack(MakeLevels(Library(argv[1]), kLevelCount));
    std::ofstream file(argv[2], std::ios::binary);
    if (!(file << pack << std::flush))
      throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "quindle-levels: " << error.what() << '\n';
    return 1;
  }
}
