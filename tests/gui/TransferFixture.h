#pragma once
// The real program against a simulated card, with what the transfer, validation and
// end-to-end tests share: user actions, file helpers and a record built from the layout table.

#include "GuiTestSupport.h"
#include "WizardProbe.h"

#include "wizard/AdvancedCellPage.h"
#include "wizard/FieldFilter.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/choice.h>
#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// ---- The record, byte by byte from the layout table ---------------------------------------

struct Field
{
    std::size_t offset;
    std::size_t width;
};

namespace Layout
{
constexpr Field Version{0, 2};
constexpr Field PayloadLength{2, 2};
constexpr Field SimPin{4, 8};
constexpr Field CarrierApn{12, 30};
constexpr Field CarrierApnUser{42, 20};
constexpr Field CarrierApnPassword{62, 20};
constexpr Field Reserved82{82, 2};
constexpr Field SmtpServer{84, 64};
constexpr Field SmtpUser{148, 36};
constexpr Field SmtpPassword{184, 36};
constexpr Field SmtpPort{220, 2};
constexpr Field SmtpSecurity{222, 2};
constexpr Field SenderEmail{224, 36};
constexpr Field DeliveryFlags{260, 2};
constexpr Field Reserved262{262, 2};
constexpr Field SimPlanId{264, 2};
constexpr Field RecipientEmail1{266, 36};
constexpr Field RecipientEmail2{302, 36};
constexpr Field RecipientMobile1{338, 16};
constexpr Field RecipientMobile2{354, 16};
constexpr Field CustomServer{370, 64};
constexpr Field Reserved434{434, 2};
constexpr Field MmsApn{436, 30};
constexpr Field MmsApnUser{466, 20};
constexpr Field MmsApnPassword{486, 20};
constexpr Field MmsContext{506, 2};
constexpr Field Mmsc{508, 64};
constexpr Field MmsProxyAddress{572, 64};
constexpr Field MmsProxyPort{636, 2};
constexpr Field Reserved638{638, 240};
constexpr std::size_t RecordSize = 878;
}  // namespace Layout

