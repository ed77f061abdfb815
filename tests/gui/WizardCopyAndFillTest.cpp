// Small helps on the pages, through real windows: the suggested settings can be selected and
// copied, in a font that tells similar letters apart, and a security type chosen fills in its
// usual port only where the user gave none.
#include "PlatformView.h"
#include "TransferFixture.h"
#include "WizardFixture.h"

#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

namespace
{
class WizardCopyAndFillTest : public WizardTest
{
protected:
    // Rogers in Canada, whose APN has an l that the page font draws like an I.
    static CellConfig RogersRecord(std::uint16_t smtpPort)
    {
        CellConfig record = ValidRecord();
        std::memset(record.carrierApn, 0, sizeof record.carrierApn);
        std::strcpy(record.carrierApn, "ltemobile.apn");
        record.simPlanId = 1;
        record.smtpPort = smtpPort;
        return record;
    }

    void ShowPage(int page)
    {
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
    }

    void Key(int keyCode, int modifiers = wxMOD_NONE)
    {
        wxUIActionSimulator().Char(keyCode, modifiers);
        Settle();
    }

    // Real keystrokes into the port field: all of it replaced by `text`.
    void TypePort(const char* text)
    {
        wxTextCtrl* port = probe_->smtpPortText();
        port->SetFocus();
        ASSERT_TRUE(YieldUntil([port] { return HoldsKeyboardFocus(port); }));
        RestPointerOnPictures();
        Key('A', wxMOD_CONTROL);
        Key(WXK_DELETE);
        ASSERT_TRUE(YieldUntil([port] { return port->GetValue().empty(); }));
        if (*text) {
            wxUIActionSimulator().Text(text);
            ASSERT_TRUE(YieldUntil([port, text] { return port->GetValue() == text; }));
        }
    }
};

TEST_F(WizardCopyAndFillTest, SuggestedSettingsCanBeSelectedAndCopied)
{
    UseWorkingCopy(RogersRecord(465));
    StartEditable();
    ShowPage(SuggestedSettingsPage);
    CCopyableLine* apn = probe_->suggestedApnLabel();
    EXPECT_EQ(apn->GetLabel(), "APN: ltemobile.apn") << "the summary's text, unchanged";
    EXPECT_EQ(apn->GetCaption()->GetLabelText(), "APN:");
    wxTextCtrl* value = apn->GetValueField();
    EXPECT_EQ(value->GetValue(), "ltemobile.apn");
    EXPECT_EQ(probe_->suggestedUserLabel()->GetValueField()->GetValue(), "<blank>");
    EXPECT_FALSE(value->IsEditable());
    EXPECT_TRUE(value->GetFont().IsFixedWidth() || value->GetFont().GetFamily() == wxFONTFAMILY_TELETYPE)
        << value->GetFont().GetFaceName();
    EXPECT_EQ(AccessibleNameOf(value), "APN:") << "announced with its caption";
    EXPECT_TRUE(wxRect(probe_->pageArea()->GetScreenRect()).Contains(value->GetScreenRect()))
        << "the whole value on the page";

    // Reached by the keyboard, all of it selected and copied
    value->SetFocus();
    ASSERT_TRUE(YieldUntil([value] { return HoldsKeyboardFocus(value); }));
    RestPointerOnPictures();
    Key('A', wxMOD_CONTROL);
    EXPECT_TRUE(YieldUntil([value] { return value->GetStringSelection() == "ltemobile.apn"; }))
        << "selected: " << value->GetStringSelection();
    if (wxTheClipboard->Open()) {
        wxTheClipboard->Clear();
        wxTheClipboard->Close();
    }
    Key('C', wxMOD_CONTROL);
    wxString copied;
    EXPECT_TRUE(YieldUntil([&copied] {
        wxTextDataObject text;
        if (wxTheClipboard->Open()) {
            if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(text))
                copied = text.GetText();
            wxTheClipboard->Close();
        }
        return copied == "ltemobile.apn";
    })) << "copied: "
        << copied;
    EXPECT_EQ(value->GetValue(), "ltemobile.apn") << "copying changed nothing";
    EXPECT_FALSE(wizard_->HasChangedAnswers());
}

// In a read-only run the suggested settings stay selectable: only answers are disabled.
TEST_F(WizardCopyAndFillTest, SuggestedSettingsStaySelectableInAReadOnlyRun)
{
    UseWorkingCopy(RogersRecord(465));
    StartReadOnly();
    ShowPage(SuggestedSettingsPage);
    wxTextCtrl* value = probe_->suggestedApnLabel()->GetValueField();
    EXPECT_TRUE(value->IsEnabled());
    EXPECT_FALSE(probe_->suggestedYesRadio()->IsEnabled());
    value->SetSelection(-1, -1);
    EXPECT_EQ(value->GetStringSelection(), "ltemobile.apn");
}

TEST_F(WizardCopyAndFillTest, SecurityTypeFillsItsPortOnlyWhereTheUserGaveNone)
{
    UseWorkingCopy(RogersRecord(0));  // no port: an empty field
    StartEditable();
    ShowPage(SmtpServerPage);
    wxChoice* security = probe_->smtpSecurityChoice();
    wxTextCtrl* port = probe_->smtpPortText();
    ASSERT_TRUE(port->GetValue().empty());

    Pick(security, 2);  // "TLS (Typically port 587)"
    EXPECT_EQ(port->GetValue(), "587");
    Pick(security, 0);  // the port it filled in follows the type
    EXPECT_EQ(port->GetValue(), "25");

    TypePort("2525");
    Pick(security, 1);
    EXPECT_EQ(port->GetValue(), "2525") << "a typed port is never changed";
    TypePort("465");
    Pick(security, 2);
    EXPECT_EQ(port->GetValue(), "465") << "typed, even when it is another type's port";

    TypePort("");
    Pick(security, 1);
    EXPECT_EQ(port->GetValue(), "465") << "emptied by the user: filled again";

    // The answer stored is the port shown
    Press(probe_->nextButton());
    EXPECT_EQ(g_cellConfig.smtpPort, 465);
}

TEST_F(WizardCopyAndFillTest, ALoadedPortIsKept)
{
    UseWorkingCopy(RogersRecord(2525));
    StartEditable();
    ShowPage(SmtpServerPage);
    for (int position : {0, 1, 2}) {
        Pick(probe_->smtpSecurityChoice(), position);
        EXPECT_EQ(probe_->smtpPortText()->GetValue(), "2525") << "security " << position;
    }
}
}  // namespace
