// "Save answers to a file..." and "Load answers from a file...": through the real window, the
// file dialog answered by wxTEST_DIALOG. The answers reach the file as the pages show them, a
// loaded file's answers arrive on their pages, a refused file changes nothing, and a file
// saved by the wizard leaves the same bytes on a card as lp2cel writes from it.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "TransferFixture.h"

#include "card/SimulatedVolumes.h"
#include "cli/CommandLine.h"
#include "host/HostPaths.h"
#include "NativeDialog.h"

#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <sstream>

namespace
{
const char* const kVerizonEmailFile = "format = 1\n"
                                      "[sim]\n"
                                      "country = \"United States\"\n"
                                      "carrier = \"Verizon\"\n"
                                      "pin = \"2468\"\n"
                                      "[apn]\n"
                                      "name = \"vzwinternet\"\n"
                                      "[smtp]\n"
                                      "server = \"smtp.ridge.example\"\n"
                                      "port = 587\n"
                                      "security = \"TLS (Typically port 587)\"\n"
                                      "sender = \"cam@ridge.example\"\n"
                                      "password = \"s3cret!\"\n"
                                      "[recipients]\n"
                                      "email1 = \"first@ridge.example\"\n";

// The file dialog, answered with `path`, after checking the folder it opens in.
class ExpectFileDialog : public wxExpectModal<wxFileDialog>
{
public:
    ExpectFileDialog(const wxString& path, const wxString& folder) : wxExpectModal<wxFileDialog>(path), m_folder(folder)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        if (!m_folder.empty()) {
            EXPECT_EQ(wxFileName::DirName(dialog->GetDirectory()), wxFileName::DirName(m_folder));
        }
        return wxExpectModal<wxFileDialog>::OnInvoked(dialog);
    }

private:
    wxString m_folder;
};

// A message box with the program's name, the error icon, and a text that holds `part`.
class ExpectErrorBox : public wxExpectModal<wxMessageDialog>
{
public:
    explicit ExpectErrorBox(const wxString& part) : wxExpectModal<wxMessageDialog>(wxID_OK), m_part(part) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessageDialogStyle() & wxICON_ERROR);
        EXPECT_EQ(dialog->GetCaption(), "Lumenpost 2 Cellular SIM Configuration") << "whose box it is";
        EXPECT_TRUE(dialog->GetMessage().Contains(m_part)) << dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString m_part;
};

// Answers the platform's own dialogs as a user at the keyboard would, one step each: once a
// dialog of the step's kind is up, the pointer goes over it (which gives it the keyboard
// where no window manager does), then the step's keys. Anything still open when the time is
// up is ended, so that a failing test cannot hang.
class NativeDialogKeys
{
public:
    struct Step
    {
        NativeDialog kind;
        std::function<void(wxUIActionSimulator&)> keys;
    };

    explicit NativeDialogKeys(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
        m_timer.Start(50);
    }

    bool Done() const { return m_next == m_steps.size(); }

private:
    void Tick()
    {
        if (++m_ticks > 200) {  // 10 s: every dialog left is answered with Escape
            for (const NativeDialog kind : {NativeDialog::Question, NativeDialog::FileChooser}) {
                const wxRect shown = ShownNativeDialog(kind);
                if (!shown.IsEmpty()) {
                    wxUIActionSimulator sim;
                    sim.MouseMove(shown.GetPosition() + wxPoint(shown.width / 2, 12));
                    sim.Char(WXK_ESCAPE);
                    return;
                }
            }
            m_timer.Stop();
            return;
        }
        if (Done()) {
            m_timer.Stop();
            return;
        }
        const wxRect shown = ShownNativeDialog(m_steps[m_next].kind);
        if (shown.IsEmpty()) {
            m_seen = 0;
            return;
        }
        wxUIActionSimulator sim;
        if (m_seen++ == 0) {
            sim.MouseMove(shown.GetPosition() + wxPoint(shown.width / 2, 12));
            return;
        }
        // The keys go only once the dialog has the keyboard, and a moment later, settled.
        if (!NativeDialogHasKeyboard(m_steps[m_next].kind) || m_seen < 6)
            return;
        // The chooser's turn does not come while a question is over it.
        if (m_steps[m_next].kind == NativeDialog::FileChooser && !ShownNativeDialog(NativeDialog::Question).IsEmpty())
            return;
        m_seen = 0;
        m_steps[m_next++].keys(sim);
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_ticks = 0;
    int m_seen = 0;
    wxTimer m_timer;
};

class AnswersFileTest : public WizardRun
{
protected:
    void SetUp() override
    {
        WizardRun::SetUp();
        MarkCardConfigured();
        ASSERT_TRUE(StartProgram());
    }

