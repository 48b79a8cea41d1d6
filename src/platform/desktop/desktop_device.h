#pragma once

#include <filesystem>
#include <vector>

#include "platform/device.h"

namespace platform {

class DesktopDevice final : public Device {
 public:
  // Without `opensLinks`, links are only noted.
  DesktopDevice(const std::filesystem::path& dataFolder, bool opensLinks);

  static std::string Version();

  std::string UniqueId() const override { return _id; }
  std::string Model() const override { return "Desktop"; }
  std::string Language() const override;
  std::string Region() const override;
  std::string ApplicationVersion() const override { return Version(); }
  void OpenLink(const std::string& url) override;

  const std::vector<std::string>& OpenedLinks() const { return _openedLinks; }

 private:
  std::string _id;
  bool _opensLinks;
  std::vector<std::string> _openedLinks;
};

// Hexadecimal digits from the system's own randomness, which no seed reproduces.
std::string RandomToken(std::size_t digits);

}  // namespace platform
