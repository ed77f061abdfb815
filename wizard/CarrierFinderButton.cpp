/*
 * Offers the carrier search on a page and hands the page the settings picked there. The provider
 * database is first asked for when the button gets its first update event; if it cannot be had,
 * the button is disabled and the reason goes into its tooltip and the note beneath. A press asks
 * for the database again and runs the dialog modally, starting at the page's country or else the
 * system's region. The dialog's end then decides between the page's callback, advice in the note,
 * or no change at all.
 */
#include "wizard/CarrierFinderButton.h"

#include "carriers/ProviderSource.h"
#include "wizard/CarrierFinderDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/uilocale.h>

#include <cctype>

// N_ only marks the text for the catalogue; the constructor translates it, when the language has
// been chosen.
const char* const kFindCarrierLabel = N_("Find my carrier's &settings...");

CCarrierFinderButton::CCarrierFinderButton(wxWindow* parent, ApnRoad road, int wrapWidth,
                                           std::function<std::string()> countryCode,
                                           std::function<void(const ApnOffer&)> use)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "carrierFinder"),
      m_road(road),
      m_wrapWidth(wrapWidth),
      m_countryCode(std::move(countryCode)),
      m_use(std::move(use))
{
    m_container.DisableSelfFocus();  // Tab goes to the button, never to the row itself
    m_button = new wxButton(this, wxID_ANY, wxGetTranslation(kFindCarrierLabel), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    m_noteText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_noteText->Hide();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_button);
    column->Add(m_noteText, wxSizerFlags().Border(wxTOP));
    SetSizer(column);

    m_button->Bind(wxEVT_BUTTON, &CCarrierFinderButton::OnFind, this);
    m_button->Bind(wxEVT_UPDATE_UI, &CCarrierFinderButton::OnShownUpdate, this);
}

void CCarrierFinderButton::ShowNote(const wxString& text)
{
    m_noteText->SetLabelText(text);
    // Wrap puts line breaks into the label itself, so it has to follow each new text.
    m_noteText->Wrap(m_wrapWidth);
    m_noteText->Show(!text.empty());
    // The page lays itself out again at its next refresh, which sees the line shown.
    Layout();
    if (GetParent())
        GetParent()->Layout();
}

// The toolkit sends update events only to windows on screen: the first one is the user
// arriving where the button is.
void CCarrierFinderButton::OnShownUpdate(wxUpdateUIEvent& event)
{
    event.Skip();  // the wizard's own refresh runs on it as on every other
    if (m_looked)
        return;
    // Set before the read, so that a failure is reported once and later update events return
    // early.
    m_looked = true;
    const DatabaseRead& read = RunProviderDatabase();
    if (read)
        return;
    const wxString why = wxString::FromUTF8(read.problem);
    m_button->Disable();
    m_button->SetToolTip(why);
    ShowNote(wxString::Format(_("Finding your carrier's settings is not possible: %s"), why));
}

void CCarrierFinderButton::OnFind(wxCommandEvent&)
{
    const DatabaseRead& read = RunProviderDatabase();
    if (!read)
        return;
    // Asked at each press, so a country changed on the page since the last one counts.
    std::string country = m_countryCode();
    if (country.empty())
        country = SystemRegionCode();
    CCarrierFinderDialog dialog(wxGetTopLevelParent(this), *read.database, m_road, country);
    const int end = dialog.ShowModal();
    if (end == wxID_OK) {
        ShowNote(wxString());
        // The dialog still exists here, so the reference to its chosen settings holds during the
        // call.
        m_use(dialog.Chosen());
    } else if (end == kCantFindCarrierId) {
        ShowNote(m_road == ApnRoad::Mms ? _("Your carrier's website or its customer support can tell you its MMS "
                                            "settings: type them here as they give them.")
                                        : _("Your carrier's website or its customer support can tell you its APN, "
                                            "user name and password: type them here as they give them."));
    }
    m_button->SetFocus();
}

std::string SystemRegionCode()
{
    // "en_GB", "en_GB.UTF-8", "fr-CA": the letters after the language.
    const std::string name = wxUILocale::GetCurrent().GetName().utf8_string();
    const std::size_t start = name.find_first_of("_-");
    // Two characters must follow the separator: "en_GB" has it at 2 and 2 + 3 is its size, 5, so
    // it passes; "en_G" does not.
    if (start == std::string::npos || start + 3 > name.size())
        return {};
    std::string code = name.substr(start + 1, 2);
    for (char& c : code) {
        // A numeric region such as "es_419" yields "41" and so counts as no country.
        if (!std::isalpha(static_cast<unsigned char>(c)))
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}
