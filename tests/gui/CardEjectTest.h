#pragma once
// Saving as a user does it, with "Eject the card after saving" on the save page.

#include "WizardFixture.h"

#include "config/CellConfig.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <cstring>
#include <string>

inline const std::string kNoticeText =
    "Your new settings have been saved on the removable card.  To use these settings\n"
    "you must insert this card into the camera and turn it on.";
inline const std::string kEjectedLine = "\n\nThe card has been ejected and can now be removed.";

class CardEjectTest : public WizardTest
{
protected:
    // Answers that pass the wizard's checks, as a saved run would leave them.
    static CellConfig ValidRecord()
    {
        ResetToFactoryDefaults();
        std::strcpy(g_cellConfig.carrierApn, "vzwinternet");
        g_cellConfig.simPlanId = 4;
        std::strcpy(g_cellConfig.smtpServer, "smtp.example.com");
        std::strcpy(g_cellConfig.senderEmail, "camera@example.com");
        std::strcpy(g_cellConfig.smtpPassword, "secret");
        g_cellConfig.smtpPort = 465;
        g_cellConfig.smtpSecurity = 1;
        g_cellConfig.deliveryFlags = kDeliverySmtpBit;
        std::strcpy(g_cellConfig.recipientEmail1, "me@example.com");
        const CellConfig record = g_cellConfig;
        ResetToFactoryDefaults();
        return record;
    }

    wxCheckBox* ShowSavePage()
    {
        wizard_->ShowPage(SavePage);
        Settle();
        return probe_->ejectCheck();
    }

    // OK on the save page: the notice, then the window closes.
    void SaveExpecting(const std::string& notice)
    {
        auto* ok = wxDynamicCast(frame_->FindWindow(wxID_OK), wxButton);
        wxTEST_DIALOG(Press(ok), ExpectMessageBox("Information", wxString::FromUTF8(notice)));
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
};
