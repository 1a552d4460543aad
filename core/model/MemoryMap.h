// Where the channel records, band edges and password block lie in the
// memory image. The single-value settings (optional features, scan
// information) are described in FieldTable.h.
#pragma once
#include <cstddef>
#include <cstdint>

namespace vl614::map {

// Channel n (1-16) is a 16-byte record at 16 * n.
inline constexpr std::size_t ChannelOffset(int n) { return 16u * static_cast<std::size_t>(n); }
inline constexpr int kChannelCount = 16;

// Byte positions inside a channel record.
namespace rec {
inline constexpr std::size_t kRx = 0;         // 4 bytes packed BCD, 10 Hz units, low pair first
inline constexpr std::size_t kTx = 4;         // 4 bytes, as Rx
inline constexpr std::size_t kDecodeTone = 8; // tone word, low byte first
inline constexpr std::size_t kEncodeTone = 10;
inline constexpr std::size_t kFlagsA = 12;    // bits 3-4 busy lock
inline constexpr std::size_t kFlagsB = 13;    // bit 5 power, bit 4 bandwidth
inline constexpr std::uint8_t kBusyMask = 0x18;
inline constexpr std::uint8_t kBusyOff = 0x00, kBusyCarrier = 0x08, kBusyQt = 0x10;
inline constexpr std::uint8_t kPowerHigh = 0x20;
inline constexpr std::uint8_t kWide = 0x10;
}  // namespace rec

// Optional features and scan information: see FieldTable.h, where each of
// those fields is described once.

// Scan Add flags: channels 1-8 in 0x17E (bit n-1), 9-16 in 0x17F (bit n-9).
inline constexpr std::size_t kScanAddLow = 0x17E;
inline constexpr std::size_t kScanAddHigh = 0x17F;

// Band edges, three bytes of decimal digits.
inline constexpr std::size_t kBandEdges = 0x1AD;

// Password block: 0x50, 0xFF, administrator password (3), user password (3).
// The radio's identity reply has the same layout.
namespace pw {
inline constexpr std::size_t kAdminAt = 2;  // inside the block
inline constexpr std::size_t kUserAt = 5;
inline constexpr std::size_t kSize = 8;
inline constexpr std::uint8_t kHeader[2] = {0x50, 0xFF};
}  // namespace pw
inline constexpr std::size_t kPasswordBlock = 0x1B8;  // 440
inline constexpr std::size_t kAdminPassword = kPasswordBlock + pw::kAdminAt;  // 442
inline constexpr std::size_t kUserPassword = kPasswordBlock + pw::kUserAt;    // 445

// Band type and band field numbers, exchanged with the registry store.
inline constexpr std::size_t kBandType = 0x3D2;
inline constexpr std::size_t kBandField = 0x3D3;

}  // namespace vl614::map
