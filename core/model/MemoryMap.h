// Where every field lies in the memory image. Codec, dialogs, command-line
// tool and printing all read their offsets and bits from here.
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

// Optional features.
inline constexpr std::size_t kVoiceAnnunciation = 0x12F;  // bits 0-1
inline constexpr std::size_t kTimeOutTimer = 0x130;       // bits 0-6
inline constexpr std::size_t kTotPreAlert = 0x131;        // bits 0-3
inline constexpr std::size_t kSquelchLevel = 0x134;       // bits 0-3
inline constexpr std::size_t kBatterySaver = 0x135;       // bit 0
inline constexpr std::size_t kBeep = 0x136;               // bit 0
inline constexpr std::size_t kVox = 0x139;                // whole byte, 1 = On
inline constexpr std::size_t kVoxGainLevel = 0x13A;       // whole byte
inline constexpr std::size_t kVoxDelayTime = 0x13B;       // whole byte
inline constexpr std::size_t kIdCode = 0x3B0;             // 6 bytes text
inline constexpr std::size_t kPttId = 0x3B8;              // bit 0
inline constexpr std::size_t kRemoveStunCode = 0x3B9;     // 0xA5 = unchecked
inline constexpr std::size_t kStunCode = 0x3C0;           // 6 bytes text
inline constexpr std::size_t kFunctionSwitches = 0x3C7;   // bit 0 VOX Function, bit 1 Scan Function
inline constexpr std::size_t kCallTone = 0x3F0;           // 0 = off, else tone number
inline constexpr std::size_t kCodeLength = 6;

// Scan information.
inline constexpr std::size_t kScanPriority = 0x160;
inline constexpr std::size_t kScanPriorityChannel = 0x161;
inline constexpr std::size_t kScanLookBackA = 0x162;
inline constexpr std::size_t kScanLookBackB = 0x163;
inline constexpr std::size_t kScanRevert = 0x164;
inline constexpr std::size_t kScanDropout = 0x165;  // 16-bit little-endian
inline constexpr std::size_t kScanTxDwell = 0x167;  // 16-bit little-endian

// Scan Add flags: channels 1-8 in 0x17E (bit n-1), 9-16 in 0x17F (bit n-9).
inline constexpr std::size_t kScanAddLow = 0x17E;
inline constexpr std::size_t kScanAddHigh = 0x17F;

// Band edges, three bytes of decimal digits.
inline constexpr std::size_t kBandEdges = 0x1AD;

// Password block: 0x50, 0xFF, administrator password (3), user password (3).
inline constexpr std::size_t kPasswordBlock = 0x1B8;  // 440
inline constexpr std::size_t kAdminPassword = 0x1BA;  // 442
inline constexpr std::size_t kUserPassword = 0x1BD;   // 445

// Band type and band field numbers, exchanged with the registry store.
inline constexpr std::size_t kBandType = 0x3D2;
inline constexpr std::size_t kBandField = 0x3D3;

}  // namespace vl614::map
