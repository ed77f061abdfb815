// Several cameras in one sitting, through the real window: after a save the notice offers
// another card, the save page waits for it, names it, tells what it holds and lists the cards
// set up so far; a failed card is listed and tried again; OK alone still closes as it did.
#include "CardTesting.h"
#include "PlatformView.h"
#include "ScreenGrab.h"
#include "WizardFixture.h"

#include "app/StartQuestion.h"
#include "wizard/CardContentsLine.h"
#include "wizard/CardSummaryDialog.h"
#include "wizard/SittingCards.h"

#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <functional>

namespace
{
namespace fs = std::filesystem;

constexpr long kNoticedWithinMs = 3000;

// The notice after OK: the program's caption and text (with what became of the card when the
// save page's eject box is ticked), OK the default and "Set up another card" beside it;
// answered with `answer` after `look` ran.
class SavedNotice : public wxExpectModalBase<CSavedNotice, SavedNotice>
{
public:
    SavedNotice(const wxString& text, int answer, std::function<void()> look = nullptr)
        : text_(text),
          answer_(answer),
          look_(std::move(look))
    {
    }

protected:
    int OnInvoked(CSavedNotice* box) const override
    {
        EXPECT_EQ(box->GetCaption(), "Information");
        EXPECT_TRUE(box->GetMessage() == text_ || box->GetMessage().StartsWith(text_ + "\n\nThe card has been ejected"))
            << box->GetMessage();
        EXPECT_EQ(box->GetDefaultItem(), box->FindWindow(wxID_OK)) << "OK stays the default";
        EXPECT_EQ(box->GetEscapeId(), wxID_OK) << "Escape means OK";
        wxWindow* another = box->FindWindow(CSavedNotice::AnotherCard);
        EXPECT_NE(another, nullptr);
        if (another) {
            EXPECT_EQ(WithoutMnemonic(another->GetLabel()), "Set up another card");
            EXPECT_NE(another->GetLabel(), WithoutMnemonic(another->GetLabel())) << "reachable by an access key";
        }
        if (look_)
            look_();
        return answer_;
    }

private:
    wxString text_;
    int answer_;
    std::function<void()> look_;
};

// The save error: it names the card's file as `named`, never the folder `hostPath`.
class SaveError : public wxExpectModal<wxMessageDialog>
{
public:
    SaveError(const wxString& named, const wxString& hostPath)
        : wxExpectModal<wxMessageDialog>(wxID_OK),
          named_(named),
          hostPath_(hostPath)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_TRUE(box->GetMessage().Contains(named_)) << box->GetMessage();
        EXPECT_FALSE(box->GetMessage().Contains(hostPath_)) << box->GetMessage().utf8_string();
        return wxID_OK;
    }

private:
    wxString named_;
    wxString hostPath_;
};

class AnotherCardTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        record_ = ValidRecord();
        std::strcpy(record_.simPin, "1234");
    }

    void TearDown() override
    {
        WizardTest::TearDown();
        for (const fs::path& out : out_)
            fs::remove_all(out);
    }

    wxString SaveLine() const
    {
        wxString line = probe_->cardStatus().SaveLine()->GetLabel();
        line.Replace("\n", " ");
        return line;
    }
    wxString ContentsLine() const
    {
        const wxStaticText* line = probe_->cardContents().Line();
        if (!line->IsShown())
            return {};
        wxString text = line->GetLabel();
        text.Replace("\n", " ");
        return text;
    }
    CardSession& Session() const { return GetCApp().Session(); }
    fs::path Card() const { return FsPath(card_); }
    fs::path CardFile() const { return Card() / "BRANTEL" / "LP2CEL.CFG"; }

    // The list's lines as shown, one text per line: label, drive, time, outcome.
    std::vector<std::vector<wxString>> Listed() const
    {
        std::vector<std::vector<wxString>> lines;
        for (const auto& line : probe_->sittingCards().Lines()) {
            if (!line.front()->IsShown() || line.front()->GetLabel().empty())
                continue;
            std::vector<wxString> texts;
            for (const wxStaticText* text : line) {
                wxString label = text->GetLabel();
                label.Replace("\n", " ");
                texts.push_back(label);
            }
            lines.push_back(texts);
        }
        return lines;
    }
    std::vector<wxString> Outcomes() const
    {
        std::vector<wxString> outcomes;
        for (const auto& line : Listed())
            outcomes.push_back(line.back());
        return outcomes;
    }

    // Takes the card out of the reader, as a whole.
    void TakeOut()
    {
        const fs::path out =
            Card().parent_path() / (Card().filename().u8string() + ".out" + std::to_string(out_.size()));
        fs::rename(Card(), out);
        out_.push_back(out);
    }
    // Puts a card in: made beside the reader, with `record` as its settings when given.
    void PutIn(const CellConfig* record = nullptr)
    {
        const fs::path made = Card().parent_path() / (".making-" + Card().filename().u8string());
        fs::create_directories(made / "BRANTEL");
        if (record)
            WriteRecordTo(made / "BRANTEL" / "LP2CEL.CFG", *record);
        fs::rename(made, Card());
    }
    void PutBack(std::size_t taken) { fs::rename(out_.at(taken), Card()); }
    static void WriteRecordTo(const fs::path& file, const CellConfig& record)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    // Whether `file` holds exactly `record`.
    static bool Holds(const fs::path& file, const CellConfig& record)
    {
        const CellConfig held = RecordIn(file);
        return std::memcmp(&held, &record, sizeof record) == 0;
    }
    static CellConfig RecordIn(const fs::path& file)
    {
        CellConfig record{};
        std::ifstream in(file, std::ios::binary);
        in.read(reinterpret_cast<char*>(&record), sizeof record);
        EXPECT_EQ(in.gcount(), static_cast<std::streamsize>(sizeof record)) << file;
        return record;
    }

    // The program waits for the next card, then takes the one put in.
    void ExpectWaitingForACard()
    {
        EXPECT_TRUE(frame_->IsShown()) << "the window stays";
        EXPECT_TRUE(Session().IsWaitingForCard());
        EXPECT_EQ(Page(), SavePage);
        EXPECT_FALSE(probe_->okButton()->IsEnabled()) << "no card to write yet";
        // The card just written, still in, is named as set up and passed over.
        EXPECT_TRUE(YieldUntil([this] {
            return SaveLine().EndsWith("Put in the next card to save these settings on it.");
        })) << SaveLine();
        if (fs::exists(Card())) {
            EXPECT_TRUE(SaveLine().StartsWith("The card " + wxString::FromUTF8(Card().filename().u8string()) +
                                              " (E:) was set up at "))
                << SaveLine();
        }
        EXPECT_FALSE(wizard_->HasChangedAnswers()) << "the answers were saved";
    }
    void ExpectNextCardTaken()
    {
        ASSERT_TRUE(YieldUntil([this] { return !Session().IsWaitingForCard(); }, kNoticedWithinMs))
            << "the card put in was not taken";
        EXPECT_TRUE(YieldUntil([this] { return probe_->okButton()->IsEnabled(); }));
        EXPECT_EQ(SaveLine().utf8_string(),
                  "The settings will be saved on the card " + Card().filename().u8string() + " (E:).");
        EXPECT_EQ(GetCApp().GetCardCfgPath().utf8_string(), CardFile().string());
    }

    void SetPin(const wxString& pin)
    {
        while (Page() != SimPinPage)
            Back();
        probe_->pinText()->ChangeValue(pin);
        NextUntil(SavePage);
    }

    // Saves a picture of the window (or of `window`) once it is laid out, when
    // LP2CEL_TEST_SHOTS names a folder.
    void Shoot(wxWindow* window, const std::string& name)
    {
        wxString folder;
        if (!wxGetEnv("LP2CEL_TEST_SHOTS", &folder) || folder.empty())
            return;
        if (window == frame_)
            WaitFitted();
        window->Update();
        Settle();
        const wxImage shot = GrabScreen(window->GetScreenRect());
        EXPECT_TRUE(shot.IsOk());
        shot.SaveFile(folder + "/" + name + ".png", wxBITMAP_TYPE_PNG);
    }

    CellConfig record_{};
    std::vector<fs::path> out_;
};

