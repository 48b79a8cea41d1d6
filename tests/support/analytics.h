// Reads back what the stand-ins wrote to analytics.jsonl.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quindle {

// The parameters of each event of that name that the service got, oldest first.
inline std::vector<nlohmann::json> SentEvents(const std::filesystem::path& dataFolder,
                                              const std::string& name,
                                              const std::string& service = "firebase") {
  std::vector<nlohmann::json> found;
  std::ifstream file(dataFolder / "analytics.jsonl");
  for (std::string line; std::getline(file, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event.at("service") == service && event.at("name") == name) {
      found.push_back(event.at("params"));
    }
  }
  return found;
}

}  // namespace quindle
