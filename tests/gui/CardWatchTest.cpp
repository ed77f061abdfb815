// Cards that come and go while the card dialogs are up, on simulated cards: noticed without
// any button, the drive list following them, and an idle dialog costing next to nothing.
#include "CardTesting.h"
#include "ProcessCpu.h"

#include "card/dialogs/CardWatch.h"
#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"

#include <wx/listbox.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

namespace
{
namespace fs = std::filesystem;

// "About a second": the watch's own pause plus time to scan and redraw on a busy machine.
constexpr long kNoticedWithinMs = 1500;

wxListBox& DriveList(wxDialog& dialog)
{
    wxListBox* list = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* found = dynamic_cast<wxListBox*>(child))
            list = found;
    EXPECT_NE(list, nullptr);
    return *list;
}

std::vector<std::string> Entries(wxListBox& list)
{
    std::vector<std::string> entries;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetString(i).utf8_string());
    return entries;
}

std::string Selected(wxListBox& list)
{
    const int at = list.GetSelection();
    return at == wxNOT_FOUND ? std::string("(none)") : list.GetString(at).utf8_string();
}

class CardWatchTest : public CardGuiTest
{
protected:
    // Puts a card in at once, as a reader does: made beside its place and moved in, so
    // a scan never sees it half made.
    fs::path InsertCard(const std::string& label, const std::vector<std::string>& files = {})
    {
        const fs::path made = MakeCard(".making-" + label, files);
        fs::rename(made, CardFolder(label));
        return CardFolder(label);
    }

    void RemoveCard(const std::string& label) { fs::remove_all(CardFolder(label)); }
};

TEST_F(CardWatchTest, ACardPutInWhileTheNoCardDialogIsUpIsTakenAsRetryWould)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> files;
        bool driveDialog;  // a blank card goes on to the drive list, as after Retry
    };
    const Case cases[] = {
        {"a configured card", {"BRANTEL/LUMEN2.CFG"}, false},
        {"a blank card", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path card = CardFolder("SDCARD");
        SimulateCards({card});
        const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
        CSelectDriveDialog selection(nullptr, *volumes);
        wxString path;
        int result = 0;
        long noticedMs = -1;
        const ActOn<CNoMediaDialog> putCardIn([&](CNoMediaDialog& d) {
            wxStopWatch clock;
            InsertCard("SDCARD", c.files);
            EXPECT_TRUE(YieldUntil([&] { return !d.IsShown(); }, kNoticedWithinMs)) << "the card was not noticed";
            noticedMs = clock.Time();
            EXPECT_EQ(d.GetReturnCode(), wxID_RETRY);
        });
        if (c.driveDialog) {
            wxTEST_DIALOG(result = selection.Run(path), putCardIn,
                          Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& d) {
                              EXPECT_EQ(Entries(DriveList(d)), std::vector<std::string>{"SDCARD (E:)"});
                          }));
        } else {
            wxTEST_DIALOG(result = selection.Run(path), putCardIn);
        }
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(path.utf8_string(), CfgPathOn(card));
        ASSERT_TRUE(selection.GetChosenEntry());
        EXPECT_EQ(selection.GetChosenEntry()->entry, "SDCARD (E:)");
        std::cout << c.what << " noticed after " << noticedMs << " ms\n";
        RemoveCard("SDCARD");
    }
}

// News that brings no usable card (another folder beside the reader's, a card in a reader
// that is not listed) leaves the dialog up.
TEST_F(CardWatchTest, TheNoCardDialogStaysUpWhenNoUsableCardCame)
{
    SimulateCards({CardFolder("SDCARD")});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    wxTEST_DIALOG(result = selection.Run(path), ActOn<CNoMediaDialog>([&](CNoMediaDialog& d) {
                      MakeCard("OTHER", {"BRANTEL/LUMEN2.CFG"});
                      fs::create_directories(CardFolder("SDCARD-NOT"));
                      YieldUntil([] { return false; }, 2 * CardWatch::kSettleMs + 200);
                      EXPECT_TRUE(d.IsShown()) << "the dialog ended without a card";
                      Press(dynamic_cast<wxButton*>(d.FindWindow(wxID_EXIT)));
                  }));
    EXPECT_EQ(result, wxID_CANCEL);
}