TEST_F(AnotherCardTest, OkAloneClosesWithTheNoticeAsBefore)
{
    UseWorkingCopy(record_);
    StartEditable();
    NextUntil(SavePage);
    probe_->ejectCheck()->SetValue(false);  // the notice exactly as it has always been
    EXPECT_TRUE(Listed().empty()) << "nothing listed before the first save";
    EXPECT_FALSE(probe_->sittingCards().Heading()->IsShown());
    wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice(kSavedNoticeText));
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_TRUE(Holds(CardFile(), record_));
}

// Three cards in a row, the second with its own SIM PIN and holding other settings already.
TEST_F(AnotherCardTest, ThreeCardsInARowEachVerifiedAndListed)
{
    UseWorkingCopy(record_);
    StartEditable();
    NextUntil(SavePage);

    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    ExpectWaitingForACard();
    Shoot(frame_, "save-page-waiting");
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0][0].utf8_string(), Card().filename().u8string());
    EXPECT_EQ(Listed()[0][1], "E:");
    EXPECT_FALSE(Listed()[0][2].empty()) << "the time";
    EXPECT_EQ(Listed()[0][3], "verified");
    EXPECT_EQ(probe_->sittingCards().Heading()->GetLabel(), "Set up in this sitting: 1 card");

    // The card just written stays in for a while: it is not taken again.
    Settle();
    EXPECT_TRUE(Session().IsWaitingForCard());
    TakeOut();
    CellConfig other = record_;
    std::strcpy(other.carrierApn, "internet");
    std::strcpy(other.smtpServer, "mail.example.org");
    PutIn(&other);
    ExpectNextCardTaken();
    EXPECT_EQ(ContentsLine(), "This card holds other settings: APN and SMTP server address differ.");
    SetPin("5678");
    EXPECT_EQ(ContentsLine(), "This card holds other settings: APN, SIM PIN and SMTP server address differ.");
    EXPECT_TRUE(probe_->cardContents().ShowButton()->IsShownOnScreen());
    Shoot(frame_, "save-page-other-settings");
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    ExpectWaitingForACard();
    EXPECT_EQ(Outcomes(), (std::vector<wxString>{"verified", "verified"}));
    CellConfig second = record_;
    std::strcpy(second.simPin, "5678");
    EXPECT_TRUE(Holds(CardFile(), second));
    EXPECT_EQ(std::string(RecordIn(out_[0] / "BRANTEL" / "LP2CEL.CFG").simPin), "1234") << "the first card";

    TakeOut();
    PutIn();
    ExpectNextCardTaken();
    EXPECT_EQ(ContentsLine(), "") << "a new card holds nothing yet";
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::Leave, [this] {
                      EXPECT_EQ(Outcomes(), (std::vector<wxString>{"verified", "verified", "verified"}));
                      EXPECT_EQ(probe_->sittingCards().Heading()->GetLabel(), "Set up in this sitting: 3 cards");
                      Shoot(frame_, "save-page-three-cards");
                  }));
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_TRUE(Holds(CardFile(), second));
    EXPECT_TRUE(Holds(FsPath(workCopy_), second)) << "the working copy holds the answers last saved";
}

