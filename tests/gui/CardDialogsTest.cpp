// The no-card dialog and the drive dialog: their windows, their buttons and the selection
// they drive, on simulated cards.
#include "CardTesting.h"

#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"

#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace
{
namespace fs = std::filesystem;

// Put into the path before Run in tests where no card may be picked; comparing with it afterwards
// shows that Run left the caller's string alone, which an empty start value could not tell from a
// cleared one.
const wxString kUntouched = "untouched";

// Looks at direct children only, so a control nested in a panel is not found. Matches keep the
// order of GetChildren, which is what lets the tests index texts and buttons by position. The
// pointers stay owned by the window.
template <class Control>
std::vector<Control*> ChildrenOf(wxWindow& window)
{
    std::vector<Control*> found;
    for (wxWindow* child : window.GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            found.push_back(control);
    return found;
}

// Every control lies wholly inside the dialog's client area, so nothing is cut off.
void ExpectNothingClipped(wxWindow& dialog)
{
    // Child positions count from the client area's corner, so the rectangle starts at 0,0 and
    // takes only the size.
    const wxRect client(dialog.GetClientSize());
    for (wxWindow* child : dialog.GetChildren()) {
        const wxRect rect = child->GetRect();
        EXPECT_TRUE(client.Contains(rect)) << child->GetClassInfo()->GetClassName() << " at " << rect.x << "," << rect.y
                                           << " " << rect.width << "x" << rect.height;
        // Contains compares corners, and a control collapsed to no width or height can still pass
        // it, so the size is checked on its own.
        EXPECT_GT(rect.width, 0);
        EXPECT_GT(rect.height, 0);
    }
}

// Undoes the line wrapping of a label, so that a text compares equal wherever the dialog breaks
// it: "Insert a\ncard" becomes "Insert a card". Double spaces inside the text stay.
std::string OneLine(const wxString& wrapped)
{
    wxString text = wrapped;
    text.Replace("\n", " ");
    return text.utf8_string();
}

wxListBox& DriveList(CSelectDriveDialog& dialog)
{
    const auto lists = ChildrenOf<wxListBox>(dialog);
    // ASSERT_EQ returns without a value and so cannot stand in a function that returns a
    // reference. The count is only noted here, and at(0) throws on an empty vector instead of
    // reading past it.
    EXPECT_EQ(lists.size(), 1u);
    return *lists.at(0);
}

std::vector<std::string> Entries(wxListBox& list)
{
    std::vector<std::string> entries;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetString(i).utf8_string());
    return entries;
}

// Presses the no-card dialog's buttons in turn, while it stays up: a Retry that finds no
// card keeps it up and says what it found.
ActOn<CNoMediaDialog> PressInTurn(std::vector<int> ids)
{
    // The ids are captured by value because the lambda runs after this function has returned, once
    // the dialog comes up.
    return ActOn<CNoMediaDialog>([ids](CNoMediaDialog& dialog) {
        for (const int id : ids) {
            // Also catches a button that ended the dialog too early: with Retry, Retry, Exit, a
            // first Retry that closed it fails before the second press. The ASSERT leaves only
            // this lambda, not the test.
            ASSERT_TRUE(dialog.IsShown()) << "gone before button " << id;
            Press(dynamic_cast<wxButton*>(dialog.FindWindow(id)));
            if (id == wxID_RETRY) {
                EXPECT_FALSE(dialog.GetFindings().empty()) << "Retry said nothing";
            }
        }
    });
}

using CardDialogs = CardGuiTest;

TEST_F(CardDialogs, NoCardDialogWindow)
{
    CNoMediaDialog dialog(nullptr);
    EXPECT_TRUE(dialog.GetChildren().empty()) << "controls come with CreateControls";
    dialog.CreateControls();

    EXPECT_EQ(dialog.GetTitle(), "Lumenpost 2 Cellular SIM Configuration");
    // The default style is several bits; masking and comparing with the whole mask asks for all of
    // them, while extra style bits are allowed.
    EXPECT_EQ(dialog.GetWindowStyle() & wxDEFAULT_DIALOG_STYLE, wxDEFAULT_DIALOG_STYLE);
    EXPECT_EQ(dialog.GetParent(), nullptr);

    const auto texts = ChildrenOf<wxStaticText>(dialog);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(OneLine(texts[0]->GetLabel()),
              "No removable card found.  Insert a properly formatted card and select retry or "
              "continue read-only.");

    const auto buttons = ChildrenOf<wxButton>(dialog);
    // Fatal, because the loop below indexes expected, which has three entries, by the button's
    // position.
    ASSERT_EQ(buttons.size(), 3u);
    const std::pair<int, const char*> expected[] = {
        {wxID_RETRY, "Retry"}, {wxID_IGNORE, "Continue read-only"}, {wxID_EXIT, "Exit"}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->GetId(), expected[i].first);
        EXPECT_EQ(buttons[i]->GetLabelText(), expected[i].second);
        EXPECT_GT(buttons[i]->GetPosition().y, texts[0]->GetRect().GetBottom()) << "below the text";
        if (i > 0) {
            EXPECT_GT(buttons[i]->GetPosition().x, buttons[i - 1]->GetRect().GetRight()) << "in a row";
        }
    }
    // Shown without a modal loop, so that the test keeps control. The clipping check waits until
    // the dialog is on screen and has its real size.
    dialog.Show();
    ASSERT_TRUE(YieldUntil([&] { return dialog.IsShownOnScreen(); }));
    ExpectNothingClipped(dialog);
}

