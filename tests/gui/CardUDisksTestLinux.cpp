// The program on the desktop's disk service (a stand-in on a private bus): a card the
// desktop has not mounted is offered, mounted when taken, saved to and ejected; a mount the
// system refuses and a card that cannot be ejected are explained.
#include "CardEjectTest.h"
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "UDisksStandIn.h"

#include "card/dialogs/NoMediaDialog.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"

#include <wx/listbox.h>

#include <filesystem>

namespace
{
namespace fs = std::filesystem;

class CardUDisksGuiTest : public CardEjectTest
{
protected:
    void SetUp() override
    {
        // The base goes first, so that the variable is gone whatever its set-up left there; the
        // cards must come from the disk service and not from a simulated list.
        CardEjectTest::SetUp();
        wxUnsetEnv("LP2CEL_SIMULATED_CARDS");
        UseWorkingCopy(ValidRecord());
    }
    void TearDown() override
    {
        CardEjectTest::TearDown();
        m_standIn.reset();
    }

    // The stand-in with one drive and one card on it.
    void Serve(const std::string& drive, const std::string& card)
    {
        // Both arguments are pasted in as JSON text: one object each, or nothing. An empty card
        // gives "blocks": [], a reader with no card in it.
        m_standIn = std::make_unique<UDisksStandIn>(R"("drives": [)" + drive + R"(], "blocks": [)" + card + "]");
        ASSERT_TRUE(m_standIn->Ready()) << m_standIn->Problem();
    }

    // Only builds the path; a test that serves a card as already mounted has to create the folder
    // itself.
    std::string Mounted(const std::string& label) const { return (m_dir.path() / label).string(); }

    std::unique_ptr<UDisksStandIn> m_standIn;
    TempDir m_dir;
};

// A block's "drive" must repeat this name, "reader", to belong to the drive; the expected Eject
// call is built from it too.
const char* const kReader = R"({"name": "reader", "MediaRemovable": true, "Ejectable": true})";

// Looks at direct children only and gives null when none is a list box, so callers check before
// they use it.
wxListBox* DriveList(CSelectDriveDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (auto* list = dynamic_cast<wxListBox*>(child))
            return list;
    return nullptr;
}

TEST_F(CardUDisksGuiTest, ACardNotMountedIsTakenSavedToAndEjected)
{
    Serve(kReader, R"({"name": "sdb1", "drive": "reader", "IdType": "exfat", "IdLabel": "TRAIL"})");
    bool started = false;
    wxTEST_DIALOG(started = StartProgram(), Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& dialog) {
                      ASSERT_NE(DriveList(dialog), nullptr);
                      ASSERT_EQ(DriveList(dialog)->GetCount(), 1u);
                      // Linux has no drive letters: the program adds the "(C:)" to the card's
                      // label itself.
                      EXPECT_EQ(DriveList(dialog)->GetString(0), "TRAIL (C:)");
                  }));
    ASSERT_TRUE(started);
    const fs::path mounted = fs::path(m_standIn->MountBase()) / "TRAIL";
    EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), (mounted / "BRANTEL" / "LP2CEL.CFG").string());
    // The folder is there as soon as the card is taken, before anything is saved.
    EXPECT_TRUE(fs::is_directory(mounted / "BRANTEL"));
    Attach();

    ASSERT_TRUE(ShowSavePage()->GetValue());
    SaveExpecting(kNoticeText + kEjectedLine);
    EXPECT_TRUE(fs::is_regular_file(mounted / "BRANTEL" / "LP2CEL.CFG"));
    EXPECT_EQ(m_standIn->Calls(),
              (std::vector<std::string>{"Mount " + StandInBlock("sdb1"), "Unmount " + StandInBlock("sdb1"),
                                        "Eject " + StandInDrive("reader")}));
}

