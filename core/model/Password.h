// Passwords: up to six decimal digits, padded with 'F' and read as three
// hexadecimal pairs. A first byte of 0xA0 or more means "not set".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/RadioImage.h"

namespace vl614 {

// Login encoding: pads with 'F' to six characters and reads each pair as
// "%2x". A pair without a hex digit leaves that byte of `previous` as it was.
PasswordBytes EncodePassword(std::string_view text, const PasswordBytes& previous = {0, 0, 0});

inline bool PasswordIsSet(std::uint8_t firstByte) { return firstByte < 0xA0; }

// A password block (or the radio's identity reply, laid out the same way)
// lets a login in when the password at `at` (map::pw::kAdminAt or kUserAt)
// is not set or equals the login password.
bool PasswordAccepted(const std::uint8_t* block, std::size_t at, const PasswordBytes& login);

// The block's first two bytes, 0x50 and 0xFF.
void SetPasswordHeader(RadioImage& image);

// The user password as the Password dialog shows it: "%02x" of bytes
// 445-447, then the leading decimal digits.
std::string ShownUserPassword(const RadioImage& image);

// Save/Change: 0x50, 0xFF at 440-441, the encoded edit text at 445-447.
void StoreUserPassword(RadioImage& image, std::string_view editText);

// True when `text` is at most six decimal digits.
bool IsValidPasswordText(std::string_view text);

}  // namespace vl614