TEST_F(AnotherCardTest, TheSummaryShowsTheCardsAnswersBesideTheNewOnesWithoutAQuestion)
{
    CellConfig other = record_;
    std::strcpy(other.simPin, "9999");
    std::strcpy(other.smtpPassword, "other-secret");
    std::strcpy(other.recipientEmail2, "family@example.com");
    WriteRecordTo(CardFile(), other);
    UseWorkingCopy(record_);
    wxSetEnv("LP2CEL_SIMULATED_CARDS", card_);
    bool started = false;
    // Start-up asks which settings to start from; this computer's.
    wxTEST_DIALOG(started = StartProgram(), ActOn<CStartQuestion>([](CStartQuestion& ask) {
                      Press(dynamic_cast<wxButton*>(ask.FindWindow(wxID_NO)));
                  }));
    ASSERT_TRUE(started);
    Attach();
    NextUntil(SavePage);
    EXPECT_EQ(ContentsLine(),
              "This card holds other settings: SIM PIN, SMTP account password and Email address #2 differ.");

    // Escape closes it, as the Close button (which has the focus) does.
    const auto escape = [](CCardSummaryDialog& summary) {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_ESCAPE;
        key.SetEventObject(&summary);
        summary.ProcessWindowEvent(key);
    };
    wxTEST_DIALOG(
        Press(probe_->cardContents().ShowButton()),
        ActOn<CCardSummaryDialog>(escape, [this](CCardSummaryDialog& summary) {
            EXPECT_EQ(summary.GetTitle().utf8_string(),
                      "Settings on the card " + Card().filename().u8string() + " (E:)");
            std::vector<wxString> marked;
            for (const CCardSummaryDialog::ShownRow& row : summary.Rows()) {
                if (!row.mark->GetLabel().empty()) {
                    EXPECT_EQ(row.mark->GetLabel(), "differs");
                    EXPECT_EQ(row.name->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
                    marked.push_back(row.name->GetLabel());
                }
                for (const wxStaticText* value : {row.onCard, row.toSave}) {
                    EXPECT_EQ(value->GetLabel().Find("secret"), wxNOT_FOUND) << "a password shown";
                    EXPECT_EQ(value->GetLabel().Find("9999"), wxNOT_FOUND) << "a PIN shown";
                }
                if (row.name->GetLabel() == "Email address #2") {
                    EXPECT_EQ(row.onCard->GetLabel(), "family@example.com");
                    EXPECT_EQ(row.toSave->GetLabel(), "");
                    // A screen reader says the whole row, at each of its texts.
                    for (wxStaticText* text : {row.name, row.onCard})
                        EXPECT_EQ(AccessibleNameOf(text), "Email address #2: on the card family@example.com, to be "
                                                          "saved empty, differs");
                }
                if (row.name->GetLabel() == "APN") {
                    EXPECT_EQ(row.toSave->GetLabel(), "vzwinternet");
                }
            }
            EXPECT_EQ(marked, (std::vector<wxString>{"PIN", "Password", "Email address #2"}));
            // Named as the pages name them, under their pages' titles; only the
            // e-mail route's answers; the country and carrier too.
            std::vector<wxString> headings;
            for (const wxStaticText* heading : summary.Headings())
                headings.push_back(heading->GetLabel());
            EXPECT_EQ(headings, (std::vector<wxString>{"Carrier Settings", "Is your SIM locked with a PIN?",
                                                       "What outgoing SMTP server will the camera use?",
                                                       "Where will the images be sent?"}));
            std::vector<wxString> names;
            for (const CCardSummaryDialog::ShownRow& row : summary.Rows()) {
                names.push_back(row.name->GetLabel());
                if (row.name->GetLabel() == "PIN") {
                    EXPECT_EQ(row.onCard->GetLabel(), "set");
                    EXPECT_EQ(row.toSave->GetLabel(), "set, a different one") << "\"differs\" in words";
                }
            }
            EXPECT_EQ(names, (std::vector<wxString>{"Where did you get your SIM Card?", "Which country are you in?",
                                                    "What carrier/plan are you using?", "APN", "User name", "Password",
                                                    "PIN", "How do you want the images delivered?", "Server address",
                                                    "Port number", "Security type", "Sender email address",
                                                    "Account user name (if different than email)", "Password",
                                                    "Email address #1", "Email address #2"}));
            wxWindow* close = summary.FindWindow(wxID_CLOSE);
            EXPECT_TRUE(YieldUntil([close] { return wxWindow::FindFocus() == close; }))
                << "the focus on Close, which Escape and Enter press too";
            EXPECT_EQ(summary.GetEscapeId(), wxID_CLOSE);
            Shoot(&summary, "card-summary");
        }));
    EXPECT_TRUE(Holds(CardFile(), other)) << "looking writes nothing";

    // A card file that is no settings file says so in the same line.
    Bytes shortFile(3, 1);
    WriteFileBytes(wxString::FromUTF8(CardFile().u8string()), shortFile);
    Back();
    Next();
    EXPECT_EQ(ContentsLine(),
              "This card holds a file that cannot be read as settings: The file is too short to be a settings file.");
    EXPECT_FALSE(probe_->cardContents().ShowButton()->IsShown());

    // Nothing asked: OK saves as always.
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::Leave));
    ASSERT_TRUE(WaitForMainFrameClosed());
    EXPECT_TRUE(Holds(CardFile(), record_));
}

