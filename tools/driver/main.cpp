#include <iostream>

#include "driver/driver.h"
#include "driver/protocol.h"

int main(int count, char** arguments) {
  return quindle::RunProgram("quindle-drive", [&] {
    const auto options = quindle::ParseOptions(count, arguments, true);
    if (!options) return;
    quindle::Driver driver(*options);
    for (std::string line;
         !engine::World::Current().QuitIsRequested() && std::getline(std::cin, line);) {
      if (!line.empty()) std::cout << quindle::ExecuteCommand(driver, line) << std::endl;
    }
    driver.Quit();
  });
}