// Starts as the factory record; setters fill fields as the file holds them.
class RecordBuilder
{
public:
    RecordBuilder() : bytes_(Layout::RecordSize, 0)
    {
        Number(Layout::Version, 1);
        Number(Layout::PayloadLength, 874);
        Number(Layout::SimPlanId, 1);
    }
    RecordBuilder& Text(Field f, const std::string& text)
    {
        EXPECT_LE(text.size(), f.width) << "test data too long for its field";
        for (std::size_t i = 0; i < f.width; ++i)
            bytes_[f.offset + i] = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        return *this;
    }
    RecordBuilder& Number(Field f, std::uint16_t value)
    {
        bytes_[f.offset] = static_cast<unsigned char>(value & 0xFF);
        bytes_[f.offset + 1] = static_cast<unsigned char>(value >> 8);
        return *this;
    }
    RecordBuilder& Fill(Field f, unsigned char value)
    {
        std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(f.offset), f.width, value);
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Settings that pass the wizard's checks: Verizon's APN, e-mail through an SMTP server.
inline RecordBuilder VerizonWithEmail()
{
    RecordBuilder record;
    record.Text(Layout::CarrierApn, "vzwinternet")
        .Number(Layout::SimPlanId, 4)
        .Text(Layout::SmtpServer, "smtp.example.com")
        .Text(Layout::SenderEmail, "camera@example.com")
        .Text(Layout::SmtpPassword, "secret")
        .Number(Layout::SmtpPort, 465)
        .Number(Layout::DeliveryFlags, 0x0001)
        .Text(Layout::RecipientEmail1, "me@example.com");
    return record;
}

// ---- User actions ------------------------------------------------------------------------

// A radio button chosen as a click would choose it, wherever it is: it becomes checked and
// tells its handlers.
inline void Choose(wxRadioButton* radio)
{
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->ProcessWindowEvent(click);
    Settle();
}

// Replaces a field's text as typing would, with its change event.
inline void Type(wxTextCtrl* field, const wxString& text)
{
    field->SetValue(text);
    Settle();
}

// Leaves a text in a field as the program puts a loaded value there, past the field's input
// filter: the way a text no user could type gets into a field.
inline void Put(wxTextCtrl* field, const wxString& text)
{
    CFieldFilter::ShowValue(field, text);
    Settle();
}

// Chooses as the user's pick in the list would: the selection, then its event.
inline void Pick(wxChoice* choice, int position)
{
    choice->SetSelection(position);
    wxCommandEvent pick(wxEVT_CHOICE, choice->GetId());
    pick.SetEventObject(choice);
    pick.SetInt(position);
    choice->ProcessWindowEvent(pick);
    Settle();
}

inline const char* const kSavedNotice =
    "Your new settings have been saved on the removable card.  To use these settings\n"
    "you must insert this card into the camera and turn it on.";
// The same after the card was ejected, as "Eject the card after saving" asks at first.
inline const std::string kSavedAndEjectedNotice =
    std::string(kSavedNotice) + "\n\nThe card has been ejected and can now be removed.";

// ---- The fixture ---------------------------------------------------------------------------

// One simulated card folder, the working copy beside the test program, a fresh settings store.
class WizardRun : public testing::Test
{
protected:
    void SetUp() override
    {
        workCopy_ = WorkingCopyPathForThisProgram();
        std::error_code ec;
        std::filesystem::remove(FsPath(workCopy_), ec);
        card_ = wxFileName::CreateTempFileName("lp2cel-card");
        std::filesystem::remove(FsPath(card_), ec);
        ASSERT_TRUE(std::filesystem::create_directories(FsPath(card_)));
        wxSetEnv("LP2CEL_SIMULATED_CARDS", card_);
        // A desktop user has a configuration folder; the settings store goes below it.
        wxString configHome;
        ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &configHome));
        std::filesystem::create_directories(FsPath(configHome), ec);
    }
    void TearDown() override
    {
        if (CAppFrame* frame = FindMainFrame())
            frame->Destroy();
        WaitForMainFrameClosed();
        std::error_code ec;
        std::filesystem::remove(FsPath(workCopy_), ec);
        std::filesystem::remove_all(FsPath(card_), ec);
    }

    // A card that already carries a configuration, so start-up takes it without asking.
    void MarkCardConfigured()
    {
        std::filesystem::create_directories(FsPath(card_ + "/BRANTEL"));
        WriteFileBytes(card_ + "/BRANTEL/LUMEN2.CFG", Bytes{1, 2, 3});
    }

    wxString CardFile() const { return card_ + "/BRANTEL/LP2CEL.CFG"; }

    CAdvancedCellPage& Wizard() const { return *FindMainFrame()->GetCellPage(); }
    WizardProbe Probe() const { return WizardProbe(Wizard()); }
    std::uint16_t Page() const { return Probe().page(); }

    void Next() { Press(Probe().nextButton()); }
    void Back() { Press(Probe().backButton()); }

    // Presses Next until `page` shows, failing after a dozen pages.
    void NextUntil(std::uint16_t page)
    {
        for (int i = 0; i < 12 && Page() != page; ++i)
            Next();
        ASSERT_EQ(Page(), page);
    }

    // Closes the main window as the close box would and waits until it is gone.
    bool CloseProgram()
    {
        if (CAppFrame* frame = FindMainFrame())
            frame->Close(true);
        return WaitForMainFrameClosed();
    }

    wxString workCopy_;
    wxString card_;
};

// A report label as it was before wrapping: the wrap turns a blank into a bare line feed,
// while the report's own line breaks are carriage return and line feed pairs.
inline wxString Unwrapped(const wxString& label)
{
    wxString text;
    for (size_t i = 0; i < label.length(); ++i) {
        const bool wrapBreak = label[i] == '\n' && (i == 0 || label[i - 1] != '\r');
        text += wrapBreak ? wxUniChar(' ') : label[i];
    }
    return text;
}

// A marked caption has a red of its own for its text.
inline bool IsMarked(const wxStaticText* caption)
{
    const wxColour c = caption->GetForegroundColour();
    return caption->UseForegroundColour() && c.Red() > c.Green() + 60 && c.Red() > c.Blue() + 60;
}
