#pragma once
// A started program with the MMS group on its route, and real input into its fields:
// keystrokes, clipboard pastes, and a look at the hint a refusing field shows.

#include "Keyboard.h"
#include "WizardFixture.h"

#include "wizard/FieldHint.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>

#include <string>

inline const char* const kAsciiHint = "Only English letters, digits and the usual symbols can be used here";
inline const char* const kDigitsHint = "Only the digits 0 to 9 can be used here";
inline const char* const kPhoneHint = "Only the digits 0 to 9 and + can be used here";
inline const char* const kPortHint = "Port numbers go from 1 to 65535";

// One field of the wizard, on the page that shows it.
struct FieldOnPage
{
    const char* name;
    wxTextCtrl* (WizardProbe::*control)() const;
    int page;
};

class FieldInputTest : public WizardTest
{
protected:
    // A valid e-mail record that asks for MMS delivery, so that page 10 shows the MMS group.
    void StartWithMmsGroup()
    {
        CellConfig record = ValidRecord();
        record.deliveryFlags = kDeliveryMmsBit;
        UseWorkingCopy(record);
        StartEditable();
        RestPointerOnPictures();
    }

    // Shows the field's page, empties the field and gives it the keyboard focus.
    wxTextCtrl* Focus(const FieldOnPage& f)
    {
        // Each case starts as after a visit elsewhere: a page puts the focus on its first
        // field on arrival, which may be this one, and the last case's note goes with it.
        probe_->cancelButton()->SetFocus();
        YieldUntil([this] { return wxWindow::FindFocus() == probe_->cancelButton(); });
        wizard_->ShowPage(static_cast<std::uint16_t>(f.page));
        WaitFitted();
        wxTextCtrl* field = ((*probe_).*f.control)();
        field->SetValue(wxString());
        field->SetFocus();
        EXPECT_TRUE(YieldUntil([field] { return wxWindow::FindFocus() == field; }));
        Settle();
        return field;
    }

    static void TypeKeys(const wxString& text) { TypeKeystrokes(text); }

    // Puts the text on the clipboard and presses Ctrl+V in the focused field.
    static void PasteKeys(const wxString& text)
    {
        {
            wxClipboardLocker open;
            ASSERT_FALSE(!open);
            ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(text)));
        }
        wxUIActionSimulator sim;
        sim.Char('v', wxMOD_CONTROL);
        Settle();
    }

    // The text of the hint up at this field, empty when there is none.
    static wxString HintAt(wxTextCtrl* field)
    {
        wxString text;
        return FieldWithHint(&text) == field ? text : wxString();
    }
};
