// "Find my carrier's settings..." through the real windows: the button on the APN page and in
// the MMS group, the dialog driven by real keystrokes (search, arrows, Enter), the settings it
// puts in the fields and the record OK saves with them, the names screen readers announce, and
// the button when the provider database cannot be had.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "DesktopView.h"
#include "Keyboard.h"
#include "PassingRecord.h"
#include "PlatformView.h"
#include "TransferFixture.h"

#include "carriers/ProviderSource.h"
#include "wizard/CarrierFinderDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>

// The dialog's controls, as the user sees them.
class CarrierFinderProbe
{
public:
    explicit CarrierFinderProbe(CCarrierFinderDialog& d) : d_(d) {}
    wxChoice* countryChoice() const { return d_.m_countryChoice; }
    wxTextCtrl* searchText() const { return d_.m_searchText; }
    wxListBox* providerList() const { return d_.m_providerList; }
    wxListBox* offerList() const { return d_.m_offerList; }
    wxStaticText* details() const { return d_.m_details; }
    wxButton* useButton() const { return d_.m_useButton; }
    wxButton* cantFindButton() const { return d_.m_cantFindButton; }

private:
    CCarrierFinderDialog& d_;
};

namespace
{
// The dialog shown on screen as its modal loop would show it; `act` uses it with real input,
// and the dialog's own end (Enter, a button) gives the code ShowModal returns.
class UseFinder : public wxExpectModalBase<CCarrierFinderDialog, UseFinder>
{
public:
    explicit UseFinder(std::function<void(CCarrierFinderDialog&, CarrierFinderProbe&)> act) : m_act(std::move(act)) {}

protected:
    int OnInvoked(CCarrierFinderDialog* dialog) const override
    {
        // Made over the middle of the wizard, as its modal loop shows it.
        const wxRect parent = dialog->GetParent()->GetScreenRect();
        const wxPoint middle = dialog->GetScreenRect().GetPosition() + dialog->GetSize() / 2;
        EXPECT_NEAR(middle.x, parent.x + parent.width / 2, 2);
        if (dialog->GetSize().y < parent.height) {
            EXPECT_NEAR(middle.y, parent.y + parent.height / 2, 2);
        }
        dialog->CentreOnParent();
        dialog->Show();
        dialog->Raise();  // and given the keyboard, as a window newly shown on top is
        EXPECT_TRUE(YieldUntil([dialog] { return dialog->IsShownOnScreen(); }));
        CarrierFinderProbe probe(*dialog);
        // The keyboard follows the pointer on Xvfb: it rests on the dialog's introduction,
        // clear of its controls.
        const wxRect rect = dialog->GetScreenRect();
        const wxPoint target(rect.x + rect.width / 2, rect.y + probe.countryChoice()->GetPosition().y / 2);
        wxUIActionSimulator().MouseMove(target);
        YieldUntil([target] { return wxGetMousePosition() == target; });
        Settle();
        m_act(*dialog, probe);
        YieldUntil([dialog] { return !dialog->IsShown(); });
        if (dialog->IsShown()) {
            ADD_FAILURE() << "the dialog did not end";
            dialog->Hide();
            return wxID_CANCEL;
        }
        return dialog->GetReturnCode();
    }

    wxString GetDefaultDescription() const override { return "the carrier finder"; }

private:
    std::function<void(CCarrierFinderDialog&, CarrierFinderProbe&)> m_act;
};

void Key(int keyCode, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator().Char(keyCode, modifiers);
    Settle();
}

class CarrierFinderTest : public WizardRun
{
protected:
    // Answers that pass every check but the APN's, typed by hand on plan 1: carrier and
    // country "Other", so that the APN page is on the road.
    void StartOnApnPage()
    {
        const CellConfig record = PassingRecord("typed.by.hand", 1);
        WriteFileBytes(workCopy_, Bytes(reinterpret_cast<const unsigned char*>(&record),
                                        reinterpret_cast<const unsigned char*>(&record) + sizeof record));
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
        ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
        NextUntil(ApnSettingsPage);  // country "Other" leads there
        ASSERT_TRUE(YieldUntil([this] { return Probe().apnFinder()->IsShownOnScreen(); }));
        Settle();
    }
};

TEST_F(CarrierFinderTest, TypedSearchArrowsAndEnterFillTheApnPageAndOkSavesThem)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxButton* button = w.apnFinder()->Button();
    ASSERT_TRUE(button->IsEnabled()) << button->GetToolTipText();
    EXPECT_EQ(WithoutMnemonic(button->GetLabel()), "Find my carrier's settings...");