// The list follows the cards in letter order; the selection stays on its card while it is
// there, goes to the first line when it goes, and OK waits while the list is empty.
TEST_F(CardWatchTest, TheDriveListFollowsCardsComingAndGoing)
{
    const fs::path first = MakeCard("FIRST");
    const fs::path second = CardFolder("SECOND");
    const fs::path third = MakeCard("THIRD");
    SimulateCards({first, second, third});
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    wxTEST_DIALOG(result = selection.Run(path), ActOn<CSelectDriveDialog>([&](CSelectDriveDialog& d) {
                      wxListBox& list = DriveList(d);
                      wxWindow* ok = d.FindWindow(wxID_OK);
                      ASSERT_NE(ok, nullptr);
                      using Lines = std::vector<std::string>;
                      ASSERT_EQ(Entries(list), (Lines{"FIRST (E:)", "THIRD (G:)"}));
                      list.SetSelection(1);

                      const auto waitFor = [&](const Lines& lines, const std::string& selected) {
                          EXPECT_TRUE(YieldUntil([&] { return Entries(list) == lines; }, kNoticedWithinMs))
                              << "list: " << testing::PrintToString(Entries(list));
                          EXPECT_EQ(Selected(list), selected);
                          EXPECT_EQ(ok->IsEnabled(), !lines.empty());
                      };
                      InsertCard("SECOND");
                      waitFor({"FIRST (E:)", "SECOND (F:)", "THIRD (G:)"}, "THIRD (G:)");
                      RemoveCard("FIRST");
                      waitFor({"SECOND (F:)", "THIRD (G:)"}, "THIRD (G:)");
                      RemoveCard("THIRD");
                      waitFor({"SECOND (F:)"}, "SECOND (F:)");
                      RemoveCard("SECOND");
                      waitFor({}, "(none)");
                      InsertCard("THIRD");
                      waitFor({"THIRD (G:)"}, "THIRD (G:)");
                      Press(dynamic_cast<wxButton*>(ok));
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path.utf8_string(), CfgPathOn(third));
    EXPECT_TRUE(fs::is_directory(third / "BRANTEL"));
}

// An open dialog that waits for a card uses under 1% of a core: it runs its real modal
// loop for three seconds and the process's processor time is measured meanwhile.
TEST_F(CardWatchTest, AnIdleDialogCostsNextToNothing)
{
    struct Case
    {
        const char* what;
        bool withCard;  // a blank card: the drive dialog; none: the no-card dialog
    };
    for (const Case c : {Case{"no-card dialog", false}, Case{"drive dialog", true}}) {
        SCOPED_TRACE(c.what);
        SimulateCards({c.withCard ? MakeCard("BLANK") : CardFolder("EMPTY-READER")});
        const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
        CSelectDriveDialog selection(nullptr, *volumes);
        AllowRealModalDialogs realLoop;

        constexpr int kSettleFirstMs = 1000;
        constexpr int kMeasureMs = 3000;
        double startCpu = 0;
        double usedCpu = -1;
        wxStopWatch wall;
        wxTimer start;
        wxTimer stop;
        start.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            startCpu = ProcessCpuSeconds();
            wall.Start();
            stop.StartOnce(kMeasureMs);
        });
        stop.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            usedCpu = ProcessCpuSeconds() - startCpu;
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_CANCEL);
        });
        start.StartOnce(kSettleFirstMs);
        wxString path;
        selection.Run(path);
        const double wallSeconds = wall.Time() / 1000.0;
        ASSERT_GE(usedCpu, 0) << "the dialog ended before the measurement";
        std::cout << c.what << ": " << usedCpu * 1000 << " ms of processor time in " << wallSeconds << " s\n";
        EXPECT_LT(usedCpu, 0.01 * wallSeconds);
    }
}
}  // namespace
