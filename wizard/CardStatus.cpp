#include "wizard/CardStatus.h"

#include "card/CardVolume.h"
#include "card/dialogs/CardWatch.h"
#include "card/dialogs/SelectDriveDialog.h"
#include "card/DriveScan.h"
#include "card/HostVolumes.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <optional>

const char* const kReadOnlyNoticeText = N_("No card was chosen, so these answers cannot be saved.");
const char* const kUseCardButtonText = N_("Use this card");
const char* const kChooseCardButtonText = N_("Choose a card...");
const char* const kSetUpAgainButtonText = N_("Set up this card &again");

namespace
{
const char* const kOneCardInText = N_("A card is in now: %s.");
const char* const kCardsInText = N_("Cards are in now: %s.");
const char* const kSaveOnCardText = N_("The settings will be saved on the card %s.");
const char* const kCardGoneText = N_("The card %s is no longer there. Put it back in to save the settings on it.");

wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

wxString EntryList(const std::vector<CardOnHost>& cards)
{
    wxString list;
    for (const CardOnHost& card : cards)
        list += (list.empty() ? "" : ", ") + Utf8(card.entry);
    return list;
}
}  // namespace

CCardStatus::CCardStatus(wxWindow* panel, CardSession& session, std::function<void(bool taken)> changed)
    : m_panel(panel),
      m_session(session),
      m_changed(std::move(changed)),
      m_volumes(session.Volumes())
{
    // A read-only run may already have a card in (put in after the no-card dialog came
    // up); a chosen card was there a moment ago and is looked for again only on news.
    if (m_session.IsReadOnly())
        m_cards = UsableCards(m_volumes);
    else if (m_session.Card())
        m_cards = {*m_session.Card()};
    m_sessionChanged = m_session.Subscribe([this] { ShowState(); });
    m_watch = std::make_unique<CardWatch>([this] { OnCardsChanged(); });
}

CCardStatus::~CCardStatus() = default;

void CCardStatus::BuildNotice(wxSizer* sizer, const wxFont& font)
{
    // A run that starts with a card never becomes read-only, so it never shows the notice;
    // not building it spares the start the icon theme's loading (an SVG library and its
    // parser, some megabytes).
    if (!m_session.IsReadOnly())
        return;
    m_noticeSizer = sizer;
    m_noticeRow = new wxBoxSizer(wxHORIZONTAL);
    const wxSize iconSize = wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX);
    m_noticeRow->Add(
        new wxStaticBitmap(m_panel, wxID_ANY,
                           wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX, iconSize / 2)),
        wxSizerFlags().CentreVertical().Border(wxRIGHT));
    m_noticeText = new wxStaticText(m_panel, wxID_ANY, wxGetTranslation(kReadOnlyNoticeText));
    m_noticeText->SetFont(font);
    m_noticeRow->Add(m_noticeText, wxSizerFlags(1).CentreVertical());
    m_useButton = new wxButton(m_panel, wxID_ANY, wxGetTranslation(kUseCardButtonText));
    m_useButton->Bind(wxEVT_BUTTON, &CCardStatus::OnUseCard, this);
    // The row keeps its height when the button comes and goes, so the window stays put.
    m_noticeRow->Add(m_useButton, wxSizerFlags().CentreVertical().Border(wxLEFT).ReserveSpaceEvenIfHidden());
    sizer->Add(m_noticeRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    ShowState();
}