    wxTEST_DIALOG(Press(button), UseFinder([](CCarrierFinderDialog& dialog, CarrierFinderProbe& d) {
                      EXPECT_EQ(dialog.GetTitle(), "Find my carrier's settings");
                      // Typing goes to the search field first.
                      EXPECT_TRUE(HoldsKeyboardFocus(d.searchText()));
                      TypeKeystrokes("free m");
                      ASSERT_TRUE(YieldUntil([&d] { return d.searchText()->GetValue() == "free m"; }));
                      ASSERT_GE(d.providerList()->GetCount(), 1u);
                      EXPECT_EQ(d.providerList()->GetString(0), "Free Mobile (France)");
                      EXPECT_EQ(d.providerList()->GetSelection(), 0);
                      EXPECT_EQ(d.offerList()->GetString(0), wxString::FromUTF8("free \u2014 Free-Mobile"));
                      EXPECT_EQ(d.details()->GetLabel(), "APN: free\nUser name: free\nPassword: free");
                      // More letters, in another country: giffgaff, found while the country list still
                      // shows another.
                      for (int i = 0; i < 6; ++i)
                          Key(WXK_BACK);
                      TypeKeystrokes("giff");
                      ASSERT_TRUE(YieldUntil([&d] { return d.providerList()->GetCount() == 1; }));
                      EXPECT_EQ(d.providerList()->GetString(0), "giffgaff (United Kingdom)");
                      EXPECT_TRUE(d.useButton()->IsEnabled());
                      Key(WXK_RETURN);
                  }));

    // The page's fields hold the chosen settings, the carrier stays "Other".
    EXPECT_EQ(w.apnText()->GetValue(), "giffgaff.com");
    EXPECT_EQ(w.apnUserText()->GetValue(), "giffgaff");
    EXPECT_EQ(w.apnPasswordText()->GetValue(), "password");
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 0);
    EXPECT_EQ(CheckedPosition(w.countryRadios()), 0);
    EXPECT_TRUE(HoldsKeyboardFocus(button));

    NextUntil(SavePage);
    ASSERT_TRUE(Probe().okButton()->IsEnabled());
    wxTEST_DIALOG(Press(Probe().okButton()), ExpectSavedNotice(kSavedAndEjectedNotice));
    ASSERT_TRUE(WaitForMainFrameClosed());
    const Bytes card = ReadFileBytes(CardFile());
    ASSERT_EQ(card.size(), 878u);
    // What the fields held, and nothing of it cut short.
    for (const auto& [field, text] : {std::pair<Field, std::string>{Layout::CarrierApn, "giffgaff.com"},
                                      {Layout::CarrierApnUser, "giffgaff"},
                                      {Layout::CarrierApnPassword, "password"}})
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.data()) + field.offset, text.size() + 1),
                  text + std::string(1, '\0'))
            << text;
}

TEST_F(CarrierFinderTest, ACountryAndArrowsChooseABuiltInRowWhichIsCheckedAsStoredSettingsAre)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxTEST_DIALOG(Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog&, CarrierFinderProbe& d) {
                      // The country list holds every country by name; choose the United States.
                      const int us = d.countryChoice()->FindString("United States");
                      ASSERT_NE(us, wxNOT_FOUND);
                      d.countryChoice()->SetFocus();
                      Settle();
                      d.countryChoice()->SetSelection(us);
                      wxCommandEvent chosen(wxEVT_CHOICE, d.countryChoice()->GetId());
                      chosen.SetEventObject(d.countryChoice());
                      chosen.SetInt(us);
                      d.countryChoice()->ProcessWindowEvent(chosen);
                      Settle();
                      // Back in the search field, the arrows walk the country's carriers.
                      d.searchText()->SetFocus();
                      Settle();
                      const int verizon = d.providerList()->FindString("Verizon");
                      ASSERT_NE(verizon, wxNOT_FOUND);
                      for (int i = 0; i < verizon; ++i)
                          Key(WXK_DOWN);
                      ASSERT_EQ(d.providerList()->GetSelection(), verizon);
                      EXPECT_EQ(d.offerList()->GetString(0),
                                wxString::FromUTF8("vzwinternet \u2014 4G LTE Contract (the wizard's suggestion)"));
                      const unsigned last = d.offerList()->GetCount() - 1;
                      EXPECT_EQ(d.offerList()->GetString(last),
                                wxString::FromUTF8("vzwims \u2014 4G LTE Contract (for IMS or tethering: rarely what "
                                                   "the camera needs)"));
                      Key(WXK_UP);  // back to AT&T, then down again
                      Key(WXK_DOWN);
                      EXPECT_EQ(d.providerList()->GetSelection(), verizon);
                      Key(WXK_RETURN);
                  }));
    EXPECT_EQ(w.apnText()->GetValue(), "vzwinternet");
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 5);  // "Verizon"
    EXPECT_EQ(CheckedPosition(w.countryRadios()), 3);  // "United States"
    EXPECT_TRUE(w.suggestedYesRadio()->GetValue());
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
}

