// The SIM PIN on the save page, from the second card of a sitting on: each camera's SIM may
// have a PIN of its own, and the PIN page is four pages back. It is the PIN page's answer
// itself, shown and changed here with the same filter and the same checks.
#include "wizard/AdvancedCellPage.h"

#include "answers/ValidationRules.h"
#include "card/CardSession.h"
#include "wizard/FieldMark.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

const char* const kSavePinCaption = N_("SIM &PIN for this card:");

void CAdvancedCellPage::BuildSavePin(wxWindow* page, wxSizer* sizer)
{
    const AnswerRow& pin = RowOf(Answer::Pin);
    m_savePinRow = CreateFieldGrid(false);
    m_savePinText = AddField(page, m_savePinRow, wxGetTranslation(kSavePinCaption), m_savePinCaption, MaxLength(pin),
                             FilterFor(pin.filter), wxString::Format(_("e.g. %s"), wxString::FromUTF8(pin.example)), 0);
    m_savePinMark = std::make_unique<CFieldMark>(m_savePinText, m_savePinCaption, m_savePinRow);
    sizer->Add(m_savePinRow, wxSizerFlags().Border(wxTOP));
    m_savePinRow->ShowItems(false);

    // Typed here, it is the PIN page's answer at once (its own checks and marks follow).
    m_savePinText->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        wxTextCtrl* pinPage = TextFieldOf(Answer::Pin);
        if (pinPage->GetValue() != m_savePinText->GetValue())
            pinPage->SetValue(m_savePinText->GetValue());
        // A mark shown here goes as soon as the value would do.
        if (m_savePinMark->IsSet() && FieldReason(RowOf(Answer::Pin), m_savePinText->GetValue().utf8_string()).empty())
            m_savePinMark->Clear();
    });
    // On leaving it, a PIN that can never work is marked, as on the PIN page.
    m_savePinText->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        const std::string reason = FieldReason(RowOf(Answer::Pin), m_savePinText->GetValue().utf8_string());
        if (reason.empty())
            m_savePinMark->Clear();
        else
            m_savePinMark->Set(wxString::FromUTF8(reason));
    });
    page->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            ShowSavePin();
    });
}

// Shown from the second card of the sitting on, with the PIN as it stands.
void CAdvancedCellPage::ShowSavePin()
{
    if (!m_savePinRow)
        return;
    const bool shown = m_session.HasSetUpCard() && !m_session.IsReadOnly();
    const wxString pin = TextFieldOf(Answer::Pin)->GetValue();
    if (m_savePinText->GetValue() != pin)
        m_savePinText->ChangeValue(pin);
    if (m_savePinText->IsShown() != shown) {
        m_savePinRow->ShowItems(shown);
        // The mark's icon only with a mark; its room stays either way.
        m_savePinMark->Icon()->Show(shown && m_savePinMark->IsSet());
        m_savePinText->GetParent()->Layout();
    }
}