void CCardStatus::BuildSaveLine(wxWindow* page, wxSizer* sizer, const wxFont& font, int wrapWidth)
{
    m_saveLine = new wxStaticText(page, wxID_ANY, wxString());
    m_saveLine->SetFont(font);
    m_saveLineFont = font;
    m_saveLineWrap = wrapWidth;
    sizer->AddSpacer(wxSizerFlags::GetDefaultBorder());
    sizer->Add(m_saveLine, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    m_againButton = new wxButton(page, wxID_ANY, wxGetTranslation(kSetUpAgainButtonText));
    m_againButton->SetFont(font);
    m_againButton->Bind(wxEVT_BUTTON, &CCardStatus::OnSetUpAgain, this);
    m_againButton->Hide();
    sizer->Add(m_againButton, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    ShowState();
}

bool CCardStatus::CardIsIn() const
{
    if (m_session.IsReadOnly() || m_session.IsWaitingForCard() || m_session.CfgPath().empty())
        return false;
    // A card start-up could not name is taken to be there, as it was a moment ago.
    const std::optional<CardOnHost>& chosen = m_session.Card();
    return !chosen || FindCard(m_cards, *chosen).has_value();
}

void CCardStatus::OnCardsChanged()
{
    m_cards = UsableCards(m_volumes);
    // In a sitting of several cards, a card that goes before it was set up is not waited for:
    // the page follows the card that is in now.
    const std::optional<CardOnHost>& chosen = m_session.Card();
    if (!m_session.IsReadOnly() && !m_session.IsWaitingForCard() && m_session.HasSetUpCard() && chosen &&
        !FindCard(m_cards, *chosen))
        m_session.WaitForNextCard(false);
    const bool taken = FollowNextCard();
    ShowState();
    m_changed(taken);
}

void CCardStatus::LookForNextCard()
{
    OnCardsChanged();
}

// While the run waits for the next card, the one put in is taken at once: the user asked
// for it by choosing to set up another card.
bool CCardStatus::FollowNextCard()
{
    if (!m_session.IsWaitingForCard()) {
        m_several.clear();
        m_setUpIn.clear();
        return false;
    }
    const NextCardNews news = m_session.FollowCards(m_cards);
    m_several = news.several;
    m_setUpIn = news.taken ? std::vector<CardOnHost>() : news.setUp;
    return news.taken;
}

// Sets each line from the run's state and the cards now in; a text is set only when it
// differs, so news that changes nothing leaves the window alone.
void CCardStatus::ShowState()
{
    const bool readOnly = m_session.IsReadOnly();
    auto setLabel = [](wxStaticText* text, const wxString& label) {
        if (text->GetLabel() != label)
            text->SetLabel(label);
    };

    if (m_noticeRow) {
        if (m_noticeSizer->IsShown(m_noticeRow) != readOnly)
            m_noticeSizer->Show(m_noticeRow, readOnly);
        wxString notice = wxGetTranslation(kReadOnlyNoticeText);
        if (m_cards.size() == 1)
            notice += " " + wxString::Format(wxGetTranslation(kOneCardInText), EntryList(m_cards));
        else if (m_cards.size() > 1)
            notice += " " + wxString::Format(wxGetTranslation(kCardsInText), EntryList(m_cards));
        setLabel(m_noticeText, notice);
        m_useButton->Show(readOnly && !m_cards.empty());
        const wxString action = wxGetTranslation(m_cards.size() > 1 ? kChooseCardButtonText : kUseCardButtonText);
        if (m_useButton->GetLabel() != action)
            m_useButton->SetLabel(action);
    }

    if (m_againButton)
        m_againButton->Show(m_session.IsWaitingForCard() && m_several.empty() && m_setUpIn.size() == 1);
    if (m_saveLine && m_session.IsWaitingForCard()) {
        const wxString label = WaitingLine();
        if (m_saveLine->GetFont() != m_saveLineFont.Bold())
            m_saveLine->SetFont(m_saveLineFont.Bold());
        if (m_saveLine->GetLabel() != label) {
            m_saveLine->SetLabel(label);
            m_saveLine->Wrap(m_saveLineWrap);
        }
        m_saveLine->Show();
    } else if (m_saveLine) {
        const std::optional<CardOnHost>& chosen = m_session.Card();
        const bool named = !readOnly && chosen && !chosen->entry.empty();
        m_saveLine->Show(named);
        if (named) {
            const std::optional<CardOnHost> now = FindCard(m_cards, *chosen);
            const wxString label = now ? wxString::Format(wxGetTranslation(kSaveOnCardText), Utf8(now->entry))
                                       : wxString::Format(wxGetTranslation(kCardGoneText), Utf8(chosen->entry));
            // Said plainly: a card that went away is named in bold.
            const wxFont font = now ? m_saveLineFont : m_saveLineFont.Bold();
            if (m_saveLine->GetFont() != font)
                m_saveLine->SetFont(font);
            if (m_saveLine->GetLabel() != label) {
                m_saveLine->SetLabel(label);
                m_saveLine->Wrap(m_saveLineWrap);
            }
        }
    }
}

// While waiting: what is awaited, and why a card that is in was passed over.
wxString CCardStatus::WaitingLine() const
{
    if (!m_several.empty())
        return wxString::Format(_("Several new cards are in: %s. Leave in only the next card to set up."),
                                EntryList(m_several));
    wxString line;
    for (const CardOnHost& card : m_setUpIn) {
        const CardSave* row = m_session.SetUpRow(card, m_volumes.VolumeIdentity(card.root));
        const wxString when = row ? wxDateTime(static_cast<time_t>(row->time)).FormatTime() : wxString();
        line += (when.empty() ? wxString::Format(_("The card %s was set up in this sitting."), Utf8(card.entry))
                              : wxString::Format(_("The card %s was set up at %s."), Utf8(card.entry), when)) +
                " ";
    }
    return line + _("Put in the next card to save these settings on it.");
}

void CCardStatus::OnSetUpAgain(wxCommandEvent&)
{
    if (m_setUpIn.size() != 1)
        return;
    const bool taken = m_session.TakeCardAgain(m_setUpIn.front());
    if (taken)
        m_setUpIn.clear();
    ShowState();
    m_changed(taken);
}

// Takes the card the way start-up would have: a single card at once (its BRANTEL folder
// made as the drive dialog's OK makes it), one of several through the drive dialog.
void CCardStatus::OnUseCard(wxCommandEvent&)
{
    m_cards = UsableCards(m_volumes);
    std::optional<CardOnHost> card;
    wxString cfgPath;
    if (m_cards.size() == 1) {
        card = m_cards.front();
        cfgPath = Utf8(m_volumes.RealPath(PrepareCard(m_volumes, card->drive)));
    } else if (m_cards.size() > 1) {
        CSelectDriveDialog selection(wxGetTopLevelParent(m_panel), m_volumes);
        if (selection.Run(cfgPath) == wxID_OK)
            card = selection.GetChosenEntry();
    }
    if (card) {
        const std::string path = cfgPath.utf8_string();
        m_session.UseCard(path, card, DescribeCardAt(m_session.Volumes(), path, card->root));  // the lines follow
    }
    ShowState();
    m_changed(card.has_value());
}
