// The provider database's settings put in the APN page's fields or the MMS group's, as the
// user would type them: the fields' own checks see them, and a carrier row of the catalogue
// with exactly these settings is checked as showing stored settings checks it.
#include "wizard/AdvancedCellPage.h"

#include "carriers/CarrierOffers.h"
#include "catalogue/Catalogue.h"
#include "wizard/CarrierFinderButton.h"
#include "wizard/FirstChecked.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
constexpr int kFinderWrapWidth = 375;
}  // namespace

void CAdvancedCellPage::AddCarrierFinder(wxWindow* parent, wxFlexGridSizer* grid, ApnRoad road)
{
    auto* finder = new CCarrierFinderButton(
        parent, road, FromDIP(kFinderWrapWidth), [this] { return ChosenCountryCode(); },
        [this, road](const ApnOffer& offer) { UseCarrierSettings(road, offer); });
    if (road == ApnRoad::Mms) {
        // Under the group's APN, in the field column; the group keeps the default GUI font.
        grid->Add(0, 0);
        grid->Add(finder, wxSizerFlags().Border(wxLEFT | wxRIGHT));
        m_mmsFinder = finder;
    } else {
        finder->Button()->SetFont(m_bodyFont);
        finder->NoteText()->SetFont(m_smallFont);
        grid->Add(finder, wxSizerFlags().Border(wxLEFT | wxRIGHT));
        m_apnFinder = finder;
    }
}

// The country page's answer, unless it is "Other".
std::string CAdvancedCellPage::ChosenCountryCode() const
{
    const int checked = FirstChecked(m_countryRadios);
    return checked < 0 ? std::string() : CatalogueCountryCode(CountryList[checked].value);
}

void CAdvancedCellPage::UseCarrierSettings(ApnRoad road, const ApnOffer& offer)
{
    auto put = [this](Answer answer, const std::string& value) {
        TextFieldOf(answer)->SetValue(wxString::FromUTF8(value));
    };
    if (road == ApnRoad::Mms) {
        put(Answer::MmsApn, offer.apn.value);
        put(Answer::MmsUser, offer.apn.userName);
        put(Answer::MmsPassword, offer.apn.password);
        put(Answer::Mmsc, offer.apn.mmsc);
        put(Answer::MmsProxyAddress, offer.proxyAddress);
        put(Answer::MmsProxyPort, offer.proxyPort);
        return;
    }
    put(Answer::Apn, offer.apn.value);
    put(Answer::ApnUser, offer.apn.userName);
    put(Answer::ApnPassword, offer.apn.password);
    // Checking radios here raises no event, so the carrier handler leaves the fields alone.
    const int row = MatchingCatalogueRow(offer.apn.value, offer.apn.userName, offer.apn.password);
    if (row == 0) {
        m_carrierRadios[0]->SetValue(true);
        m_suggestedNoRadio->SetValue(true);
        return;
    }
    m_carrierRadios[static_cast<std::size_t>(row)]->SetValue(true);
    m_countryRadios[static_cast<std::size_t>(presetAt(row).countryId - 1)]->SetValue(true);
    m_suggestedYesRadio->SetValue(true);
    ShowPresetSummary(row);
}
