// The device and the application on it. Reach it as engine::Service<Device>().
#pragma once

#include <string>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  // Random, made once, and kept outside the store.
  virtual std::string UniqueId() const = 0;
  virtual std::string Model() const = 0;
  // Such as "en".
  virtual std::string Language() const = 0;
  // Two capital letters, or empty when unknown.
  virtual std::string Region() const = 0;
  virtual std::string ApplicationVersion() const = 0;
  // Hands a web or mail address to the system. Anything else, an empty text included, opens
  // nothing.
  virtual void OpenLink(const std::string& url) = 0;
};

}  // namespace platform