// Another card that already holds these answers (its reserved bytes are its own) is left
// as it is, and said so; the card just written, put back, is such a card too.
TEST_F(AnotherCardTest, ACardHoldingTheseSettingsSaysSoInsteadOfWritingThemAgain)
{
    UseWorkingCopy(record_);
    StartEditable();
    NextUntil(SavePage);
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    ExpectWaitingForACard();

    TakeOut();
    CellConfig same = record_;
    std::memset(same.reserved638, 0x5A, sizeof same.reserved638);
    PutIn(&same);
    ExpectNextCardTaken();
    EXPECT_EQ(ContentsLine(), "This card already holds these settings.");
    const wxString already = "This card already holds these settings, so nothing was written to it.";
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(already, CSavedNotice::AnotherCard));
    ExpectWaitingForACard();
    EXPECT_TRUE(Holds(CardFile(), same)) << "the card was written";
    EXPECT_EQ(Outcomes(), (std::vector<wxString>{"verified", "held these settings already"}));
    EXPECT_EQ(probe_->sittingCards().Heading()->GetLabel(), "Set up in this sitting: 2 cards");

    // A card set up earlier in this sitting is passed over when it comes back, and taken
    // again only on purpose.
    TakeOut();
    PutBack(0);  // the first card again
    wxButton* again = probe_->cardStatus().SetUpAgainButton();
    ASSERT_TRUE(YieldUntil([again] { return again->IsShownOnScreen(); }, kNoticedWithinMs))
        << "no way to set up the card again: " << SaveLine();
    EXPECT_TRUE(SaveLine().Contains("was set up at")) << SaveLine();
    EXPECT_TRUE(Session().IsWaitingForCard()) << "a finished card is not targeted again";
    EXPECT_FALSE(probe_->okButton()->IsEnabled());
    EXPECT_EQ(WithoutMnemonic(again->GetLabel()), "Set up this card again");
    Shoot(frame_, "save-page-set-up-again");
    Press(again);
    ExpectNextCardTaken();
    EXPECT_FALSE(again->IsShown());
    EXPECT_EQ(ContentsLine(), "This card already holds these settings.");
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(already, CSavedNotice::Leave));
    ASSERT_TRUE(WaitForMainFrameClosed());
}

