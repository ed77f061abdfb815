#pragma once
// A record whose answers pass every check, as the GUI tests start from it: the carrier's APN
// and plan, delivery by e-mail through smtp.example.com to me@example.com.

#include "config/CellConfig.h"

#include <cstdint>
#include <cstring>

inline CellConfig PassingRecord(const char* apn = "vzwinternet", std::uint16_t plan = 4)
{
    ResetToFactoryDefaults();
    std::strcpy(g_cellConfig.carrierApn, apn);
    g_cellConfig.simPlanId = plan;
    std::strcpy(g_cellConfig.smtpServer, "smtp.example.com");
    std::strcpy(g_cellConfig.senderEmail, "camera@example.com");
    std::strcpy(g_cellConfig.smtpPassword, "secret");
    g_cellConfig.smtpPort = 465;
    g_cellConfig.deliveryFlags = kDeliverySmtpBit;
    std::strcpy(g_cellConfig.recipientEmail1, "me@example.com");
    const CellConfig record = g_cellConfig;
    ResetToFactoryDefaults();
    return record;
}
