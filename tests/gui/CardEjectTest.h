#pragma once
// Saving as a user does it, with "Eject the card after saving" on the save page.

#include "WizardFixture.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>

#include <string>

inline const std::string kNoticeText =
    "Your new settings have been saved on the removable card.  To use these settings\n"
    "you must insert this card into the camera and turn it on.";
inline const std::string kEjectedLine = "\n\nThe card has been ejected and can now be removed.";

class CardEjectTest : public WizardTest
{
protected:
    wxCheckBox* ShowSavePage()
    {
        wizard_->ShowPage(SavePage);
        Settle();
        return probe_->ejectCheck();
    }

    // OK on the save page: the notice, then the window closes.
    void SaveExpecting(const std::string& notice)
    {
        auto* ok = dynamic_cast<wxButton*>(frame_->FindWindow(wxID_OK));
        wxTEST_DIALOG(Press(ok), ExpectSavedNotice(wxString::FromUTF8(notice)));
        EXPECT_TRUE(WaitForMainFrameClosed());
    }
};