TEST_F(CarrierFinderTest, TabAndArrowsChooseAnotherApn)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxTEST_DIALOG(Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog&, CarrierFinderProbe& d) {
                      TypeKeystrokes("rogers");
                      ASSERT_TRUE(YieldUntil([&d] { return d.providerList()->GetCount() == 1; }));
                      EXPECT_EQ(d.offerList()->GetString(0),
                                wxString::FromUTF8("ltemobile.apn \u2014 Rogers Internet (the wizard's suggestion)"));
                      // Tab to the list of settings, then the arrows.
                      Key(WXK_TAB);
                      Key(WXK_TAB);
                      ASSERT_TRUE(HoldsKeyboardFocus(d.offerList()));
                      Key(WXK_DOWN);
                      ASSERT_EQ(d.offerList()->GetSelection(), 1);
                      EXPECT_EQ(d.details()->GetLabel(), "APN: internet.com\nUser name: wapuser1\nPassword: wap");
                      Key(WXK_RETURN);
                  }));
    EXPECT_EQ(w.apnText()->GetValue(), "internet.com");
    EXPECT_EQ(w.apnUserText()->GetValue(), "wapuser1");
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 0);
}

// On a short screen (tests/CMakeLists.txt runs this on a 1024x600 desktop too) the whole dialog
// lies in the work area and the chosen settings show every line, the longest reason's with them.
TEST_F(CarrierFinderTest, TheDialogFitsTheScreenWithEveryLineOfTheChosenSettings)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxTEST_DIALOG(
        Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog& dialog, CarrierFinderProbe& d) {
            TypeKeystrokes("verizon");
            ASSERT_TRUE(YieldUntil([&d] { return d.providerList()->GetCount() == 1; }));
            Key(WXK_TAB);
            Key(WXK_TAB);
            ASSERT_TRUE(HoldsKeyboardFocus(d.offerList()));
            Key(WXK_END);  // vzwims, for IMS: the line that says so is the longest
            ASSERT_EQ(d.offerList()->GetSelection(), static_cast<int>(d.offerList()->GetCount()) - 1);
            Settle();
            EXPECT_GE(d.details()->GetSize().y, d.details()->GetEffectiveMinSize().y)
                << "the chosen settings' lines are cut off";
            for (wxWindow* button : {static_cast<wxWindow*>(d.useButton()), static_cast<wxWindow*>(d.cantFindButton())})
                EXPECT_LE(button->GetScreenRect().GetBottom(), dialog.GetScreenRect().GetBottom());
            if (const std::optional<wxRect> work = DesktopWorkArea()) {
                YieldUntil([&dialog] { return FramedWindowRect(&dialog).has_value(); }, 2000);
                const std::optional<wxRect> framed = FramedWindowRect(&dialog);
                ASSERT_TRUE(framed.has_value()) << "the window manager never framed the dialog";
                EXPECT_LE(framed->height, work->height);
            }
            Key(WXK_ESCAPE);
        }));
}

