// Fixed bytes of the radio's wire protocol.
#pragma once
#include <array>
#include <cstdint>

#include "link/SerialPort.h"

namespace vl614::link {

// Wakes the radio; sent one byte at a time.
inline constexpr std::array<std::uint8_t, 8> kHandshake{0x02, 0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x5D};
inline constexpr std::uint8_t kIdentityRequest = 0x02;
inline constexpr std::uint8_t kAck = 0x06;
// The identity reply of a radio that needs no password check.
inline constexpr std::array<std::uint8_t, 8> kRadioIdentity{'K', '5', '8', '1', '4', '0', 0xE4, 0x7C};
inline constexpr std::uint8_t kReadCommand = 0x52;   // 'R'
inline constexpr std::uint8_t kWriteCommand = 0x57;  // 'W'
inline constexpr std::uint8_t kBlockLength = 0x08;
inline constexpr int kReadReplySize = 12;  // 4 header bytes, 8 data bytes

inline std::array<std::uint8_t, 4> BlockCommand(std::uint8_t letter, unsigned address) {
  return {letter, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF), kBlockLength};
}

// Clears both queues with abort, then sends the wake string one byte at a
// time, each after a 2 ms pause and a clear of both queues, so anything the
// radio sent in between is dropped.
inline void SendWakeString(PortIo& port) {
  port.Purge(true);
  for (std::uint8_t b : kHandshake) {
    port.Pause(2);
    port.Purge(false);
    port.WriteByte(b);
  }
}

}  // namespace vl614::link
