/*
 * Asks which of two differing sets of settings to start from and gives the answer as the dialog's
 * modal result. The constructor builds the whole box and keeps the card's name and the difference
 * rows, which are used only when the user asks to see them. That button opens a second dialog on
 * top and leaves the question open, so the user can look more than once before answering.
 */
#include "app/StartQuestion.h"

#include "card/dialogs/NoMediaDialog.h"
#include "resources/Pictures.h"
#include "wizard/CardSummaryDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

const char* const kStartQuestionText =
    N_("The SD card already holds camera settings, and they differ from the settings last saved "
       "on this computer.\n\nWhich settings do you want to start from?");
// The access keys of the three buttons are C, O and D; a changed label needs a letter the other
// two don't use.
const char* const kStartFromCardLabel = N_("The &card's settings");
const char* const kStartFromComputerLabel = N_("This c&omputer's settings");

const char* const kShowDifferencesLabel = N_("Show the &differences...");

namespace
{
constexpr int kWrapWidth = 440;
}  // namespace

CStartQuestion::CStartQuestion(wxWindow* parent, const wxString& cardName, std::vector<SummaryRow> differences)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(kCardDialogTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "startQuestion"),
      m_cardName(cardName),
      m_differences(std::move(differences))
{
    SetIcons(LoadAppIcons());
    auto* text = new wxStaticText(this, wxID_ANY, wxString());
    // Set this way, an ampersand in a translation shows as itself instead of marking an access
    // key. Wrapping has to come before SetSizerAndFit, which sizes the box to the text as it then
    // stands.
    text->SetLabelText(wxGetTranslation(kStartQuestionText));
    text->Wrap(FromDIP(kWrapWidth));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxSize iconSize = wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX);
    body->Add(
        new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_QUESTION, wxART_MESSAGE_BOX, iconSize)),
        wxSizerFlags().Top().Border(wxRIGHT, FromDIP(12)));
    body->Add(text, wxSizerFlags(1).CentreVertical());

    auto* show = new wxButton(this, kShowDifferencesId, wxGetTranslation(kShowDifferencesLabel));
    m_showButton = show;
    auto* card = new wxButton(this, wxID_YES, wxGetTranslation(kStartFromCardLabel));
    auto* computer = new wxButton(this, wxID_NO, wxGetTranslation(kStartFromComputerLabel));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // The border keeps this button apart from the answers even when the stretch spacer has no
    // width left.
    buttons->Add(show, wxSizerFlags().Border(wxRIGHT, FromDIP(24)));
    buttons->AddStretchSpacer();
    buttons->Add(card, wxSizerFlags().Border(wxRIGHT));
    buttons->Add(computer);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(16)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)));
    SetSizerAndFit(top);

    card->SetDefault();
    card->SetFocus();
    // The dialog's own handling ends it with either answer's id.
    SetAffirmativeId(wxID_YES);
    SetEscapeId(wxID_NO);
    show->Bind(wxEVT_BUTTON, &CStartQuestion::OnShowDifferences, this);
    Bind(wxEVT_CLOSE_WINDOW, &CStartQuestion::OnClose, this);
    CentreOnScreen();
}

wxString CStartQuestion::GetMessage() const
{
    // Translated afresh, so it lacks the line breaks that Wrap put into the label.
    return wxGetTranslation(kStartQuestionText);
}

void CStartQuestion::OnShowDifferences(wxCommandEvent&)
{
    CCardSummaryDialog summary(this, m_cardName, m_differences, CCardSummaryDialog::ThisComputer);
    summary.ShowModal();
    m_showButton->SetFocus();
}

void CStartQuestion::OnClose(wxCloseEvent&)
{
    // Gives the same result as Escape, so a caller needs to handle only two answers.
    EndDialog(wxID_NO);
}
