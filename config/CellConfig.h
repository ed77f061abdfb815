#pragma once
// The camera's settings record: 878 bytes, the same in memory and on disk.

#include <cstddef>
#include <cstdint>
#include <string>

// An unsigned 16-bit number stored little-endian whatever the host's byte order.
struct LeU16
{
    std::uint8_t bytes[2];

    operator std::uint16_t() const { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }
    LeU16& operator=(std::uint16_t v)
    {
        bytes[0] = static_cast<std::uint8_t>(v & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(v >> 8);
        return *this;
    }
};

struct CellConfigHeader
{
    LeU16 version;        // always 1
    LeU16 payloadLength;  // always 874
};

// Every member is a byte array, so the layout has no padding on any compiler.
struct CellConfig
{
    CellConfigHeader header;

    char simPin[8];
    char carrierApn[30];
    char carrierApnUser[20];
    char carrierApnPassword[20];
    LeU16 reserved82;
    char smtpServer[64];
    char smtpUser[36];
    char smtpPassword[36];
    LeU16 smtpPort;
    LeU16 smtpSecurity;
    char senderEmail[36];
    LeU16 deliveryFlags;
    std::uint8_t reserved262[2];
    LeU16 simPlanId;
    char recipientEmail1[36];
    char recipientEmail2[36];
    char recipientMobile1[16];
    char recipientMobile2[16];
    char customServer[64];
    std::uint8_t reserved434[2];
    char mmsApn[30];
    char mmsApnUser[20];
    char mmsApnPassword[20];
    LeU16 mmsContext;
    char mmsc[64];
    char mmsProxyAddress[64];
    LeU16 mmsProxyPort;
    std::uint8_t reserved638[240];
};

constexpr std::size_t kCellConfigSize = 878;
constexpr std::size_t kCellConfigPayloadSize = 874;
constexpr std::uint16_t kCellConfigVersion = 1;

// Bits of deliveryFlags the program sets; the other 14 are kept as loaded.
constexpr std::uint16_t kDeliverySmtpBit = 0x0001;
constexpr std::uint16_t kDeliveryMmsBit = 0x0002;

static_assert(sizeof(CellConfig) == kCellConfigSize, "the record must be 878 bytes");
static_assert(alignof(CellConfig) == 1, "the record must have no alignment padding");
static_assert(offsetof(CellConfig, header.payloadLength) == 2);
static_assert(offsetof(CellConfig, simPin) == 4);
static_assert(offsetof(CellConfig, carrierApn) == 12);
static_assert(offsetof(CellConfig, carrierApnUser) == 42);
static_assert(offsetof(CellConfig, carrierApnPassword) == 62);
static_assert(offsetof(CellConfig, reserved82) == 82);
static_assert(offsetof(CellConfig, smtpServer) == 84);
static_assert(offsetof(CellConfig, smtpUser) == 148);
static_assert(offsetof(CellConfig, smtpPassword) == 184);
static_assert(offsetof(CellConfig, smtpPort) == 220);
static_assert(offsetof(CellConfig, smtpSecurity) == 222);
static_assert(offsetof(CellConfig, senderEmail) == 224);
static_assert(offsetof(CellConfig, deliveryFlags) == 260);
static_assert(offsetof(CellConfig, reserved262) == 262);
static_assert(offsetof(CellConfig, simPlanId) == 264);
static_assert(offsetof(CellConfig, recipientEmail1) == 266);
static_assert(offsetof(CellConfig, recipientEmail2) == 302);
static_assert(offsetof(CellConfig, recipientMobile1) == 338);
static_assert(offsetof(CellConfig, recipientMobile2) == 354);
static_assert(offsetof(CellConfig, customServer) == 370);
static_assert(offsetof(CellConfig, reserved434) == 434);
static_assert(offsetof(CellConfig, mmsApn) == 436);
static_assert(offsetof(CellConfig, mmsApnUser) == 466);
static_assert(offsetof(CellConfig, mmsApnPassword) == 486);
static_assert(offsetof(CellConfig, mmsContext) == 506);
static_assert(offsetof(CellConfig, mmsc) == 508);
static_assert(offsetof(CellConfig, mmsProxyAddress) == 572);
static_assert(offsetof(CellConfig, mmsProxyPort) == 636);
static_assert(offsetof(CellConfig, reserved638) == 638);

// The one live record of the run.
extern CellConfig g_cellConfig;

// The factory record: every byte zero but the header and the plan "Other (Bring your own SIM)".
CellConfig FactoryRecord();
// The live record made the factory record.
void ResetToFactoryDefaults();