TEST_F(CardDialogs, NoCardDialogButtonsEndItWithTheirIds)
{
    for (const int id : {wxID_RETRY, wxID_IGNORE, wxID_EXIT}) {
        SCOPED_TRACE(id);
        // A fresh dialog for each id, so that no return code or state is carried over from the
        // button before.
        CNoMediaDialog dialog(nullptr);
        dialog.CreateControls();
        int result = 0;
        wxTEST_DIALOG(result = dialog.ShowModal(), Click<CNoMediaDialog>(id));
        EXPECT_EQ(result, id);
    }
}

// The close box is the toolkit's own business; the dialog must leave it ending in
// wxID_CANCEL. Only a real modal run shows that, so this one runs without the hook.
TEST_F(CardDialogs, NoCardDialogCloseBoxEndsItWithCancel)
{
    CNoMediaDialog dialog(nullptr);
    dialog.CreateControls();
    AllowRealModalDialogs realLoop;
    // Guards against a hang: if Close does not end the modal loop, after 10 s the timer ends it
    // with wxID_ABORT and the comparison below fails. The timer is declared after the dialog, so
    // it is destroyed first and cannot fire into a dialog that is gone.
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_ABORT); });
    giveUp.StartOnce(10000);
    // ShowModal blocks, so the closing is queued beforehand and runs from inside the modal loop.
    // It waits for the dialog to be on screen before closing it.
    dialog.CallAfter([&] {
        YieldUntil([&] { return dialog.IsShownOnScreen(); });
        dialog.Close();
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

// Escape, pressed for real, is Exit: the dialog has no Cancel, and Exit is its way out.
TEST_F(CardDialogs, NoCardDialogEscapeIsExit)
{
    CNoMediaDialog dialog(nullptr);
    dialog.CreateControls();
    AllowRealModalDialogs realLoop;
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog.EndModal(wxID_ABORT); });
    giveUp.StartOnce(10000);
    dialog.CallAfter([&] {
        // A key sent before some window has the focus would be lost, so both the dialog and a
        // focus are waited for.
        YieldUntil([&] { return dialog.IsShownOnScreen() && wxWindow::FindFocus(); });
        // Without a window manager the keyboard follows the pointer: it rests on the dialog.
        const wxRect r = dialog.GetScreenRect();
        const wxPoint inside = r.GetPosition() + r.GetSize() / 2;
        wxUIActionSimulator sim;
        sim.MouseMove(inside);
        // The simulated move arrives with a delay; the key goes only once the pointer is reported
        // at the dialog's centre.
        YieldUntil([inside] { return wxGetMousePosition() == inside; });
        sim.Char(WXK_ESCAPE);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_EXIT);
}

// Each way out of the no-card dialog, as the caller of Run sees it. The path must stay untouched
// in every case, since none of them picks a card.
TEST_F(CardDialogs, NoCardAnswers)
{
    struct Case
    {
        const char* what;
        // A function for each row, because the expectations given to wxTEST_DIALOG differ in type
        // from row to row.
        std::function<int(CSelectDriveDialog&, wxString&)> run;
        // What Run returns, which is not always the button's id: Exit ends the no-card dialog with
        // wxID_EXIT but comes out of Run as wxID_CANCEL, while wxID_IGNORE passes through
        // unchanged.
        int result;
    };
    const Case cases[] = {
        {"Continue read-only",
         [](CSelectDriveDialog& d, wxString& path) {
             int r = 0;
             wxTEST_DIALOG(r = d.Run(path), Click<CNoMediaDialog>(wxID_IGNORE));
             return r;
         },
         wxID_IGNORE},
        {"Exit",
         [](CSelectDriveDialog& d, wxString& path) {
             int r = 0;
             wxTEST_DIALOG(r = d.Run(path), Click<CNoMediaDialog>(wxID_EXIT));
             return r;
         },
         wxID_CANCEL},
        {"the close box",
         [](CSelectDriveDialog& d, wxString& path) {
             int r = 0;
             // Presses nothing: the hook makes ShowModal return wxID_CANCEL, the code that
             // NoCardDialogCloseBoxEndsItWithCancel shows a real close box to give.
             wxTEST_DIALOG(r = d.Run(path), wxExpectDismissableModal<CNoMediaDialog>(wxID_CANCEL));
             return r;
         },
         wxID_CANCEL},
        {"Retry with still no card, then Exit",
         [](CSelectDriveDialog& d, wxString& path) {
             int r = 0;
             wxTEST_DIALOG(r = d.Run(path), PressInTurn({wxID_RETRY, wxID_RETRY, wxID_EXIT}));
             return r;
         },
         wxID_CANCEL},
        {"Retry with still no card, then Continue read-only",
         [](CSelectDriveDialog& d, wxString& path) {
             int r = 0;
             wxTEST_DIALOG(r = d.Run(path), PressInTurn({wxID_RETRY, wxID_IGNORE}));
             return r;
         },
         wxID_IGNORE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CardFolder only names the folder and MakeCard is not called for it, so the drive is
        // there without a card in it.
        SimulateCards({CardFolder("NOT-INSERTED")});
        const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
        // The selection works on the provider it is given, so volumes is declared first and
        // outlives it.
        CSelectDriveDialog selection(nullptr, *volumes);
        wxString path = kUntouched;
        EXPECT_EQ(c.run(selection, path), c.result);
        EXPECT_EQ(path, kUntouched);
    }
}

// Retry looks while the dialog stays up, under a busy cursor, and says what it found: the
// removable drives it passed over and why, or that there is none; the message stays as it is.
TEST_F(CardDialogs, RetryThatFindsNoCardSaysWhatItFound)
{
    CNoMediaDialog dialog(nullptr);
    dialog.CreateControls();
    bool busyWhileLooking = false;
    CardLookResult next;
    // The look captures next by reference and returns its current value, so changing next between
    // two presses decides what the following Retry finds. The busy cursor has to be sampled in
    // here, as it is gone again once Press returns.
    dialog.SetCardLook([&] {
        busyWhileLooking = wxIsBusy();
        return next;
    });
    wxButton* retry = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_RETRY));
    ASSERT_NE(retry, nullptr);
    dialog.Show();
    ASSERT_TRUE(YieldUntil([&] { return dialog.IsShownOnScreen(); }));
    EXPECT_TRUE(dialog.GetFindings().empty());

    Press(retry);
    EXPECT_TRUE(busyWhileLooking) << "no busy cursor while looking";
    EXPECT_FALSE(wxIsBusy()) << "the busy cursor stays after looking";
    EXPECT_TRUE(dialog.IsShown()) << "no card: the dialog stays";
    // next is still as constructed, with no usable card and nothing passed over, which gives the
    // message for no drive at all.
    EXPECT_TRUE(OneLine(dialog.GetFindings()).find("no removable drive is connected") != std::string::npos)
        << dialog.GetFindings();

    // One drive for each reason: E: has false for a card being in it, so it is reported as empty;
    // F: has a card, and is refused for its NTFS format, with its label in brackets.
    next.passedOver = {{"E:", false, "", ""}, {"F:", true, "BIGDISK", "NTFS"}};
    Press(retry);
    const std::string found = OneLine(dialog.GetFindings());
    EXPECT_NE(found.find("2 removable drives found, but none can be used"), std::string::npos) << found;
    EXPECT_NE(found.find("E: has no card in it."), std::string::npos) << found;
    EXPECT_NE(found.find("F: (BIGDISK) is formatted as NTFS"), std::string::npos) << found;

    const auto texts = ChildrenOf<wxStaticText>(dialog);
    // The dialog starts with one text, the message. The findings are a second one, and after two
    // Retries there are still two, so the second look replaced the first one's text instead of
    // adding a line.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(OneLine(texts[0]->GetLabel()),
              "No removable card found.  Insert a properly formatted card and select retry or "
              "continue read-only.");
    EXPECT_GT(retry->GetPosition().y, texts[1]->GetRect().GetBottom()) << "the buttons below";
    // The findings take room that the first layout did not have, so the dialog must have grown
    // with them.
    ExpectNothingClipped(dialog);

    // passedOver still lists both drives; one usable card is enough to end the dialog regardless
    // of them.
    next.usableCard = true;
    Press(retry);
    EXPECT_FALSE(dialog.IsShown()) << "a card found ends the dialog";
    // The dialog was opened with Show, so there is no ShowModal result and the return code is read
    // from the dialog itself.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_RETRY);
}

