#pragma once
// "Find my carrier's settings": the world's provider database, by country or by a search of
// every country, with each carrier's APNs for one road (the APN page's or the MMS group's)
// ranked as the database and the wizard know them. Keyboard alone: type to search, arrows to
// choose, Enter to use.

#include "carriers/CarrierOffers.h"

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxButton;
class wxChoice;
class wxKeyEvent;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

// The dialog's end when the user pressed "I can't find my carrier".
constexpr int kCantFindCarrierId = 6101;

class CCarrierFinderDialog : public wxDialog
{
public:
    // `countryCode`: the country shown first (ISO code, lower case), empty for none.
    CCarrierFinderDialog(wxWindow* parent, const ProviderDatabase& database, ApnRoad road,
                         const std::string& countryCode);

    // After wxID_OK: the APN chosen, usable.
    const ApnOffer& Chosen() const { return m_chosen; }

private:
    // Building
    void BuildControls();
    void FitScreen(wxWindow* parent);
    void FillCountries(const std::string& countryCode);
    void NameForScreenReaders();

    // The lists, each following the one above it
    void FillProviders();
    void FillOffers();
    void ShowOffer();
    const ApnOffer* SelectedOffer() const;
    wxString OfferLine(const ApnOffer& offer) const;
    wxString OfferDetails(const ApnOffer& offer) const;

    // Events
    void OnSearchKey(wxKeyEvent& event);
    void OnUse(wxCommandEvent& event);
    void OnCantFind(wxCommandEvent& event);

    const ProviderDatabase& m_database;
    const ApnRoad m_road;
    std::string m_language;
    std::vector<std::string> m_countryCodes;   // in the country list's order
    std::vector<const Provider*> m_providers;  // in the carrier list's order
    std::vector<ApnOffer> m_offers;            // the chosen carrier's, in the list's order
    ApnOffer m_chosen;

    wxStaticText* m_countryLabel = nullptr;
    wxChoice* m_countryChoice = nullptr;
    wxStaticText* m_searchLabel = nullptr;
    wxTextCtrl* m_searchText = nullptr;
    wxStaticText* m_providerLabel = nullptr;
    wxListBox* m_providerList = nullptr;
    wxStaticText* m_offerLabel = nullptr;
    wxListBox* m_offerList = nullptr;
    wxStaticText* m_details = nullptr;
    wxButton* m_useButton = nullptr;
    wxButton* m_cantFindButton = nullptr;

    friend class CarrierFinderProbe;  // tests read the lists as shown
};