// Vodafone Romania's prepaid APN has a user name of 24 characters: shown, said why, not usable.
TEST_F(CarrierFinderTest, SettingsTheRecordCannotHoldAreShownButCannotBeUsed)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxTEST_DIALOG(Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog&, CarrierFinderProbe& d) {
                      const int romania = d.countryChoice()->FindString("Romania");
                      ASSERT_NE(romania, wxNOT_FOUND);
                      d.countryChoice()->SetSelection(romania);
                      wxCommandEvent chosen(wxEVT_CHOICE, d.countryChoice()->GetId());
                      chosen.SetEventObject(d.countryChoice());
                      chosen.SetInt(romania);
                      d.countryChoice()->ProcessWindowEvent(chosen);
                      Settle();
                      const int vodafone = d.providerList()->FindString("Vodafone");
                      ASSERT_NE(vodafone, wxNOT_FOUND);
                      d.providerList()->SetFocus();
                      Settle();
                      d.providerList()->SetSelection(vodafone);
                      wxCommandEvent picked(wxEVT_LISTBOX, d.providerList()->GetId());
                      picked.SetEventObject(d.providerList());
                      picked.SetInt(vodafone);
                      d.providerList()->ProcessWindowEvent(picked);
                      Settle();
                      ASSERT_EQ(d.offerList()->GetString(2),
                                wxString::FromUTF8("internet.pre.vodafone.ro \u2014 Mobile Internet "
                                                   "(Prepaid) (cannot be used)"));
                      // To it by keyboard: Tab to the settings, two down.
                      Key(WXK_TAB);
                      ASSERT_TRUE(HoldsKeyboardFocus(d.offerList()));
                      Key(WXK_DOWN);
                      Key(WXK_DOWN);
                      ASSERT_EQ(d.offerList()->GetSelection(), 2);
                      // (lines and the wrap's breaks alike made blanks)
                      EXPECT_EQ(Unwrapped(d.details()->GetLabel()),
                                "APN: internet.pre.vodafone.ro User name: internet.pre.vodafone.ro "
                                "Password: vodafone The user name is 24 characters long; the camera "
                                "takes 20 at most. These settings cannot be used as they are: ask your "
                                "carrier for others.");
                      EXPECT_FALSE(d.useButton()->IsEnabled());
                      EXPECT_EQ(AccessibleDescriptionOf(d.offerList()), "These settings cannot be used as they are.");
                      Key(WXK_RETURN);  // uses nothing: the dialog stays
                      Settle();
                      EXPECT_TRUE(d.providerList()->IsShownOnScreen());
                      Key(WXK_UP);
                      Key(WXK_RETURN);
                  }));
    EXPECT_EQ(w.apnText()->GetValue(), "internet.vodafone.ro");
    EXPECT_EQ(w.apnUserText()->GetValue(), "internet.vodafone.ro");
}

TEST_F(CarrierFinderTest, ICannotFindMyCarrierSaysWhereToLook)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    wxTEST_DIALOG(Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog&, CarrierFinderProbe& d) {
                      TypeKeystrokes("zzzz");
                      ASSERT_TRUE(YieldUntil([&d] { return d.providerList()->GetCount() == 0; }));
                      EXPECT_FALSE(d.useButton()->IsEnabled());
                      EXPECT_EQ(d.details()->GetLabel(),
                                "No carrier has that name. Try fewer letters, or another spelling.");
                      // Its access key, from the search field.
                      Key('N', wxMOD_ALT);
                  }));
    EXPECT_EQ(w.apnText()->GetValue(), "typed.by.hand");  // nothing changed
    ASSERT_TRUE(YieldUntil([&w] { return w.apnFinder()->NoteText()->IsShownOnScreen(); }));
    EXPECT_EQ(Unwrapped(w.apnFinder()->NoteText()->GetLabel()),
              "Your carrier's website or its customer support can tell you its APN, user name "
              "and password: type them here as they give them.");
}

TEST_F(CarrierFinderTest, TheMmsGroupsFinderFillsEveryMmsSetting)
{
    RecordBuilder loaded;
    loaded.Number(Layout::DeliveryFlags, 0x0002);
    WriteFileBytes(workCopy_, loaded.bytes());
    MarkCardConfigured();
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
    NextUntil(OtherDeliveryPage);
    const WizardProbe w = Probe();
    ASSERT_TRUE(YieldUntil([&w] { return w.mmsFinder()->IsShownOnScreen(); }));
    ASSERT_TRUE(w.mmsFinder()->Button()->IsEnabled());
    wxTEST_DIALOG(Press(w.mmsFinder()->Button()), UseFinder([](CCarrierFinderDialog& dialog, CarrierFinderProbe& d) {
                      EXPECT_EQ(dialog.GetTitle(), "Find my carrier's MMS settings");
                      TypeKeystrokes("giffgaff");
                      ASSERT_TRUE(YieldUntil([&d] { return d.providerList()->GetCount() == 1; }));
                      EXPECT_EQ(d.offerList()->GetString(0), wxString::FromUTF8("wap.o2.co.uk \u2014 O2 MMS"));
                      EXPECT_EQ(d.details()->GetLabel(), "APN: wap.o2.co.uk\nUser name: o2wap\nPassword: password\n"
                                                         "MMSC: http://mmsc.mms.o2.co.uk:8002\nProxy address: "
                                                         "193.113.200.195\nProxy port: 8080");
                      Key(WXK_RETURN);
                  }));
    EXPECT_EQ(w.mmsApnText()->GetValue(), "wap.o2.co.uk");
    EXPECT_EQ(w.mmsUserText()->GetValue(), "o2wap");
    EXPECT_EQ(w.mmsPasswordText()->GetValue(), "password");
    EXPECT_EQ(w.mmscText()->GetValue(), "http://mmsc.mms.o2.co.uk:8002");
    EXPECT_EQ(w.mmsProxyAddressText()->GetValue(), "193.113.200.195");
    EXPECT_EQ(w.mmsProxyPortText()->GetValue(), "8080");
    // The APN page's answers are another road's.
    EXPECT_EQ(w.apnText()->GetValue(), "");
}

