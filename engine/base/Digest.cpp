/*
 * Hashes the bytes with OpenSSL in one call and pads each digest byte to two digits, so 10 becomes
 * "0a" and the length never varies.
 */
#include "engine/base/Digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string Md5(std::string_view bytes) {
  unsigned char digest[16];
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error{"This system does not provide MD5"};
  }
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace engine