// A card that goes before it is set up is not waited for: the page waits for the next card
// again, OK cannot be pressed, and the card put in now is taken. A save that fails names
// the card as the page does, never the folder it is mounted at; its lines go with the card.
TEST_F(AnotherCardTest, ACardThatLeftDoesNotHoldThePageAndAFailedCardIsNamedAsThePageNamesIt)
{
    UseWorkingCopy(record_);
    StartEditable();
    NextUntil(SavePage);
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    TakeOut();
    PutIn();
    ExpectNextCardTaken();

    // Put in and taken out again before OK: back to waiting, OK not enabled.
    TakeOut();
    ASSERT_TRUE(YieldUntil([this] { return Session().IsWaitingForCard(); }, kNoticedWithinMs))
        << "the page still holds the card that left: " << SaveLine();
    ExpectWaitingForACard();
    // The next card put in is taken.
    PutIn();
    ExpectNextCardTaken();

    // A card that cannot take the settings (its BRANTEL is a file): the error names it.
    TakeOut();
    ASSERT_TRUE(YieldUntil([this] { return Session().IsWaitingForCard(); }, kNoticedWithinMs));
    {
        const fs::path made = Card().parent_path() / ".making-broken";
        fs::create_directories(made);
        std::ofstream(made / "BRANTEL") << "not a folder";
        fs::rename(made, Card());
    }
    ExpectNextCardTaken();
    const wxString named =
        "E:\\BRANTEL\\LP2CEL.CFG on the card " + wxString::FromUTF8(Card().filename().u8string()) + " (E:)";
    const wxString hostPath = wxString::FromUTF8(Card().parent_path().u8string());
    wxTEST_DIALOG(Press(probe_->okButton()), SaveError(named, hostPath));
    EXPECT_TRUE(frame_->IsShown());
    ASSERT_EQ(Listed().size(), 2u);
    EXPECT_TRUE(Listed()[1][3].StartsWith("failed: ")) << Listed()[1][3];
    EXPECT_EQ(probe_->sittingCards().Lines()[1][3]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_TRUE(probe_->saveProblemText()->IsShown());
    EXPECT_TRUE(probe_->okButton()->IsEnabled())
        << "OK tries again on the card that is in: " << Session().IsWaitingForCard() << " " << SaveLine();
    EXPECT_EQ(probe_->sittingCards().Heading()->GetLabel(), "Set up in this sitting: 1 of 2 cards")
        << "the heading counts the rows below it";
    Shoot(frame_, "save-page-failed-card");

    // Its lines go with it, and the next card is taken and saved on.
    TakeOut();
    ASSERT_TRUE(YieldUntil([this] { return Session().IsWaitingForCard(); }, kNoticedWithinMs));
    EXPECT_FALSE(probe_->saveProblemText()->IsShown()) << "an old problem line stayed";
    PutIn();
    ExpectNextCardTaken();
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    EXPECT_EQ(Outcomes().back(), "verified");
    EXPECT_TRUE(Holds(CardFile(), record_));
}
// From the second card on, the save page shows the SIM PIN about to be written and takes
// another one there: the PIN page's own answer, with its filter and its checks.
TEST_F(AnotherCardTest, FromTheSecondCardOnTheSavePageShowsAndChangesTheSimPin)
{
    UseWorkingCopy(record_);
    StartEditable();
    NextUntil(SavePage);
    wxTextCtrl* pin = probe_->savePinText();
    ASSERT_NE(pin, nullptr);
    EXPECT_FALSE(pin->IsShownOnScreen()) << "the first card's PIN is the PIN page's business";
    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    TakeOut();
    PutIn();
    ExpectNextCardTaken();
    ASSERT_TRUE(YieldUntil([pin] { return pin->IsShownOnScreen(); })) << "no PIN on the save page";
    EXPECT_EQ(pin->GetValue(), "1234");
    EXPECT_FALSE(probe_->savePinMark()->Icon()->IsShown()) << "a mark without a reason";

    // Typed for real: a letter is refused by the filter, digits go through to the PIN page.
    RestPointerOnPictures();
    pin->SetFocus();
    ASSERT_TRUE(YieldUntil([pin] { return wxWindow::FindFocus() == pin; }));
    pin->SelectAll();
    wxUIActionSimulator().Text("56x78");
    ASSERT_TRUE(YieldUntil([pin] { return pin->GetValue() == "5678"; })) << pin->GetValue();
    EXPECT_EQ(probe_->pinText()->GetValue(), "5678") << "the same answer";
    Shoot(frame_, "save-page-pin");

    // A PIN that can never work is marked on leaving, as on the PIN page.
    pin->ChangeValue("12");
    probe_->okButton()->SetFocus();
    ASSERT_TRUE(YieldUntil([this] { return probe_->savePinMark()->IsSet(); })) << "no mark for a two-digit PIN";
    pin->SetValue("5678");
    EXPECT_FALSE(probe_->savePinMark()->IsSet());

    wxTEST_DIALOG(Press(probe_->okButton()), SavedNotice(kSavedNoticeText, CSavedNotice::AnotherCard));
    CellConfig expected = record_;
    std::strcpy(expected.simPin, "5678");
    EXPECT_TRUE(Holds(CardFile(), expected)) << "the card holds the PIN typed on the save page";
}
}  // namespace
