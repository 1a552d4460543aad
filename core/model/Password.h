// Passwords: up to six decimal digits, padded with 'F' and read as three
// hexadecimal pairs. A first byte of 0xA0 or more means "not set".
#pragma once
#include <string>
#include <string_view>

#include "model/RadioImage.h"

namespace vl614 {

// Login encoding: pads with 'F' to six characters and reads each pair as
// "%2x". A pair without a hex digit leaves that byte of `previous` as it was.
PasswordBytes EncodePassword(std::string_view text, const PasswordBytes& previous = {0, 0, 0});

inline bool PasswordIsSet(std::uint8_t firstByte) { return firstByte < 0xA0; }

// The user password as the Password dialog shows it: "%02x" of bytes
// 445-447, then the leading decimal digits.
std::string ShownUserPassword(const RadioImage& image);

// Save/Change: 0x50, 0xFF at 440-441, the encoded edit text at 445-447.
void StoreUserPassword(RadioImage& image, std::string_view editText);

// True when `text` is at most six decimal digits.
bool IsValidPasswordText(std::string_view text);

}  // namespace vl614
