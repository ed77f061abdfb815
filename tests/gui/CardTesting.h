#pragma once
// Driving the card dialogs in GUI tests: simulated cards in temporary folders, expectations
// that act on the dialog the program shows, and failures reported to the test instead of an
// assertion box that would wait for a click.

#include "card/SimulatedVolumes.h"
#include "GuiTestSupport.h"
#include "tests/unit/TempDir.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/debug.h>
#include <wx/utils.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class CardTestingHook;
// wx/testing.h may be in already, with its own hook: this one is used from here on.
#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS CardTestingHook
#include <wx/testing.h>

class CardTestingHook : public wxTestingModalHook
{
public:
    using wxTestingModalHook::wxTestingModalHook;

protected:
    // An unexpected dialog is a failure, answered with wxID_ABORT so it never runs modal.
    int Enter(wxDialog* dialog) override
    {
        const int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_ABORT : result;
    }
    void ReportFailure(const wxString& message) override { ADD_FAILURE() << message.utf8_string(); }
};

// Shows the dialog as a real window, lets `act` work on it as the user would (press a
// button, press Escape, close it) and answers with the result the dialog's own handlers
// gave. `look` runs first, for the test to check the dialog or change the world.
template <class Dialog>
class ActOn : public wxExpectModalBase<Dialog, ActOn<Dialog>>
{
public:
    using Step = std::function<void(Dialog&)>;
    ActOn(Step act, Step look = nullptr) : m_act(std::move(act)), m_look(std::move(look)) {}

protected:
    int OnInvoked(Dialog* dialog) const override
    {
        // Act only once the window is mapped and painted: a late map would show it again.
        bool painted = false;
        const auto onPaint = [&](wxPaintEvent& event) {
            painted = true;
            event.Skip();
        };
        dialog->Bind(wxEVT_PAINT, onPaint);
        dialog->Show();
        EXPECT_TRUE(YieldUntil([&] { return painted; })) << "the dialog never appeared";
        dialog->Unbind(wxEVT_PAINT, onPaint);
        if (m_look)
            m_look(*dialog);
        dialog->SetReturnCode(kNoResult);
        m_act(*dialog);
        Settle();
        EXPECT_FALSE(dialog->IsShown()) << "the dialog is still open";
        dialog->Hide();
        return dialog->GetReturnCode();
    }

private:
    static constexpr int kNoResult = 0;
    Step m_act;
    Step m_look;
};

// Clicks the dialog's button with this id.
template <class Dialog>
ActOn<Dialog> Click(int buttonId, typename ActOn<Dialog>::Step look = nullptr)
{
    return ActOn<Dialog>(
        [buttonId](Dialog& dialog) {
            auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(buttonId));
            ASSERT_NE(button, nullptr) << "no button with id " << buttonId;
            Press(button);
        },
        std::move(look));
}

// Every GUI card test: simulated cards, the program's working copy out of the way, and wx
// assertions counted as failures.
class CardGuiTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_previousAssertHandler = wxSetAssertHandler(
            [](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
                ADD_FAILURE() << "wx assertion at " << file.utf8_string() << ":" << line << " in " << func.utf8_string()
                              << ": " << cond.utf8_string() << " " << msg.utf8_string();
            });
    }
    void TearDown() override
    {
        wxUnsetEnv(kSimulatedCardsVariable);
        wxSetAssertHandler(m_previousAssertHandler);
    }

    // A folder that stands for a card, named like its label; not created.
    std::filesystem::path CardFolder(const std::string& label) const { return m_dir.path() / label; }

    // A card; `files` are relative to it, e.g. "BRANTEL/LUMEN2.CFG".
    std::filesystem::path MakeCard(const std::string& label, const std::vector<std::string>& files = {})
    {
        const std::filesystem::path card = CardFolder(label);
        std::filesystem::create_directories(card);
        for (const std::string& file : files) {
            std::filesystem::create_directories((card / file).parent_path());
            WriteBytes((card / file).string(), {0});
        }
        return card;
    }

    static void SimulateCards(const std::vector<std::filesystem::path>& folders)
    {
        const std::string separator = HostPathStyle() == PathStyle::Windows ? ";" : ":";
        std::string list;
        for (const auto& folder : folders)
            list += (list.empty() ? "" : separator) + folder.u8string();
        wxSetEnv(kSimulatedCardsVariable, wxString::FromUTF8(list));
    }

    static std::string CfgPathOn(const std::filesystem::path& card)
    {
        return (card / "BRANTEL" / "LP2CEL.CFG").string();
    }

private:
    TempDir m_dir;
    wxAssertHandler_t m_previousAssertHandler = nullptr;
};
