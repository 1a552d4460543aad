/*
 * Encodes, shows, stores and checks the passwords kept in the image's password block.
 * StoreUserPassword writes the block header first, then encodes the edit text over the user bytes
 * already in the image.
 */
#include "model/Password.h"

#include <cstdio>

#include "model/MemoryMap.h"
#include "platform/Hex.h"

namespace vl614 {

PasswordBytes EncodePassword(std::string_view text, const PasswordBytes& previous) {
  // Characters past the sixth are dropped; "1234" becomes "1234FF" and encodes to 0x12, 0x34,
  // 0xFF.
  std::string s(text.substr(0, 6));
  while (s.size() < 6) s += 'F';
  PasswordBytes out = previous;
  for (std::size_t k = 0; k < 3; ++k) {
    // Up to two hex digits, as "%2x" reads them; none leaves the byte alone.
    int hi = HexDigit(s[2 * k]);
    if (hi < 0) continue;
    int lo = HexDigit(s[2 * k + 1]);
    // A single hex digit stands alone as the byte's value, as "%2x" would read it.
    out[k] = static_cast<std::uint8_t>(lo < 0 ? hi : hi * 16 + lo);
  }
  return out;
}

std::string ShownUserPassword(const RadioImage& image) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", image[map::kUserPassword],
                image[map::kUserPassword + 1], image[map::kUserPassword + 2]);
  std::string shown;
  // Bytes 0x12, 0x34, 0xFF print "1234ff" and show "1234"; an unset first byte of 0xFF shows
  // nothing.
  for (const char* p = hex; *p >= '0' && *p <= '9'; ++p) shown += *p;
  return shown;
}

void StoreUserPassword(RadioImage& image, std::string_view editText) {
  SetPasswordHeader(image);
  // Passed as `previous` so pairs without a hex digit keep their stored bytes.
  PasswordBytes prev{image[map::kUserPassword], image[map::kUserPassword + 1],
                     image[map::kUserPassword + 2]};
  PasswordBytes bytes = EncodePassword(editText, prev);
  for (std::size_t k = 0; k < 3; ++k) image[map::kUserPassword + k] = bytes[k];
}

void SetPasswordHeader(RadioImage& image) {
  image[map::kPasswordBlock] = map::pw::kHeader[0];
  image[map::kPasswordBlock + 1] = map::pw::kHeader[1];
}

bool PasswordAccepted(const std::uint8_t* block, std::size_t at, const PasswordBytes& login) {
  // An unset password at `at` accepts any login.
  if (!PasswordIsSet(block[at])) return true;
  return block[at] == login[0] && block[at + 1] == login[1] && block[at + 2] == login[2];
}

bool IsValidPasswordText(std::string_view text) {
  if (text.size() > 6) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace vl614
