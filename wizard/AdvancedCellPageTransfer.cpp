// Moving every answer between the wizard's controls and g_cellConfig, and remembering the
// chosen country and carrier, which the record itself does not keep.
#include "wizard/AdvancedCellPage.h"

#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"
#include "wizard/FieldFilter.h"
#include "wizard/logic/FieldConversions.h"
#include "wizard/logic/TransferRules.h"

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

template <std::size_t N>
void StoreText(char (&field)[N], const wxString& text)
{
    StoreTextField(field, text.ToStdWstring());
}

template <std::size_t N>
wxString ShownText(const char (&field)[N])
{
    return wxString(ShowTextField(field));
}

template <std::size_t N>
void StoreText(char (&field)[N], const wxTextCtrl* control)
{
    StoreText(field, control->GetValue());
}

// What the record holds goes into the field as it is, past the field's input filter: a
// loaded value is kept, even one the user could not type.
template <std::size_t N>
void ShowText(wxTextCtrl* control, const char (&field)[N])
{
    CFieldFilter::ShowValue(control, ShownText(field));
}

// A text that is no number is cleared, so the user sees what was stored. A number the field
// cannot hold is not stored at all: the field keeps it for the checks to report, rather
// than the record getting some other number.
void StoreNumber(LeU16& field, wxTextCtrl* control)
{
    const StoredNumber stored = StoreNumberText(control->GetValue().utf8_string());
    if (stored.keepField)
        return;
    if (stored.clearText)
        CFieldFilter::ShowValue(control, wxString());
    field = stored.value;
}

void ShowNumber(wxTextCtrl* control, std::uint16_t value)
{
    CFieldFilter::ShowValue(control, wxString::FromUTF8(ShowNumberField(value)));
}

void StoreChoice(LeU16& field, const LabelledChoice& list, const wxChoice* control)
{
    field = list.valueAtSelection(control->GetSelection());
}

void ShowChoice(wxChoice* control, const LabelledChoice& list, std::uint16_t value)
{
    control->SetSelection(list.indexOfValue(value));
}

template <std::size_t N>
int FirstChecked(const std::array<wxRadioButton*, N>& radios)
{
    for (std::size_t i = 0; i < N; ++i)
        if (radios[i]->GetValue())
            return static_cast<int>(i);
    return -1;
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

void CAdvancedCellPage::StoreSettings()
{
    CellConfig& c = g_cellConfig;

    if (const int carrier = FirstChecked(m_carrierRadios); carrier >= 0)
        c.simPlanId = presetAt(carrier).simPlanId;

    StoreText(c.simPin, m_pinText);
    StoreText(c.carrierApn, m_apnText);
    StoreText(c.carrierApnUser, m_apnUserText);
    StoreText(c.carrierApnPassword, m_apnPasswordText);
    c.reserved82 = 0;

    // On the MMS route the recipients come from the MMS group instead.
    const bool smtp = m_smtpRadio->GetValue();
    const bool mms = !smtp && m_mmsRadio->GetValue();
    StoreText(c.recipientEmail1, mms ? m_mmsRecipientEmail1Text : m_recipientEmail1Text);
    StoreText(c.recipientEmail2, mms ? m_mmsRecipientEmail2Text : m_recipientEmail2Text);
    c.deliveryFlags = StoreDeliveryFlags(c.deliveryFlags, smtp, mms);

    StoreChoice(c.smtpSecurity, SmtpSecurityChoice, m_smtpSecurityChoice);
    StoreText(c.smtpServer, m_smtpServerText);
    StoreText(c.senderEmail, m_senderEmailText);
    StoreText(c.smtpUser, m_smtpUserText);
    StoreText(c.smtpPassword, m_smtpPasswordText);
    StoreNumber(c.smtpPort, m_smtpPortText);

    StoreText(c.mmsApn, m_mmsApnText);
    StoreText(c.mmsApnUser, m_mmsUserText);
    StoreText(c.mmsApnPassword, m_mmsPasswordText);
    StoreText(c.mmsc, m_mmscText);
    StoreText(c.mmsProxyAddress, m_mmsProxyAddressText);
    StoreNumber(c.mmsProxyPort, m_mmsProxyPortText);
    StoreChoice(c.mmsContext, MmsContextChoice, m_mmsContextChoice);

    StoreText(c.recipientMobile1, m_mmsRecipientMobile1Text);
    StoreText(c.recipientMobile2, m_mmsRecipientMobile2Text);
    StoreText(c.customServer, m_customServerText);
}

// Checking a radio here raises no event: the carrier handler must not overwrite the APN
// fields with the catalogue's, and the page shown stays as it is.
void CAdvancedCellPage::ShowSettings()
{
    const CellConfig& c = g_cellConfig;

    ShowText(m_pinText, c.simPin);
    ShowText(m_apnText, c.carrierApn);
    ShowText(m_apnUserText, c.carrierApnUser);
    ShowText(m_apnPasswordText, c.carrierApnPassword);
    ShowCarrierAndCountry();  // reads the APN fields just shown

    (ShowsMmsDelivery(c.deliveryFlags) ? m_mmsRadio : m_smtpRadio)->SetValue(true);

    ShowChoice(m_smtpSecurityChoice, SmtpSecurityChoice, c.smtpSecurity);
    ShowText(m_smtpServerText, c.smtpServer);
    ShowText(m_senderEmailText, c.senderEmail);
    ShowText(m_smtpUserText, c.smtpUser);
    ShowText(m_smtpPasswordText, c.smtpPassword);
    ShowNumber(m_smtpPortText, c.smtpPort);
    ShowText(m_recipientEmail1Text, c.recipientEmail1);
    ShowText(m_recipientEmail2Text, c.recipientEmail2);

    ShowText(m_mmsApnText, c.mmsApn);
    ShowText(m_mmsUserText, c.mmsApnUser);
    ShowText(m_mmsPasswordText, c.mmsApnPassword);
    ShowText(m_mmscText, c.mmsc);
    ShowText(m_mmsProxyAddressText, c.mmsProxyAddress);
    ShowNumber(m_mmsProxyPortText, c.mmsProxyPort);
    ShowChoice(m_mmsContextChoice, MmsContextChoice, c.mmsContext);

    // Both recipient pairs show the same addresses, whichever route the user takes.
    ShowText(m_mmsRecipientEmail1Text, c.recipientEmail1);
    ShowText(m_mmsRecipientEmail2Text, c.recipientEmail2);

    ShowText(m_mmsRecipientMobile1Text, c.recipientMobile1);
    ShowText(m_mmsRecipientMobile2Text, c.recipientMobile2);
    m_customServerText = ShownText(c.customServer);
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

    const RadioSelection selection = SelectionForShowing(
        m_apnText->GetValue().utf8_string(), m_apnUserText->GetValue().utf8_string(),
        m_apnPasswordText->GetValue().utf8_string(), g_cellConfig.simPlanId, remembered);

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