// Through card selection: an empty card reader is named as such.
TEST_F(CardDialogs, RetryNamesAnEmptyReader)
{
    SimulateCards({CardFolder("NOT-INSERTED")});
    const auto volumes = MakeHostVolumes();
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    std::string found;
    int result = 0;
    // The findings are copied while the dialog is up, since Run owns it and it is out of reach
    // afterwards. Exit then lets Run return.
    wxTEST_DIALOG(result = selection.Run(path), ActOn<CNoMediaDialog>([&](CNoMediaDialog& d) {
                      Press(dynamic_cast<wxButton*>(d.FindWindow(wxID_RETRY)));
                      found = OneLine(d.GetFindings());
                      Press(dynamic_cast<wxButton*>(d.FindWindow(wxID_EXIT)));
                  }));
    EXPECT_EQ(result, wxID_CANCEL);
    // One drive has its own wording, "it cannot be used", against "none can be used" for the two
    // in the test above.
    EXPECT_NE(found.find("1 removable drive found, but it cannot be used"), std::string::npos) << found;
    EXPECT_NE(found.find("E: has no card in it."), std::string::npos) << found;
}

TEST_F(CardDialogs, RetryAfterAConfiguredCardWentInPicksIt)
{
    const fs::path card = CardFolder("SDCARD");
    SimulateCards({card});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    // The callback runs before the button is pressed, so the card goes in while the dialog is up
    // and Retry finds it. Only one dialog is expected: a card that holds just LUMEN2.CFG counts as
    // configured and is taken without the drive list.
    wxTEST_DIALOG(result = selection.Run(path), Click<CNoMediaDialog>(wxID_RETRY, [&](CNoMediaDialog&) {
                      MakeCard("SDCARD", {"BRANTEL/LUMEN2.CFG"});
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path.utf8_string(), CfgPathOn(card));
}

TEST_F(CardDialogs, RetryAfterABlankCardWentInOffersTheDriveList)
{
    const fs::path card = CardFolder("BLANK");
    SimulateCards({card});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    // The two expectations are met in this order: Retry finds the blank card, then the drive list
    // asks about it. Unlike a configured card, a blank one is not taken unasked, even when it is
    // the only one.
    wxTEST_DIALOG(result = selection.Run(path),
                  Click<CNoMediaDialog>(wxID_RETRY, [&](CNoMediaDialog&) { MakeCard("BLANK"); }),
                  Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& d) {
                      // The first simulated card gets the letter E:, the next one F:, and the
                      // card's name stands before it.
                      EXPECT_EQ(Entries(DriveList(d)), std::vector<std::string>{"BLANK (E:)"});
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path.utf8_string(), CfgPathOn(card));
    EXPECT_TRUE(fs::is_directory(card / "BRANTEL"));
}

TEST_F(CardDialogs, ContinueReadOnlyStaysReadOnlyAfterACardWentIn)
{
    SimulateCards({CardFolder("SDCARD")});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path = kUntouched;
    int result = 0;
    // The card is in before the button is pressed, yet Continue read-only does not look again: the
    // user's choice stands and no path is set.
    wxTEST_DIALOG(result = selection.Run(path), Click<CNoMediaDialog>(wxID_IGNORE, [&](CNoMediaDialog&) {
                      MakeCard("SDCARD", {"BRANTEL/LP2CEL.CFG"});
                  }));
    EXPECT_EQ(result, wxID_IGNORE);
    EXPECT_EQ(path, kUntouched);
}

TEST_F(CardDialogs, OneConfiguredCardIsTakenWithoutAsking)
{
    const fs::path card = MakeCard("SDCARD", {"BRANTEL/LUMEN2.CFG"});
    SimulateCards({card});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    {
        // A hook without expectations, so a dialog opened by Run would count as unexpected. The
        // braces end its life right after the call.
        CardTestingHook noDialogExpected(__FILE__, __LINE__, __func__);
        result = selection.Run(path);
    }
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path.utf8_string(), CfgPathOn(card));
    EXPECT_FALSE(fs::exists(card / "BRANTEL" / "LP2CEL.CFG")) << "nothing is written yet";
    EXPECT_TRUE(selection.GetChildren().empty()) << "the drive dialog was never built";
}

TEST_F(CardDialogs, DriveDialogWindow)
{
    // The spaces around the name test the trimming: the list must show "TRAIL (E:)". With two
    // cards the list comes up although one of them is configured, and the first entry is
    // preselected, not the configured one.
    const fs::path blank = MakeCard("  TRAIL  ");
    const fs::path configured = MakeCard("SDCARD", {"BRANTEL/LP2CEL.CFG"});
    SimulateCards({blank, configured});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path = kUntouched;
    int result = 0;
    wxTEST_DIALOG(result = selection.Run(path), Click<CSelectDriveDialog>(wxID_CANCEL, [](CSelectDriveDialog& d) {
                      EXPECT_EQ(d.GetTitle(), "Lumenpost 2 Cellular SIM Configuration");
                      EXPECT_EQ(d.GetWindowStyle() & wxDEFAULT_DIALOG_STYLE, wxDEFAULT_DIALOG_STYLE);

                      const auto texts = ChildrenOf<wxStaticText>(d);
                      ASSERT_EQ(texts.size(), 1u);
                      wxString prompt = texts[0]->GetLabel();
                      // A label may break its lines with "\r\n"; without this, OneLine would leave
                      // the "\r" in the text and the comparison would fail.
                      prompt.Replace("\r", "");
                      EXPECT_EQ(OneLine(prompt), "Select your SD card drive.  This will be used for transferring "
                                                 "configuration files to your camera.");
                      EXPECT_EQ(texts[0]->GetFont().GetPointSize(), 10);

                      wxListBox& list = DriveList(d);
                      EXPECT_EQ(Entries(list), (std::vector<std::string>{"TRAIL (E:)", "SDCARD (F:)"}));
                      EXPECT_EQ(list.GetSelection(), 0);
                      EXPECT_FALSE(list.HasMultipleSelection());
                      // The minimum is given in dialog units, which scale with the dialog's font,
                      // so it is converted to pixels before comparing.
                      const wxSize minimum = d.ConvertDialogToPixels(wxSize(150, 65));
                      EXPECT_GE(list.GetSize().x, minimum.x);
                      EXPECT_GE(list.GetSize().y, minimum.y);
                      EXPECT_GT(list.GetPosition().y, texts[0]->GetRect().GetBottom());

                      auto* ok = dynamic_cast<wxButton*>(d.FindWindow(wxID_OK));
                      auto* cancel = dynamic_cast<wxButton*>(d.FindWindow(wxID_CANCEL));
                      ASSERT_TRUE(ok && cancel);
                      EXPECT_GT(ok->GetPosition().y, list.GetRect().GetBottom());
                      EXPECT_GT(ok->GetRect().GetRight(), d.GetClientSize().x / 2) << "at the right";
                      ExpectNothingClipped(d);
                  }));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(path, kUntouched);
    // The folder is made on OK only; Cancel must leave the blank card as it was.
    EXPECT_FALSE(fs::exists(blank / "BRANTEL"));
}

TEST_F(CardDialogs, DriveDialogOkCreatesTheFolderOnTheSelectedCard)
{
    const fs::path first = MakeCard("FIRST");
    const fs::path second = MakeCard("SECOND");
    SimulateCards({first, second});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    // SetSelection sends no selection event, so the right path comes out only if OK reads the list
    // at the moment it is pressed. Index 1 is SECOND, while index 0 was preselected.
    wxTEST_DIALOG(result = selection.Run(path),
                  Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& d) { DriveList(d).SetSelection(1); }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path.utf8_string(), CfgPathOn(second));
    EXPECT_TRUE(fs::is_directory(second / "BRANTEL"));
    EXPECT_FALSE(fs::exists(first / "BRANTEL"));
    EXPECT_FALSE(fs::exists(second / "BRANTEL" / "LP2CEL.CFG")) << "the file comes with saving";
}

