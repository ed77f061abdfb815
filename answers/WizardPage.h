/*
 * Gives each wizard page a fixed number.
 */
#pragma once
// The wizard's page numbers; 13 and 14 are never used.

#include <cstdint>

enum WizardPage : std::uint16_t
{
    WelcomePage = 0,
    SimSourcePage = 1,
    CountryPage = 2,
    CarrierPage = 3,
    SuggestedSettingsPage = 4,
    ApnSettingsPage = 5,
    SimPinPage = 6,
    DeliveryPage = 7,
    SmtpServerPage = 8,
    RecipientsPage = 9,
    OtherDeliveryPage = 10,
    ErrorsPage = 11,
    SavePage = 12,
    ConnectAppPage = 15,
};

// One more than the highest page number, 15, so the count includes the unused 13 and 14.
constexpr int kWizardPageSlots = 16;