TEST_F(CardUDisksGuiTest, ACardInUseIsSavedAndTheUserToldItCouldNotBeEjected)
{
    const fs::path card = Mounted("SDCARD");
    fs::create_directories(card / "BRANTEL");
    // This file makes the card a configured one, so it has to exist before StartProgram looks.
    std::ofstream(card / "BRANTEL" / "LUMEN2.CFG") << "configured";
    Serve(kReader, R"({"name": "sdb1", "drive": "reader", "IdLabel": "SDCARD", "busy": true, "mounted": ")" +
                       card.string() + R"("})");
    ASSERT_TRUE(StartProgram()) << "the one configured card is taken without asking";
    Attach();
    ShowSavePage();
    SaveExpecting(kNoticeText + "\n\nThe card could not be ejected: it is in use by another program (Error "
                                "unmounting /dev/sdb1: target is busy).\nEject it from the desktop before you "
                                "remove it, once nothing uses it any more.");
    EXPECT_TRUE(fs::is_regular_file(card / "BRANTEL" / "LP2CEL.CFG")) << "the save stands";
    // No Mount, as the card was served already mounted, and no Eject once the unmount has failed.
    EXPECT_EQ(m_standIn->Calls(), std::vector<std::string>{"Unmount " + StandInBlock("sdb1")});
}

TEST_F(CardUDisksGuiTest, ARefusedMountIsExplainedAndTheDriveDialogStays)
{
    Serve(kReader, R"({"name": "sdb1", "drive": "reader", "IdLabel": "TRAIL",
                       "refuse": "Not authorized to perform operation"})");
    // Starts as true, so the false expected below can only come from StartProgram.
    bool started = true;
    // OK leaves this dialog open, so both buttons are pressed by hand. The message box comes up
    // during the first press, which is why it is listed second.
    wxTEST_DIALOG(started = StartProgram(), ActOn<CSelectDriveDialog>([](CSelectDriveDialog& dialog) {
                      Press(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK)));
                      EXPECT_TRUE(dialog.IsShown()) << "the user may choose again";
                      Press(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)));
                  }),
                  ExpectMessageBox("Message", "The card could not be mounted: the system does not allow it "
                                              "without an administrator's password (Not authorized to "
                                              "perform operation)."));
    EXPECT_FALSE(started);
    EXPECT_EQ(m_standIn->Calls(), std::vector<std::string>{"Mount " + StandInBlock("sdb1")});
}
// A card the desktop has not mounted changes no mount table: only the disk service's news
// tells of it, and the no-card dialog goes on to the drive list as Retry would.
TEST_F(CardUDisksGuiTest, ACardPutInIsNoticedThroughTheDiskServiceAlone)
{
    Serve(kReader, "");
    const auto volumes = MakeHostVolumes();  // as start-up makes the run's provider
    CSelectDriveDialog selection(nullptr, *volumes);
    wxString path;
    int result = 0;
    wxTEST_DIALOG(result = selection.Run(path), ActOn<CNoMediaDialog>([&](CNoMediaDialog& d) {
                      m_standIn->AddCard("sdb1", R"({"drive": "reader", "IdLabel": "TRAIL"})");
                      // Yielding lets the service's news reach the dialog; no button is pressed,
                      // so the Retry code below comes from the dialog itself.
                      EXPECT_TRUE(YieldUntil([&] { return !d.IsShown(); }, 1500)) << "the card was not noticed";
                      EXPECT_EQ(d.GetReturnCode(), wxID_RETRY);
                  }),
                  Click<CSelectDriveDialog>(wxID_OK, [](CSelectDriveDialog& dialog) {
                      ASSERT_NE(DriveList(dialog), nullptr);
                      ASSERT_EQ(DriveList(dialog)->GetCount(), 1u);
                      EXPECT_EQ(DriveList(dialog)->GetString(0), "TRAIL (C:)");
                  }));
    EXPECT_EQ(result, wxID_OK);
    const fs::path mounted = fs::path(m_standIn->MountBase()) / "TRAIL";
    EXPECT_EQ(path.utf8_string(), (mounted / "BRANTEL" / "LP2CEL.CFG").string());
    ASSERT_TRUE(selection.GetChosenEntry());
    // The card had no mount point when it was listed, so the chosen entry must have been brought
    // up to date after the Mount.
    EXPECT_EQ(selection.GetChosenEntry()->root, mounted.string()) << "the card as it is now";
    EXPECT_EQ(m_standIn->Calls(), std::vector<std::string>{"Mount " + StandInBlock("sdb1")});
}

}  // namespace