// Every way of leaving the drive dialog without a choice must look the same to the caller:
// wxID_CANCEL, the path untouched and no folder on the card. That includes OK when no drive is
// selected.
TEST_F(CardDialogs, DriveDialogWaysOutWithoutACard)
{
    struct Case
    {
        const char* what;
        ActOn<CSelectDriveDialog> expectation;
    };
    const Case cases[] = {
        {"Cancel", Click<CSelectDriveDialog>(wxID_CANCEL)},
        {"OK with nothing selected",
         Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& d) { DriveList(d).SetSelection(wxNOT_FOUND); })},
        {"Escape", ActOn<CSelectDriveDialog>([](CSelectDriveDialog& d) {
             // The key event is built by hand and given straight to the dialog, so this case needs
             // no keyboard focus, unlike the real key press in NoCardDialogEscapeIsExit.
             wxKeyEvent escape(wxEVT_CHAR_HOOK);
             escape.m_keyCode = WXK_ESCAPE;
             escape.SetEventObject(&d);
             d.ProcessWindowEvent(escape);
         })},
        {"the close box", ActOn<CSelectDriveDialog>([](CSelectDriveDialog& d) { d.Close(); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A single blank card is enough to bring up the drive dialog, which is what each row
        // needs.
        const fs::path card = MakeCard("SDCARD");
        SimulateCards({card});
        const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
        CSelectDriveDialog selection(nullptr, *volumes);
        wxString path = kUntouched;
        int result = 0;
        wxTEST_DIALOG(result = selection.Run(path), c.expectation);
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(path, kUntouched);
        EXPECT_FALSE(fs::exists(card / "BRANTEL"));
    }
}
}  // namespace
