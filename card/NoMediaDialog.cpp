/*
 * Shows a modal message with three buttons and reports which one ended it. The constructor makes
 * only an empty window, so CreateControls has to run once before the dialog is shown. A click then
 * goes through the event table to its handler, which hands a fixed id to Finish, and that id is
 * what ShowModal returns.
 */
#include "card/NoMediaDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/wrapsizer.h>

const char* const kCardDialogTitle = N_("Lumenpost 2 Cellular SIM Configuration");
const char* const kNoMediaText =
    N_("No removable card found.  Insert a properly formatted card and select retry or continue "
    "read-only.");

namespace
{
constexpr int kMessageWrapWidth = 300;

struct NoMediaButton
{
    int id;
    const char* label;
};
// Buttons appear left to right in this order, and each id needs its entry in the event table
// below. The labels are translated only when CreateControls makes the buttons.
const NoMediaButton kButtons[] = {
    {wxID_RETRY, N_("Retry")},
    {wxID_IGNORE, N_("Continue read-only")},
    {wxID_EXIT, N_("Exit")},
};
}  // namespace

wxBEGIN_EVENT_TABLE(CNoMediaDialog, wxDialog)
    EVT_BUTTON(wxID_RETRY, CNoMediaDialog::OnRetry)
    EVT_BUTTON(wxID_IGNORE, CNoMediaDialog::OnReadOnly)
    EVT_BUTTON(wxID_EXIT, CNoMediaDialog::OnExit)
wxEND_EVENT_TABLE()

CNoMediaDialog::CNoMediaDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(kCardDialogTitle), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
}

void CNoMediaDialog::CreateControls()
{
    const int border = wxSizerFlags::GetDefaultBorder();
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* messageRow = new wxWrapSizer(wxHORIZONTAL);
    auto* message = new wxStaticText(this, wxID_ANY, wxGetTranslation(kNoMediaText));
    // Wrapping comes before the final fit; otherwise the window would be sized for the text on its
    // unwrapped lines.
    message->Wrap(kMessageWrapWidth);
    messageRow->Add(message, 0, wxEXPAND | wxALL, border);
    column->Add(messageRow, 0, wxEXPAND | wxALL, 2 * border);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    for (const NoMediaButton& button : kButtons)
        buttonRow->Add(new wxButton(this, button.id, wxGetTranslation(button.label)), 0,
                       wxALIGN_CENTER | wxLEFT, border);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, border);

    // Centring depends on the final size, so it follows the fit.
    SetSizerAndFit(column);
    Centre(wxBOTH);
}

void CNoMediaDialog::OnRetry(wxCommandEvent&)
{
    Finish(wxID_RETRY);
}

void CNoMediaDialog::OnReadOnly(wxCommandEvent&)
{
    Finish(wxID_IGNORE);
}

void CNoMediaDialog::OnExit(wxCommandEvent&)
{
    Finish(wxID_EXIT);
}

// The result is kept as the return code whether the dialog runs modal or not.
void CNoMediaDialog::Finish(int result)
{
    SetReturnCode(result);
    EndDialog(result);
}
