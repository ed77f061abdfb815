#include "card/dialogs/NoMediaDialog.h"

#include <wx/button.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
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
const NoMediaButton kButtons[] = {
    {wxID_RETRY, N_("Retry")},
    {wxID_IGNORE, N_("Continue read-only")},
    {wxID_EXIT, N_("Exit")},
};

wxString PassedOverLine(const PassedOverDrive& drive)
{
    const wxString name = wxString::FromUTF8(drive.drive);
    if (!drive.hasCard)
        return wxString::Format(_("%s has no card in it."), name);
    const wxString label = wxString::FromUTF8(drive.label);
    if (drive.fileSystem.empty())
        return wxString::Format(_("%s (%s) is not formatted as FAT, FAT32 or exFAT, which the camera needs."), name,
                                label);
    return wxString::Format(_("%s (%s) is formatted as %s; the camera needs FAT, FAT32 or exFAT."), name, label,
                            wxString::FromUTF8(drive.fileSystem));
}

// The time tells a Retry from the one before, when both found the same.
wxString FindingsText(const CardLookResult& found)
{
    const wxString when = wxDateTime::Now().FormatTime();
    const std::size_t count = found.passedOver.size();
    if (count == 0)
        return wxString::Format(_("Looked again at %s: no removable drive is connected."), when);
    wxString text =
        wxString::Format(wxPLURAL("Looked again at %s: %d removable drive found, but it cannot be used:",
                                  "Looked again at %s: %d removable drives found, but none can be used:", count),
                         when, static_cast<int>(count));
    for (const PassedOverDrive& drive : found.passedOver)
        text += "\n" + PassedOverLine(drive);
    return text;
}
}  // namespace

wxBEGIN_EVENT_TABLE(CNoMediaDialog, wxDialog) EVT_BUTTON(wxID_RETRY, CNoMediaDialog::OnRetry)
    EVT_BUTTON(wxID_IGNORE, CNoMediaDialog::OnReadOnly) EVT_BUTTON(wxID_EXIT, CNoMediaDialog::OnExit)
        EVT_CHAR_HOOK(CNoMediaDialog::OnCharHook) wxEND_EVENT_TABLE()

            CNoMediaDialog::CNoMediaDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(kCardDialogTitle), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE)
{
}

void CNoMediaDialog::CreateControls()
{
    const int border = wxSizerFlags::GetDefaultBorder();
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* messageRow = new wxWrapSizer(wxHORIZONTAL);
    auto* message = new wxStaticText(this, wxID_ANY, wxGetTranslation(kNoMediaText));
    message->Wrap(kMessageWrapWidth);
    messageRow->Add(message, 0, wxEXPAND | wxALL, border);
    column->Add(messageRow, 0, wxEXPAND | wxALL, 2 * border);

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    for (const NoMediaButton& button : kButtons)
        buttonRow->Add(new wxButton(this, button.id, wxGetTranslation(button.label)), 0, wxALIGN_CENTER | wxLEFT,
                       border);
    column->Add(buttonRow, 0, wxEXPAND | wxALL, border);

    SetSizerAndFit(column);
    Centre(wxBOTH);
}

// The dialog stays up while Retry looks, so the user sees it working and then what it found.
void CNoMediaDialog::OnRetry(wxCommandEvent&)
{
    if (!m_look) {
        Finish(wxID_RETRY);
        return;
    }
    CardLookResult found;
    {
        wxBusyCursor looking;
        found = m_look();
    }
    if (found.usableCard) {
        Finish(wxID_RETRY);
        return;
    }
    ShowFindings(found);
}

void CNoMediaDialog::ShowFindings(const CardLookResult& found)
{
    if (!m_findings) {
        m_findings = new wxStaticText(this, wxID_ANY, wxString());
        // Between the message and the buttons, as the message is placed
        const int border = wxSizerFlags::GetDefaultBorder();
        GetSizer()->Insert(1, m_findings, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 3 * border);
    }
    m_findings->SetLabel(FindingsText(found));
    m_findings->Wrap(kMessageWrapWidth);
    Fit();
    Layout();
}

wxString CNoMediaDialog::GetFindings() const
{
    return m_findings ? m_findings->GetLabel() : wxString();
}

void CNoMediaDialog::OnReadOnly(wxCommandEvent&)
{
    Finish(wxID_IGNORE);
}

void CNoMediaDialog::OnExit(wxCommandEvent&)
{
    Finish(wxID_EXIT);
}

void CNoMediaDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE) {
        Finish(wxID_EXIT);
        return;
    }
    event.Skip();
}

// The result is kept as the return code whether the dialog runs modal or not.
void CNoMediaDialog::Finish(int result)
{
    SetReturnCode(result);
    EndDialog(result);
}