TEST_F(CarrierFinderTest, EveryControlIsNamedForScreenReaders)
{
    StartOnApnPage();
    const WizardProbe w = Probe();
    EXPECT_EQ(WithoutMnemonic(AccessibleNameOf(w.apnFinder()->Button())), "Find my carrier's settings...");
    wxTEST_DIALOG(
        Press(w.apnFinder()->Button()), UseFinder([](CCarrierFinderDialog& dialog, CarrierFinderProbe& d) {
            const std::pair<wxWindow*, const char*> named[] = {
                {d.countryChoice(), "Country"},       {d.searchText(), "Search for a carrier in every country"},
                {d.providerList(), "Carrier"},        {d.offerList(), "APN settings"},
                {d.details(), "The chosen settings"},
            };
            for (const auto& [control, name] : named)
                EXPECT_EQ(AccessibleNameOf(control), name) << name;
            EXPECT_EQ(WithoutMnemonic(AccessibleNameOf(d.useButton())), "Use these settings");
            EXPECT_EQ(WithoutMnemonic(AccessibleNameOf(d.cantFindButton())), "I can't find my carrier");
            dialog.SetReturnCode(wxID_CANCEL);
            dialog.Hide();
        }));
}

// The user's own database file, broken: read when the APN page first shows (not at start-up),
// and then the button says why it cannot be used.
TEST_F(CarrierFinderTest, ABrokenDatabaseDisablesTheButtonWithTheReason)
{
    // Where this host looks for it: under $XDG_DATA_HOME, set to a folder of the test's own, or
    // under the application-data folder of the test's wine prefix.
    const wxString data = wxFileName::CreateTempFileName("lp2cel-data");
    wxRemoveFile(data);
    if (HostPathStyle() == PathStyle::Posix)
        wxSetEnv("XDG_DATA_HOME", data);
    const wxString own = wxString::FromUTF8(UserProviderFile());
    // Removed however the test ends: under wine the folder is the prefix's own, kept between
    // runs, and a broken file left there would break every later read of the database.
    struct RemovedAtEnd
    {
        wxString path;
        wxString data;
        ~RemovedAtEnd()
        {
            wxRemoveFile(path);
            wxUnsetEnv("XDG_DATA_HOME");
            wxFileName::Rmdir(data, wxPATH_RMDIR_RECURSIVE);
        }
    } const removed{own, data};
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(own).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::ofstream(FsPath(own)) << "<serviceproviders>";
    MarkCardConfigured();
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
    const WizardProbe w = Probe();
    // Not read yet: the button has not been on screen.
    EXPECT_TRUE(w.apnFinder()->Button()->IsEnabled());
    NextUntil(ApnSettingsPage);
    ASSERT_TRUE(YieldUntil([&w] { return !w.apnFinder()->Button()->IsEnabled(); }));
    const wxString why = w.apnFinder()->Button()->GetToolTipText();
    EXPECT_TRUE(why.StartsWith("Your own provider database " + own + " cannot be read: line 1")) << why;
    EXPECT_EQ(Unwrapped(w.apnFinder()->NoteText()->GetLabel()),
              "Finding your carrier's settings is not possible: " + why);
    // Everything else as before: the fields take the settings typed by hand.
    Type(w.apnText(), "by.hand");
    EXPECT_EQ(w.apnText()->GetValue(), "by.hand");
}
}  // namespace
