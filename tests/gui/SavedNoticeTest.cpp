// The notice after a save, run for real: its text breaks only where the program's text does,
// OK is the way out by every key and by the close box, and "Set up another card" beside it
// goes on.
#include "GuiTestSupport.h"
#include "PlatformView.h"
#include "ScreenGrab.h"

#include "app/SavedNotice.h"

#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const char* const kEjected = "The card has been ejected and can now be removed.";

std::vector<wxStaticText*> Texts(const wxWindow& notice)
{
    std::vector<wxStaticText*> texts;
    for (wxWindow* child : notice.GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text);
    return texts;
}

// A real click in the middle of `control`.
void Click(wxWindow* control)
{
    const wxPoint target = control->GetScreenRect().GetPosition() + control->GetSize() / 2;
    wxUIActionSimulator sim;
    sim.MouseMove(target);
    YieldUntil([target] { return wxGetMousePosition() == target; });
    Settle();
    sim.MouseClick();
}

// A picture of `window`, when LP2CEL_TEST_SHOTS names a folder.
void Shoot(wxWindow& window, const std::string& name)
{
    wxString folder;
    if (!wxGetEnv("LP2CEL_TEST_SHOTS", &folder) || folder.empty())
        return;
    window.Update();
    Settle();
    const wxImage shot = GrabScreen(window.GetScreenRect());
    EXPECT_TRUE(shot.IsOk());
    shot.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Shows `notice` for real, does `act` once it is on screen, and gives what it ended with.
int RunNotice(CSavedNotice& notice, const std::function<void()>& act)
{
    AllowRealModalDialogs realLoop;
    wxTimer giveUp;
    giveUp.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { notice.EndModal(wxID_ABORT); });
    giveUp.StartOnce(10000);
    notice.CallAfter([&] {
        // OK has the focus, the window the keyboard's: the keys go there. Without a window
        // manager the keyboard follows the pointer, so it goes to the notice as a user's would.
        YieldUntil([&] { return notice.IsShownOnScreen(); });
        notice.Raise();
        wxUIActionSimulator().MouseMove(notice.GetScreenRect().GetPosition() + wxPoint(8, 8));
        EXPECT_TRUE(YieldUntil([&] { return HoldsKeyboardFocus(notice.FindWindow(wxID_OK)); }));
        Settle();
        act();
    });
    return notice.ShowModal();
}

// The program's icon is a PNG, as start-up knows.
class SavedNotice : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }
};

TEST_F(SavedNotice, OkIsTheWayOutByEveryKeyAndTheCloseBox)
{
    struct Case
    {
        const char* how;
        std::function<void(CSavedNotice&)> act;
        int result;
    };
    const Case cases[] = {
        {"Enter", [](CSavedNotice&) { wxUIActionSimulator().Char(WXK_RETURN); }, CSavedNotice::Leave},
        {"Escape", [](CSavedNotice&) { wxUIActionSimulator().Char(WXK_ESCAPE); }, CSavedNotice::Leave},
        {"the close box", [](CSavedNotice& n) { n.Close(); }, CSavedNotice::Leave},
        {"the other button's access key", [](CSavedNotice&) { wxUIActionSimulator().Char('a', wxMOD_ALT); },
         CSavedNotice::AnotherCard},
        {"a click on the other button",
         [](CSavedNotice& n) {
             wxWindow* another = n.FindWindow(CSavedNotice::AnotherCard);
             ASSERT_NE(another, nullptr);
             Click(another);
         },
         CSavedNotice::AnotherCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CSavedNotice notice(nullptr, wxGetTranslation(kSavedNoticeText));
        EXPECT_EQ(notice.GetCaption(), "Information");
        EXPECT_EQ(RunNotice(notice, [&] { c.act(notice); }), c.result);
    }
}

// Each line of the program's text is one line on screen, whole; what follows it (what became
// of the card) wraps within the notice.
TEST_F(SavedNotice, ThePartsLineBreakIsTheOnlyBreak)
{
    const wxString text = wxString(kSavedNoticeText) + "\n\n" + kEjected;
    CSavedNotice notice(nullptr, text);
    EXPECT_EQ(notice.GetMessage(), text);
    notice.Show();
    ASSERT_TRUE(YieldUntil([&] { return notice.IsShownOnScreen(); }));
    Settle();
    const std::vector<wxStaticText*> texts = Texts(notice);
    ASSERT_EQ(texts.size(), 3u);
    const wxArrayString lines = wxSplit(kSavedNoticeText, '\n', '\0');
    for (int i = 0; i < 2; ++i) {
        wxStaticText* line = texts[static_cast<std::size_t>(i)];
        EXPECT_EQ(line->GetLabel(), lines[static_cast<std::size_t>(i)]);
        const wxSize needed = line->GetTextExtent(line->GetLabel());
        EXPECT_GE(line->GetSize().x, needed.x) << "line " << i << " shown whole";
        EXPECT_LT(line->GetSize().y, needed.y * 3 / 2) << "line " << i << " on one line";
        EXPECT_LE(line->GetRect().GetRight(), notice.GetClientSize().x);
    }
    EXPECT_LE(texts[2]->GetRect().GetRight(), notice.GetClientSize().x) << "the card's line wraps within";
    EXPECT_EQ(notice.GetDefaultItem(), notice.FindWindow(wxID_OK));
    EXPECT_EQ(WithoutMnemonic(notice.FindWindow(wxID_OK)->GetLabel()), "OK") << "the program's OK";
    Shoot(notice, "saved-notice");
    notice.Hide();
}
}  // namespace
