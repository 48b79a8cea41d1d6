// The line protocol of quindle-drive; docs/driver.md describes it.
#pragma once

#include <string>

namespace quindle {

class Driver;

// Runs one command and answers one line of JSON.
std::string ExecuteCommand(Driver& driver, const std::string& line);

}  // namespace quindle