    wxString FilePath(const std::string& name) const { return wxString::FromUTF8((files_.path() / name).u8string()); }
    std::string FileText(const wxString& path) const
    {
        const Bytes bytes = ReadFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    }
    wxString WriteSettings(const std::string& name, const std::string& text) const
    {
        const wxString path = FilePath(name);
        WriteFileBytes(path, Bytes(text.begin(), text.end()));
        return path;
    }

    // What the pages show: every field's text and choice, and the radios.
    std::vector<wxString> Shown() const
    {
        const WizardProbe w = Probe();
        std::vector<wxString> shown;
        for (wxTextCtrl* field : {w.pinText(), w.apnText(), w.smtpServerText(), w.smtpPortText(), w.senderEmailText(),
                                  w.smtpPasswordText(), w.recipientEmail1Text()})
            shown.push_back(field->GetValue());
        shown.push_back(w.smtpSecurityChoice()->GetStringSelection());
        shown.push_back(wxString::Format("%d %d %d %d", CheckedPosition(w.countryRadios()),
                                         CheckedPosition(w.carrierRadios()), int(w.suggestedYesRadio()->GetValue()),
                                         int(w.smtpRadio()->GetValue())));
        return shown;
    }

    TempDir files_;
};

TEST_F(AnswersFileTest, SavesTheAnswersAsThePagesShowThemWithoutSecretsAndRemembersTheFolder)
{
    const WizardProbe w = Probe();
    EXPECT_EQ(WithoutMnemonic(w.saveAnswersButton()->GetLabel()), "Save answers to a file...");
    EXPECT_EQ(WithoutMnemonic(w.loadAnswersButton()->GetLabel()), "Load answers from a file...");
    Choose(w.countryRadios()[3]);  // "United States"
    Choose(w.carrierRadios()[5]);  // "Verizon": its APN fills in
    Type(w.pinText(), "4321");
    Type(w.smtpServerText(), "smtp.ridge.example");
    Type(w.smtpPortText(), "587");
    Type(w.smtpPasswordText(), "s3cret!");

    // The first dialog opens in the documents folder, not where the program happens to run.
    const wxString path = FilePath("camera.toml");
    wxTEST_DIALOG(Press(w.saveAnswersButton()), ExpectFileDialog(path, wxStandardPaths::Get().GetDocumentsDir()));
    const std::string text = FileText(path);
    for (const char* line :
         {"format = 1\n", "country = \"United States\"\n", "carrier = \"Verizon\"\n", "name = \"vzwinternet\"\n",
          "server = \"smtp.ridge.example\"\n", "port = 587\n", "# The SIM PIN and the passwords are left out"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("4321"), std::string::npos) << text;
    EXPECT_EQ(text.find("s3cret!"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("# ", 0), 0u) << "a comment line says what the file is for";
    // Readable by its owner alone, as a file that may hold the PIN and passwords must be.
    if (HostPathStyle() == PathStyle::Posix) {
        EXPECT_EQ(std::filesystem::status(path.utf8_string()).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    // The next dialog opens in the folder of the last file; the answers and page stay.
    const std::vector<wxString> before = Shown();
    const std::uint16_t page = Page();
    wxTEST_DIALOG(Press(w.saveAnswersButton()),
                  ExpectFileDialog(FilePath("again.toml"), wxString::FromUTF8(files_.path().u8string())));
    EXPECT_EQ(FileText(FilePath("again.toml")), text);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Page(), page);
}

TEST_F(AnswersFileTest, ALoadedFilesAnswersArriveOnTheirPages)
{
    const WizardProbe w = Probe();
    Type(w.recipientEmail1Text(), "old@ridge.example");
    Type(w.smtpPasswordText(), "kept");
    const wxString path = WriteSettings("verizon.toml", "format = 1\n[sim]\ncarrier = \"Verizon\"\npin = \"2468\"\n"
                                                        "[apn]\nname = \"vzwinternet\"\n"
                                                        "[smtp]\nserver = \"smtp.ridge.example\"\nport = 587\n"
                                                        "security = \"TLS (Typically port 587)\"\n");
    wxTEST_DIALOG(Press(w.loadAnswersButton()), ExpectFileDialog(path, wxString()));

    EXPECT_EQ(w.pinText()->GetValue(), "2468");
    EXPECT_EQ(w.apnText()->GetValue(), "vzwinternet");
    EXPECT_EQ(w.smtpServerText()->GetValue(), "smtp.ridge.example");
    EXPECT_EQ(w.smtpPortText()->GetValue(), "587");
    EXPECT_EQ(w.smtpSecurityChoice()->GetStringSelection(), "TLS (Typically port 587)");
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 5);  // Verizon
    EXPECT_EQ(CheckedPosition(w.countryRadios()), 3);  // its country, United States
    EXPECT_TRUE(w.suggestedYesRadio()->GetValue());
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
    // What the file does not name stays.
    EXPECT_EQ(w.recipientEmail1Text()->GetValue(), "old@ridge.example");
    EXPECT_EQ(w.smtpPasswordText()->GetValue(), "kept");

    // The pages walk on with them: the carrier page shows Verizon checked.
    NextUntil(CarrierPage);
    EXPECT_TRUE(w.carrierRadios()[5]->IsShownOnScreen());
    EXPECT_TRUE(w.carrierRadios()[5]->GetValue());
}

TEST_F(AnswersFileTest, ARefusedFileNamesLineAndKeyAndChangesNothing)
{
    const WizardProbe w = Probe();
    Choose(w.countryRadios()[3]);
    Choose(w.carrierRadios()[5]);
    Type(w.pinText(), "1111");
    Type(w.smtpServerText(), "smtp.before.example");
    const std::vector<wxString> before = Shown();

    const wxString path = WriteSettings("broken.toml", "format = 1\n[sim]\npin = \"2222\"\n[smtp]\nport = 70000\n"
                                                       "server = \"smtp.after.example\"\n");
    wxTEST_DIALOG(Press(w.loadAnswersButton()), ExpectFileDialog(path, wxString()),
                  ExpectErrorBox("Line 5, smtp.port: 70000 is no port number"));
    EXPECT_EQ(Shown(), before);

    // A file that is no settings file at all (the binary record) is refused the same way.
    const wxString notAFile = WriteSettings("binary.cfg", std::string(878, '\0'));
    wxTEST_DIALOG(Press(w.loadAnswersButton()), ExpectFileDialog(notAFile, wxString()), ExpectErrorBox("binary.cfg"));
    EXPECT_EQ(Shown(), before);

    // A file gone between the dialog and the reading: why, in the program's own words.
    const wxString gone = WriteSettings("gone.toml", "format = 1\n");
    ASSERT_TRUE(wxRemoveFile(gone));
    wxTEST_DIALOG(Press(w.loadAnswersButton()), ExpectFileDialog(gone, wxString()),
                  ExpectErrorBox("The file cannot be opened: There is no such file or folder."));
    EXPECT_EQ(Shown(), before);
}

// The wizard loads a file and saves on its card; lp2cel writes the same file on another card:
// the two cards hold the same 878 bytes. The file leaves the delivery method out, which the
// factory settings hold as neither route and the pages show as e-mail: both store that.
TEST_F(AnswersFileTest, TheWizardAndLp2celLeaveTheSameBytes)
{
    const wxString path = WriteSettings("verizon.toml", kVerizonEmailFile);
    const WizardProbe w = Probe();
    wxTEST_DIALOG(Press(w.loadAnswersButton()), ExpectFileDialog(path, wxString()));
    NextUntil(SavePage);
    wxTEST_DIALOG(Press(w.okButton()), ExpectSavedNotice(kSavedAndEjectedNotice));
    ASSERT_TRUE(WaitForMainFrameClosed());
    const Bytes wizardBytes = ReadFileBytes(CardFile());
    ASSERT_EQ(wizardBytes.size(), 878u);

    const std::filesystem::path other = files_.path() / "OTHER";
    std::filesystem::create_directories(other);
    const auto volumes =
        MakeSimulatedVolumes(std::vector<std::string>{card_.utf8_string(), other.u8string()}, HostPathStyle());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCommandLine({"write", path.utf8_string(), "--card", "OTHER"}, in, out, err, *volumes,
                             files_.path().u8string()),
              0)
        << err.str();
    EXPECT_EQ(ReadFileBytes(wxString::FromUTF8((other / "BRANTEL" / "LP2CEL.CFG").u8string())), wizardBytes);
}
// A path typed into the platform's file dialogs is where the file goes and where it is read
// from, whatever folder the dialog shows; a file there already is replaced only after the
// platform's question; the page says which file it was.
TEST_F(AnswersFileTest, ATypedPathIsWhereTheFileGoesAfterTheOverwriteQuestion)
{
    AllowRealModalDialogs realLoop;
    const WizardProbe w = Probe();
    Type(w.smtpServerText(), "smtp.typed.example");
    const std::filesystem::path elsewhere = files_.path() / "cams";
    std::filesystem::create_directories(elsewhere);
    const wxString typed = wxString::FromUTF8((elsewhere / "north.toml").u8string());

    auto typePath = [typed](wxUIActionSimulator& sim) {
        sim.Char('a', wxMOD_CONTROL);  // the name shown, all of it
        sim.Text(typed.utf8_str());
        sim.Char(WXK_RETURN);
    };
    {
        NativeDialogKeys keys({{NativeDialog::FileChooser, typePath}});
        Press(w.saveAnswersButton());
        EXPECT_TRUE(keys.Done());
    }
    ASSERT_TRUE(FileThere(typed));
    EXPECT_NE(FileText(typed).find("server = \"smtp.typed.example\""), std::string::npos);
    EXPECT_FALSE(FileThere(wxString::FromUTF8((files_.path() / "north.toml").u8string())));
    EXPECT_EQ(w.answersFileLine()->GetLabelText(), "Saved to " + typed);
    EXPECT_TRUE(YieldUntil([&w] { return w.answersFileLine()->IsShownOnScreen(); }));
    EXPECT_GE(w.answersFileLine()->GetSize().x, w.answersFileLine()->FromDIP(200))
        << "the line has a width of its own, not a sliver of the button row";

    // Again to the same path: the platform asks first; Escape keeps the file, Enter replaces it.
    Type(w.smtpServerText(), "smtp.second.example");
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        std::vector<NativeDialogKeys::Step> steps = {{NativeDialog::FileChooser, typePath},
                                                     {NativeDialog::Question, [replace](wxUIActionSimulator& sim) {
                                                          sim.Char(replace ? WXK_RETURN : WXK_ESCAPE);
                                                      }}};
        if (!replace)  // back in the chooser, which is left as well
            steps.push_back({NativeDialog::FileChooser, [](wxUIActionSimulator& sim) { sim.Char(WXK_ESCAPE); }});
        NativeDialogKeys keys(steps);
        Press(w.saveAnswersButton());
        EXPECT_TRUE(keys.Done());
        EXPECT_EQ(FileText(typed).find("smtp.second.example") != std::string::npos, replace);
    }

    // Loading from a typed path reads that file, not one of its name in the folder shown.
    WriteSettings("north.toml", "format = 1\n[smtp]\nserver = \"smtp.wrong.example\"\n");
    const std::string wanted = "format = 1\n[smtp]\nserver = \"smtp.loaded.example\"\n";
    WriteFileBytes(typed, Bytes(wanted.begin(), wanted.end()));
    {
        NativeDialogKeys keys({{NativeDialog::FileChooser, [typed](wxUIActionSimulator& sim) {
                                    sim.Char('l', wxMOD_CONTROL);  // the location field
                                    sim.Text(typed.utf8_str());
                                    sim.Char(WXK_RETURN);
                                }}});
        Press(w.loadAnswersButton());
        EXPECT_TRUE(keys.Done());
    }
    EXPECT_EQ(w.smtpServerText()->GetValue(), "smtp.loaded.example");
    EXPECT_EQ(w.answersFileLine()->GetLabelText(), "Loaded from " + typed);
}
}  // namespace
