#pragma once
// The wizard's lines about the card: which card the save page writes to and whether it is
// still there, and in a read-only run that nothing can be saved, with an offer to use a
// card that is put in meanwhile.

#include "card/CardIdentity.h"
#include "card/CardSession.h"

#include <wx/font.h>

#include <functional>
#include <memory>
#include <vector>

class CardWatch;
class HostVolumes;
class wxBoxSizer;
class wxButton;
class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxWindow;

extern const char* const kReadOnlyNoticeText;
extern const char* const kUseCardButtonText;
extern const char* const kChooseCardButtonText;
extern const char* const kSetUpAgainButtonText;

class CCardStatus
{
public:
    // The lines follow `session`, the run's card, which a card taken here changes.
    // `changed` runs after the lines changed (the window may need another size), with
    // `taken` true when the user took a card, ending the read-only run.
    CCardStatus(wxWindow* panel, CardSession& session, std::function<void(bool taken)> changed);
    ~CCardStatus();

    // The read-only notice row, shown only while the run is read-only (built only in a run
    // that starts read-only).
    void BuildNotice(wxSizer* sizer, const wxFont& font);
    // The save page's line naming the card.
    void BuildSaveLine(wxWindow* page, wxSizer* sizer, const wxFont& font, int wrapWidth);

    // After a card was saved and the user asked for another: scans at once, and takes the
    // next card put in (the lines say what is awaited).
    void LookForNextCard();

    // Whether the card the settings go on is in now, so that OK can save on it.
    bool CardIsIn() const;

    // The texts as they stand (for the tests' eyes as much as the user's).
    wxStaticText* NoticeText() const { return m_noticeText; }
    wxButton* UseCardButton() const { return m_useButton; }
    wxStaticText* SaveLine() const { return m_saveLine; }
    // While waiting beside a card set up earlier in this sitting: takes it again on purpose.
    wxButton* SetUpAgainButton() const { return m_againButton; }

private:
    void OnCardsChanged();
    bool FollowNextCard();
    void ShowState();
    void OnUseCard(wxCommandEvent& event);
    void OnSetUpAgain(wxCommandEvent& event);
    wxString WaitingLine() const;

    wxWindow* m_panel;
    CardSession& m_session;
    std::function<void(bool taken)> m_changed;
    HostVolumes& m_volumes;             // the session's
    std::vector<CardOnHost> m_cards;    // the usable cards at the last scan
    std::vector<CardOnHost> m_several;  // while waiting: the new cards, when more than one
    std::vector<CardOnHost> m_setUpIn;  // while waiting: cards in that were set up in this sitting
    std::unique_ptr<CardWatch> m_watch;

    wxSizer* m_noticeSizer = nullptr;  // the row's place in the wizard
    wxBoxSizer* m_noticeRow = nullptr;
    wxStaticText* m_noticeText = nullptr;
    wxButton* m_useButton = nullptr;
    wxStaticText* m_saveLine = nullptr;
    wxButton* m_againButton = nullptr;
    wxFont m_saveLineFont;
    int m_saveLineWrap = 0;

    CardSession::Subscription m_sessionChanged;  // last: it ends first
};
