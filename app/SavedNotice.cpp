#include "app/SavedNotice.h"

#include "resources/Pictures.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <algorithm>

const char* const kSavedNoticeText =
    N_("Your new settings have been saved on the removable card.  To use these settings\n"
       "you must insert this card into the camera and turn it on.");
const char* const kAnotherCardLabel = wxTRANSLATE("Set up &another card");

namespace
{
// A further paragraph is never narrower than this, even after a short first one.
constexpr int kNarrowestWrap = 360;
}  // namespace

CSavedNotice::CSavedNotice(wxWindow* parent, const wxString& notice)
    : wxDialog(parent, wxID_ANY, _("Information"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "savedNotice"),
      m_notice(notice)
{
    SetIcons(LoadAppIcons());
    const int paragraphEnd = notice.Find("\n\n");
    const wxString first = paragraphEnd == wxNOT_FOUND ? notice : notice.Left(paragraphEnd);
    const wxString rest = paragraphEnd == wxNOT_FOUND ? wxString() : notice.Mid(paragraphEnd + 2);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    int width = 0;
    // Each line of the first paragraph a text of its own, never wrapped: its breaks are the
    // author's, and the box grows to hold its longest line.
    for (const wxString& line : wxSplit(first, '\n', '\0')) {
        auto* text = new wxStaticText(this, wxID_ANY, wxString());
        text->SetLabelText(line);
        width = std::max(width, text->GetBestSize().x);
        texts->Add(text);
    }
    if (!rest.empty()) {
        auto* more = new wxStaticText(this, wxID_ANY, wxString());
        more->SetLabelText(rest);
        more->Wrap(std::max(width, FromDIP(kNarrowestWrap)));
        texts->AddSpacer(FromDIP(12));
        texts->Add(more);
    }

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxSize iconSize = wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX);
    auto* icon = new wxStaticBitmap(this, wxID_ANY,
                                    wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX, iconSize));
    body->Add(icon, wxSizerFlags().Top().Border(wxRIGHT, FromDIP(12)));
    body->Add(texts, wxSizerFlags(1).CentreVertical());

    auto* another = new wxButton(this, AnotherCard, wxGetTranslation(kAnotherCardLabel));
    // "OK" as the main window's button says it, not the toolkit's word for it ("Valider").
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(another, wxSizerFlags().Border(wxRIGHT));
    buttons->Add(ok);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(16)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12)));
    SetSizerAndFit(top);

    // OK is the way out, as it always was: Enter, Escape and the close box all mean it.
    ok->SetDefault();
    SetAffirmativeId(wxID_OK);
    SetEscapeId(wxID_OK);
    another->Bind(wxEVT_BUTTON, &CSavedNotice::OnAnotherCard, this);
    Bind(wxEVT_CLOSE_WINDOW, &CSavedNotice::OnClose, this);
    ok->SetFocus();
    CentreOnParent();
}

void CSavedNotice::OnAnotherCard(wxCommandEvent&)
{
    EndDialog(AnotherCard);
}

void CSavedNotice::OnClose(wxCloseEvent&)
{
    EndDialog(Leave);
}
