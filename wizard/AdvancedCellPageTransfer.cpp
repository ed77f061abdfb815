// Moving every answer between the wizard's controls and g_cellConfig, and remembering the
// chosen country and carrier, which the record itself does not keep.
#include "wizard/AdvancedCellPage.h"

#include "answers/Answers.h"
#include "answers/FieldConversions.h"
#include "answers/RecordAnswers.h"
#include "answers/TransferRules.h"
#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"
#include "wizard/FieldFilter.h"
#include "wizard/FirstChecked.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/config.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <array>
#include <string>

namespace
{
const char* const kCountryKey = "country";
const char* const kCarrierKey = "carrier";
const char* const kEjectKey = "eject";
constexpr bool kEjectAtFirst = true;

// What the record holds goes into the field as it is, past the field's input filter: a
// loaded value is kept, even one the user could not type.
void ShowText(wxTextCtrl* control, const CellConfig& record, Answer answer)
{
    CFieldFilter::ShowValue(control, wxString(ShowAnswerText(record, answer)));
}

// A text that is no number is cleared, so the user sees what was stored. A number the field
// cannot hold is not stored at all: the field keeps it for the checks to report, rather
// than the record getting some other number.
void StoreNumber(CellConfig& record, Answer answer, wxTextCtrl* control)
{
    const StoredNumber stored = StoreNumberText(control->GetValue().utf8_string());
    if (stored.keepField)
        return;
    if (stored.clearText)
        CFieldFilter::ShowValue(control, wxString());
    SetAnswerValue(record, answer, stored.value);
}

void ShowNumber(wxTextCtrl* control, std::uint16_t value)
{
    CFieldFilter::ShowValue(control, wxString::FromUTF8(ShowNumberField(value)));
}
}  // namespace

void CAdvancedCellPage::TransferSettings(bool toRecord)
{
    BuildRemainingPages();
    if (toRecord)
        StoreSettings();
    else
        ShowSettings();
}

wxTextCtrl* CAdvancedCellPage::TextFieldOf(Answer answer) const
{
    return static_cast<wxTextCtrl*>(FieldOf(answer));
}

wxChoice* CAdvancedCellPage::ChoiceOf(Answer answer) const
{
    return static_cast<wxChoice*>(FieldOf(answer));
}

void CAdvancedCellPage::StoreSettings()
{
    CellConfig& c = g_cellConfig;
    const bool smtp = m_smtpRadio->GetValue();
    const bool mms = !smtp && m_mmsRadio->GetValue();

    for (const AnswerRow& row : kAnswers) {
        // On the MMS route the recipients come from the MMS group instead.
        if (!StoredOnRoute(row, mms))
            continue;
        const Answer a = row.id;
        switch (row.kind) {
        case AnswerKind::Text:
            StoreAnswerText(c, a, TextFieldOf(a)->GetValue().ToStdWstring());
            break;
        case AnswerKind::Number:
            StoreNumber(c, a, TextFieldOf(a));
            break;
        case AnswerKind::Choice:
            SetAnswerValue(c, a, row.choice->valueAtSelection(ChoiceOf(a)->GetSelection()));
            break;
        case AnswerKind::Plan:
            if (const int carrier = FirstChecked(m_carrierRadios); carrier >= 0)
                SetAnswerValue(c, a, presetAt(carrier).simPlanId);
            break;
        case AnswerKind::DeliveryMethod:
            SetAnswerValue(c, a, StoreDeliveryFlags(AnswerValue(c, a), smtp, mms));
            break;
        case AnswerKind::KeptText:
            StoreAnswerText(c, a, m_keptTexts[AnswerIndex(a)].ToStdWstring());
            break;
        }
    }
    ClearBytesNotSaved(c);
}

// Checking a radio here raises no event: the carrier handler must not overwrite the APN
// fields with the catalogue's, and the page shown stays as it is. Both recipient pairs show
// the same addresses, whichever route the user takes.
void CAdvancedCellPage::ShowSettings()
{
    const CellConfig& c = g_cellConfig;

    for (const AnswerRow& row : kAnswers) {
        const Answer a = row.id;
        switch (row.kind) {
        case AnswerKind::Text:
            ShowText(TextFieldOf(a), c, a);
            break;
        case AnswerKind::Number:
            ShowNumber(TextFieldOf(a), AnswerValue(c, a));
            break;
        case AnswerKind::Choice:
            ChoiceOf(a)->SetSelection(row.choice->indexOfValue(AnswerValue(c, a)));
            break;
        case AnswerKind::KeptText:
            m_keptTexts[AnswerIndex(a)] = wxString(ShowAnswerText(c, a));
            break;
        case AnswerKind::Plan:            // below, once the APN fields show the record's
        case AnswerKind::DeliveryMethod:  // below
            break;
        }
    }
    ShowCarrierAndCountry();
    (ShowsMmsDelivery(AnswerValue(c, Answer::Delivery)) ? m_mmsRadio : m_smtpRadio)->SetValue(true);
}

void CAdvancedCellPage::ShowCarrierAndCountry()
{
    RememberedLabels remembered;
    wxString value;
    if (m_config->Read(kCountryKey, &value)) {
        remembered.country = value.utf8_string();
        if (m_config->Read(kCarrierKey, &value))
            remembered.carrier = value.utf8_string();
    }

    const RadioSelection selection = SelectionForShowing(TextFieldOf(Answer::Apn)->GetValue().utf8_string(),
                                                         TextFieldOf(Answer::ApnUser)->GetValue().utf8_string(),
                                                         TextFieldOf(Answer::ApnPassword)->GetValue().utf8_string(),
                                                         AnswerValue(g_cellConfig, Answer::SimPlan), remembered);

    m_carrierRadios[selection.carrier]->SetValue(true);
    m_countryRadios[selection.country]->SetValue(true);
    (selection.suggestedYes ? m_suggestedYesRadio : m_suggestedNoRadio)->SetValue(true);
    if (selection.suggestedYes)
        ShowPresetSummary(selection.carrier);
}

// The radios carry the list names as labels; the names are taken from the lists so that
// the stored text never depends on how a toolkit marks mnemonics ("AT&T").
void CAdvancedCellPage::SaveCountryAndCarrier()
{
    BuildRemainingPages();
    if (const int country = FirstChecked(m_countryRadios); country >= 0)
        m_config->Write(kCountryKey, wxString::FromUTF8(CountryRadioLabel(country)));
    if (const int carrier = FirstChecked(m_carrierRadios); carrier >= 0)
        m_config->Write(kCarrierKey, wxString::FromUTF8(CarrierRadioLabel(carrier)));
    m_config->Flush();
}

void CAdvancedCellPage::ShowEjectChoice()
{
    m_ejectCheck->SetValue(m_config->ReadBool(kEjectKey, kEjectAtFirst));
}

bool CAdvancedCellPage::EjectAfterSaving() const
{
    return m_ejectCheck->GetValue();
}

void CAdvancedCellPage::SaveEjectChoice()
{
    BuildRemainingPages();
    m_config->Write(kEjectKey, m_ejectCheck->GetValue());
    m_config->Flush();
}
