// The wizard as a screen reader reaches it over the accessibility bus: on every page each
// control the user can act on is there by its role and the name the user reads beside it, and
// a field the checks refused says why.
// Runs under tests/a11y/with-atspi-bus, which gives it a bus of its own.
#include "../gui/WizardFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace
{
using Control = std::pair<std::string, wxString>;  // role, name

class Ended : public wxProcess
{
public:
    void OnTerminate(int, int status) override
    {
        ended = true;
        exitStatus = status;
    }
    bool ended = false;
    int exitStatus = -1;
};

class AtSpiTest : public WizardTest
{
protected:
    // What the bus shows of this process now, by role and name; `unnamed` gets the roles of
    // focusable objects without a name, `described` each control's description.
    std::set<Control> ControlsOnTheBus(std::vector<std::string>& unnamed,
                                       std::map<Control, wxString>* described = nullptr)
    {
        const wxString listing = wxFileName::CreateTempFileName("lp2cel-atspi");
        auto* lister = new Ended;
        const wxString command =
            wxString::Format("/usr/bin/python3 %s %lu %s", LP2CEL_ATSPI_LISTER, wxGetProcessId(), listing);
        const long pid = wxExecute(command, wxEXEC_ASYNC, lister);
        EXPECT_NE(pid, 0) << command;
        // The bus asks this process for its objects: keep answering until the list is done.
        EXPECT_TRUE(YieldUntil([lister] { return lister->ended; }, 60000)) << command;
        EXPECT_EQ(lister->exitStatus, 0) << command;
        if (lister->ended)
            delete lister;

        std::set<Control> controls;
        wxFFile file(listing, "r");
        wxString text;
        if (file.IsOpened())
            file.ReadAll(&text, wxConvUTF8);
        file.Close();
        wxRemoveFile(listing);
        for (const wxString& line : wxSplit(text, '\n', '\0')) {
            const wxArrayString cells = wxSplit(line, '\t', '\0');
            if (cells.size() != 4)
                continue;
            controls.insert({cells[0].utf8_string(), cells[1]});
            if (described)
                (*described)[{cells[0].utf8_string(), cells[1]}] = cells[3];
            if (cells[2] == "1" && cells[1].empty())
                unnamed.push_back(cells[0].utf8_string());
        }
        return controls;
    }

    static wxString Spoken(const wxString& caption)
    {
        wxString text = caption;
        text.Replace("\r\n", " ");
        text.Replace("\n", " ");
        return text;
    }

    // What the user sees of the page shown: its radio buttons by their texts, its fields by
    // the captions before them, the badges and pictures by their names, and the buttons.
    std::vector<Control> Expected(int page)
    {
        std::vector<Control> expected;
        wxWindow* container =
            page == OtherDeliveryPage ? static_cast<wxWindow*>(probe_->mmsFieldsPanel()) : probe_->pages()[page];
        wxString caption;
        for (wxWindow* child : container->GetChildren()) {
            if (!child->IsShown())
                continue;
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                caption = Spoken(text->GetLabelText());
            else if (auto* radio = dynamic_cast<wxRadioButton*>(child))
                expected.push_back({"radio button", radio->GetLabelText()});
            else if (auto* field = dynamic_cast<wxTextCtrl*>(child))
                expected.push_back({field->HasFlag(wxTE_PASSWORD) ? "password text" : "text", caption});
            else if (dynamic_cast<wxChoice*>(child))
                expected.push_back({"combo box", caption});
        }
        if (page == ConnectAppPage) {
            expected.push_back({"push button", "Get the app on Google Play"});
            expected.push_back({"push button", "Download on the App Store"});
        }
        for (wxButton* b : {probe_->saveAnswersButton(), probe_->loadAnswersButton(), probe_->backButton(),
                            probe_->nextButton(), probe_->okButton(), probe_->cancelButton()})
            if (b->IsShown())
                expected.push_back({"push button", b->GetLabelText()});
        expected.push_back({"icon", "Brantel"});
        expected.push_back({"icon", page == ConnectAppPage ? "Brantel Connect app" : "Lumenpost 2 Cellular camera"});
        return expected;
    }
};

TEST_F(AtSpiTest, EveryControlOfEveryPageByRoleAndName)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;  // page 10 shows the "MMS Settings" group
    UseWorkingCopy(record);
    StartEditable();
    for (int page : {0, 1, 15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE("page " + std::to_string(page));
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
        std::vector<std::string> unnamed;
        const std::set<Control> onTheBus = ControlsOnTheBus(unnamed);
        ASSERT_FALSE(onTheBus.empty());
        for (const Control& c : Expected(page))
            EXPECT_EQ(onTheBus.count(c), 1u) << c.first << " \"" << c.second.utf8_string() << "\"";
        EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " focusable objects without a name, the first a "
                                     << unnamed.front();
    }
}
// A marked field tells a screen reader what is wrong with it, and stops once it is fixed; the
// errors page's "Go to" buttons are named by the field they lead to.
TEST_F(AtSpiTest, AMarkedFieldSaysWhatIsWrong)
{
    CellConfig record = ValidRecord();
    std::strcpy(record.simPin, "12");
    UseWorkingCopy(record);
    StartEditable();
    ASSERT_FALSE(wizard_->Validate());
    const wxString why = "The SIM PIN must be 4 to 8 digits";

    wizard_->ShowPage(ErrorsPage);
    WaitFitted();
    std::vector<std::string> unnamed;
    std::map<Control, wxString> described;
    ControlsOnTheBus(unnamed, &described);
    const Control goTo{"push button", "Go to PIN"};
    ASSERT_EQ(described.count(goTo), 1u);
    EXPECT_EQ(described[goTo], why);
    EXPECT_TRUE(unnamed.empty());

    wizard_->ShowPage(SimPinPage);
    WaitFitted();
    described.clear();
    ControlsOnTheBus(unnamed, &described);
    const Control pin{"text", "PIN:"};
    ASSERT_EQ(described.count(pin), 1u);
    EXPECT_EQ(described[pin], why);

    probe_->pinText()->SetValue("1234");
    Settle();
    described.clear();
    ControlsOnTheBus(unnamed, &described);
    EXPECT_EQ(described[pin], "");
}
}  // namespace
