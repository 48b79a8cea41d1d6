/*
 * Builds the Basic header value and the salted signatures. The Sign methods join their fields
 * without a separator before hashing, so the order of the fields is part of the signature.
 */
#include "platform/web_hosts.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <vector>

namespace platform {
namespace {

std::string Md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Base64(std::string_view text) {
  const std::vector<unsigned char> plain(text.begin(), text.end());
  // Each started group of three bytes becomes four characters, and EVP_EncodeBlock adds a closing
  // zero: 5 bytes need 8 + 1. The returned length leaves that zero out.
  std::vector<unsigned char> coded((plain.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(coded.data(), plain.data(), static_cast<int>(plain.size()));
  return {coded.begin(), coded.begin() + length};
}

}  // namespace

std::string WebHost::KeyFor(std::string_view credential) {
  return "Authorization: Basic " + Base64(credential);
}

std::string WebHost::SignScore(int score, std::string_view deviceId, std::string_view type) const {
  return Md5(fmt::format("{}{}{}{}", score, secretKey, deviceId, type));
}

std::string WebHost::SignCloud(std::string_view deviceId, std::string_view playerId) const {
  return Md5(fmt::format("{}{}{}", secretKey, deviceId, playerId));
}

}  // namespace platform
