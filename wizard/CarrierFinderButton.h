#pragma once
// "Find my carrier's settings..." for one road (the APN page's, or the MMS group's): the
// button, which reads the provider database the first time it is on screen (never at
// start-up) and is disabled with the reason when the database cannot be had, and the line
// beneath it that says where else to look when the user cannot find the carrier.

#include "carriers/CarrierOffers.h"

#include <wx/panel.h>

#include <functional>
#include <string>

class wxButton;
class wxStaticText;
class wxUpdateUIEvent;

extern const char* const kFindCarrierLabel;

class CCarrierFinderButton : public wxPanel
{
public:
    // `countryCode` gives the country the dialog shows first (empty: the system's region),
    // `use` takes the settings chosen; both are called when the button is pressed.
    CCarrierFinderButton(wxWindow* parent, ApnRoad road, int wrapWidth, std::function<std::string()> countryCode,
                         std::function<void(const ApnOffer&)> use);

    wxButton* Button() const { return m_button; }
    wxStaticText* NoteText() const { return m_noteText; }

private:
    void OnShownUpdate(wxUpdateUIEvent& event);
    void OnFind(wxCommandEvent& event);
    void ShowNote(const wxString& text);

    ApnRoad m_road;
    int m_wrapWidth;
    std::function<std::string()> m_countryCode;
    std::function<void(const ApnOffer&)> m_use;
    bool m_looked = false;  // the database was asked for
    wxButton* m_button = nullptr;
    wxStaticText* m_noteText = nullptr;
};

// The country of the system's region (lower-case ISO code), empty when it names none.
std::string SystemRegionCode();
