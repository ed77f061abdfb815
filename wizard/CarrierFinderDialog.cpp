/*
 * Lets the user pick one carrier's settings through a chain of controls: the country or the search
 * text decides the carriers, the carrier decides its settings, and these decide the details and
 * whether the use button is enabled. Each link refills the next by a direct call, because
 * wxWidgets sends no event for a selection the program makes. The vectors of codes, carriers and
 * offers run in step with the rows of their controls, so a row's index finds its data. The
 * database is held by reference and must outlive the dialog.
 */
#include "wizard/CarrierFinderDialog.h"

#include "base/Language.h"
#include "carriers/CountryNames.h"
#include "wizard/AccessibleNames.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// Names the encoding outright, since an implicit conversion from std::string would go by the
// current locale. Bytes that are not valid UTF-8 give an empty string.
wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// Rows that need other flags alter a copy of these, as the setters of wxSizerFlags change the
// object they are called on.
const wxSizerFlags kLabelFlags = wxSizerFlags().Right().CentreVertical().Border(wxLEFT | wxRIGHT);
const wxSizerFlags kControlFlags = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT);
}  // namespace

CCarrierFinderDialog::CCarrierFinderDialog(wxWindow* parent, const ProviderDatabase& database, ApnRoad road,
                                           const std::string& countryCode)
    : wxDialog(parent, wxID_ANY,
               road == ApnRoad::Mms ? _("Find my carrier's MMS settings") : _("Find my carrier's settings"),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "carrierFinder"),
      m_database(database),
      m_road(road),
      m_language(CatalogueLanguage())
{
    BuildControls();
    FitScreen(parent);
    // Over the middle of the wizard at the size it ends with: Windows centres a dialog as it
    // makes it, at its first size, which the controls then make taller.
    CentreOnParent();
    // The order matters: FillProviders reads the country that FillCountries selects, and itself
    // goes on to fill the settings and the details.
    FillCountries(countryCode);
    FillProviders();
    NameForScreenReaders();
    m_searchText->SetFocus();
}

void CCarrierFinderDialog::BuildControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* intro =
        new wxStaticText(this, wxID_ANY,
                         _("Choose your country and your carrier, or type your carrier's name to search every "
                           "country. The settings come from the mobile broadband provider database; your carrier "
                           "can tell you whether your account needs others."));
    intro->Wrap(FromDIP(520));
    top->Add(intro, wxSizerFlags().Expand().Border());

    auto* grid = new wxFlexGridSizer(2, FromDIP(8), FromDIP(4));
    // The fields' column takes the extra width; the captions keep theirs.
    grid->AddGrowableCol(1);
    m_countryLabel = new wxStaticText(this, wxID_ANY, _("C&ountry:"));
    m_countryChoice = new wxChoice(this, wxID_ANY);
    grid->Add(m_countryLabel, kLabelFlags);
    grid->Add(m_countryChoice, kControlFlags);

    m_searchLabel = new wxStaticText(this, wxID_ANY, _("&Search:"));
    m_searchText = new wxTextCtrl(this, wxID_ANY);
    m_searchText->SetHint(_("Carrier name, in any country"));
    grid->Add(m_searchLabel, kLabelFlags);
    grid->Add(m_searchText, kControlFlags);

    m_providerLabel = new wxStaticText(this, wxID_ANY, _("Ca&rrier:"));
    m_providerList = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 170)));
    grid->Add(m_providerLabel, wxSizerFlags(kLabelFlags).Top());
    grid->Add(m_providerList, wxSizerFlags(kControlFlags).Proportion(1));
    // Extra height is shared 2 to 1 with the settings list's row: of 90 more pixels the carriers
    // get 60 and the settings 30.
    grid->AddGrowableRow(2, 2);

    m_offerLabel = new wxStaticText(this, wxID_ANY, m_road == ApnRoad::Mms ? _("&MMS settings:") : _("&APN settings:"));
    m_offerList = new wxListBox(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(420, 100)));
    grid->Add(m_offerLabel, wxSizerFlags(kLabelFlags).Top());
    grid->Add(m_offerList, wxSizerFlags(kControlFlags).Proportion(1));
    grid->AddGrowableRow(3, 1);

    // An empty cell under the captions, so that the details land in the fields' column.
    grid->Add(0, 0);
    // Without automatic resizing a new text leaves the control's size alone. The nine lines
    // reserved below are, for instance, three for the APN, three for the MMS road, two reasons and
    // the closing sentence.
    m_details = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    // Room for every line of the MMS road's settings and two reasons, so that the dialog keeps
    // its size as the choice changes.
    m_details->SetMinSize(wxSize(FromDIP(420), GetCharHeight() * 9));
    grid->Add(m_details, kControlFlags);
    top->Add(grid, wxSizerFlags(1).Expand().Border());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_cantFindButton = new wxButton(this, kCantFindCarrierId, _("I ca&n't find my carrier"));
    buttons->Add(m_cantFindButton, wxSizerFlags().Border(wxRIGHT));
    buttons->AddStretchSpacer();
    m_useButton = new wxButton(this, wxID_OK, _("&Use these settings"));
    // As the default button it also answers Enter typed in the search field.
    m_useButton->SetDefault();
    buttons->Add(m_useButton, wxSizerFlags().Border(wxRIGHT));
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
    top->Add(buttons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(top);
    SetEscapeId(wxID_CANCEL);

    m_countryChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        // A search would override the country just chosen, so it is cleared. ChangeValue sends no
        // text event, which spares a second run of FillProviders.
        m_searchText->ChangeValue(wxString());
        FillProviders();
    });
    m_searchText->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { FillProviders(); });
    m_searchText->Bind(wxEVT_KEY_DOWN, &CCarrierFinderDialog::OnSearchKey, this);
    m_providerList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { FillOffers(); });
    m_offerList->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { ShowOffer(); });
    // A double click, or Enter where the list takes it, uses what it chose.
    for (wxListBox* list : {m_providerList, m_offerList})
        list->Bind(wxEVT_LISTBOX_DCLICK, &CCarrierFinderDialog::OnUse, this);
    // The button and a double click share one handler; on the carrier list a double click takes
    // the settings FillOffers preselected for that carrier.
    m_useButton->Bind(wxEVT_BUTTON, &CCarrierFinderDialog::OnUse, this);
    m_cantFindButton->Bind(wxEVT_BUTTON, &CCarrierFinderDialog::OnCantFind, this);
}

// On a short screen the lists give up rows, the carriers' first, so that the whole dialog fits
// with every line of the chosen settings: shrunk by the window manager instead, it would cut
// those lines off at its bottom.
void CCarrierFinderDialog::FitScreen(wxWindow* parent)
{
    // A window that is on no display gives wxNOT_FOUND; the first display then stands in.
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0U : static_cast<unsigned>(display)).GetClientArea();
    // What the dialog's contents ask for (its size is already cut to the screen's), with room for
    // the window manager's title bar and frame.
    int excess = GetSizer()->GetMinSize().y + FromDIP(40) - area.height;
    if (excess <= 0)
        return;
    // Neither list is cut below about four lines of text, even if the dialog then stays too tall.
    const int fewestRows = GetCharHeight() * 4;
    // Each list gives what it can and passes the rest on. With an excess of 150, lists of 170 and
    // 100 and a floor of 64, the carriers shrink to 64 and give 106; the settings are asked for
    // the other 44, stop at 64 and give 36, which leaves 8 over.
    for (wxListBox* list : {m_providerList, m_offerList}) {
        const wxSize size = list->GetMinSize();
        const int height = std::max(fewestRows, size.y - excess);
        excess -= size.y - height;
        list->SetMinSize(wxSize(size.x, height));
    }
    // Fitting the sizer in BuildControls set a minimum for the taller lists. It is dropped here,
    // and SetSizeHints works out the size and a new minimum from the shortened ones.
    SetMinSize(wxDefaultSize);
    GetSizer()->SetSizeHints(this);
}

// Every country with a carrier, by its name in the user's language.
void CCarrierFinderDialog::FillCountries(const std::string& countryCode)
{
    // Sorted by search key, not by the name as shown; countries with equal keys fall into the
    // order of their codes.
    std::vector<std::pair<std::string, std::string>> named;  // (sort key, code)
    for (const std::string& code : m_database.countryCodes)
        named.emplace_back(SearchKey(CountryName(code, m_language)), code);
    std::sort(named.begin(), named.end());
    for (const auto& [key, code] : named) {
        // Code and name are added together, as FillProviders uses the selected row as an index
        // into the codes. The choice control must therefore not sort its rows itself.
        m_countryCodes.push_back(code);
        m_countryChoice->Append(Utf8(CountryName(code, m_language)));
    }
    // A code that is not in the list selects the first country.
    const auto found = std::find(m_countryCodes.begin(), m_countryCodes.end(), countryCode);
    m_countryChoice->SetSelection(found == m_countryCodes.end() ? 0 : static_cast<int>(found - m_countryCodes.begin()));
}

void CCarrierFinderDialog::NameForScreenReaders()
{
    NameFieldByCaption(m_countryChoice, m_countryLabel, _("Country"));
    NameFieldByCaption(m_searchText, m_searchLabel, _("Search for a carrier in every country"));
    NameFieldByCaption(m_providerList, m_providerLabel, _("Carrier"));
    NameFieldByCaption(m_offerList, m_offerLabel, m_road == ApnRoad::Mms ? _("MMS settings") : _("APN settings"));
    // The details have no caption beside them to take a name from, so they are given one directly.
    SetAccessibleName(m_details, _("The chosen settings"));
}

// The carriers of the chosen country, or with a search those of every country.
void CCarrierFinderDialog::FillProviders()
{
    const int country = m_countryChoice->GetSelection();
    const std::string code = country == wxNOT_FOUND ? std::string() : m_countryCodes[static_cast<std::size_t>(country)];
    const std::string search = m_searchText->GetValue().utf8_string();
    // Judged by the search key, not the raw text: input that leaves an empty key does not count as
    // a search. While searching, each line also names the country, since the carriers may come
    // from several.
    const bool searching = !SearchKey(search).empty();
    m_providers = FindProviders(m_database, code, search, m_road);

    wxArrayString lines;
    for (const Provider* provider : m_providers)
        lines.push_back(searching ? wxString::Format(_("%s (%s)"), Utf8(provider->name),
                                                     Utf8(CountryName(provider->countryCode, m_language)))
                                  : Utf8(provider->name));
    m_providerList->Set(lines);
    if (!m_providers.empty())
        m_providerList->SetSelection(0);
    // Called even when no carrier was found, so that the settings of the previous choice do not
    // stay on show.
    FillOffers();
}

void CCarrierFinderDialog::FillOffers()
{
    // Set has dropped the old selection, so an empty carrier list gives wxNOT_FOUND here and with
    // it no offers.
    const int chosen = m_providerList->GetSelection();
    m_offers = chosen == wxNOT_FOUND ? std::vector<ApnOffer>()
                                     : OffersFor(*m_providers[static_cast<std::size_t>(chosen)], m_road);
    wxArrayString lines;
    for (const ApnOffer& offer : m_offers)
        lines.push_back(OfferLine(offer));
    m_offerList->Set(lines);
    // The first the camera can use.
    const auto usable =
        std::find_if(m_offers.begin(), m_offers.end(), [](const ApnOffer& offer) { return offer.Usable(); });
    // If the first offer is refused and the second usable, the second is selected. If none is
    // usable the first is selected all the same, so that the details can say why.
    if (usable != m_offers.end())
        m_offerList->SetSelection(static_cast<int>(usable - m_offers.begin()));
    else if (!m_offers.empty())
        m_offerList->SetSelection(0);
    ShowOffer();
}

// Null when no row is selected. The pointer leads into m_offers and is void once FillOffers
// replaces that vector.
const ApnOffer* CCarrierFinderDialog::SelectedOffer() const
{
    const int chosen = m_offerList->GetSelection();
    return chosen == wxNOT_FOUND ? nullptr : &m_offers[static_cast<std::size_t>(chosen)];
}

wxString CCarrierFinderDialog::OfferLine(const ApnOffer& offer) const
{
    wxString line = Utf8(offer.apn.value);
    // The name is left out when it is empty or only repeats the APN.
    if (!offer.apn.name.empty() && offer.apn.name != offer.apn.value)
        // A text with a character outside ASCII is read as UTF-8, whatever the system's code page.
        line += wxString::Format(wxGetTranslation(Utf8(N_(" — %s"))), Utf8(offer.apn.name));
    if (offer.rank == OfferRank::Suggested)
        line += _(" (the wizard's suggestion)");
    else if (offer.rank == OfferRank::ImsOrTethering)
        line += _(" (for IMS or tethering: rarely what the camera needs)");
    // Added after a rank's remark, so one line can carry both.
    if (!offer.Usable())
        line += _(" (cannot be used)");
    return line;
}

wxString CCarrierFinderDialog::OfferDetails(const ApnOffer& offer) const
{
    // An empty value is spelt out, so the user can tell that the carrier sets none from a text
    // that failed to show.
    auto shown = [](const std::string& value) { return value.empty() ? _("(none)") : Utf8(value); };
    // The password in clear, as the APN page shows it.
    wxString text = wxString::Format(_("APN: %s\nUser name: %s\nPassword: %s"), Utf8(offer.apn.value),
                                     shown(offer.apn.userName), shown(offer.apn.password));
    if (m_road == ApnRoad::Mms)
        text += wxString::Format(_("\nMMSC: %s\nProxy address: %s\nProxy port: %s"), shown(offer.apn.mmsc),
                                 shown(offer.proxyAddress), shown(offer.proxyPort));
    // What the list's line says after the APN, whole here where the list is too narrow for it.
    if (offer.rank == OfferRank::Suggested)
        text += "\n" + _("the wizard's suggestion");
    else if (offer.rank == OfferRank::ImsOrTethering)
        text += "\n" + _("for IMS or tethering: rarely what the camera needs");
    // The reasons are listed whether or not the offer is usable; only the closing sentence depends
    // on that.
    for (const OfferRefusal& refusal : offer.refusals)
        text += "\n" + Utf8(RefusalText(refusal));
    if (!offer.Usable())
        text += "\n" + _("These settings cannot be used as they are: ask your carrier for others.");
    return text;
}

// The last link of the chain. With no offer selected it tells two cases apart: no carriers at all,
// which gets advice on the search, and a carrier without offers, which leaves the details blank.
void CCarrierFinderDialog::ShowOffer()
{
    const ApnOffer* offer = SelectedOffer();
    if (offer)
        m_details->SetLabelText(OfferDetails(*offer));
    else if (m_providers.empty())
        m_details->SetLabelText(_("No carrier has that name. Try fewer letters, or another spelling."));
    else
        m_details->SetLabelText(wxString());
    // Wrapping works on the label just set, so it comes after it. Before the first layout the
    // width may still be 0, and the minimum width is used instead.
    m_details->Wrap(m_details->GetSize().x > 0 ? m_details->GetSize().x : FromDIP(420));
    // An empty description clears the one an unusable offer left behind.
    SetAccessibleDescription(m_offerList,
                             offer && !offer->Usable() ? _("These settings cannot be used as they are.") : wxString());
    m_useButton->Enable(offer && offer->Usable());
}

// Typing stays in the search field while the arrows move through the carriers it found.
void CCarrierFinderDialog::OnSearchKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const int count = static_cast<int>(m_providerList->GetCount());
    // Other keys, and arrows with a modifier such as Shift, go on to the text field for their
    // usual editing.
    if ((key != WXK_DOWN && key != WXK_UP) || count == 0 || event.HasAnyModifiers()) {
        event.Skip();
        return;
    }
    const int now = m_providerList->GetSelection();
    // Held within the list: in row 4 of 5, counted from 0, Down gives min(5, 4) and stays. With
    // nothing selected, now is -1 and either arrow leads to row 0.
    const int next = key == WXK_DOWN ? std::min(now + 1, count - 1) : std::max(now - 1, 0);
    if (next != now) {
        m_providerList->SetSelection(next);
        FillOffers();
    }
}

void CCarrierFinderDialog::OnUse(wxCommandEvent&)
{
    const ApnOffer* offer = SelectedOffer();
    // Checked again here because a double click arrives even while the button is disabled.
    if (!offer || !offer->Usable())
        return;
    // A copy, so that Chosen() does not depend on the list of offers.
    m_chosen = *offer;
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

// Ends with an id of its own, by which the caller tells this from Cancel and shows its advice.
// m_chosen is left as it was.
void CCarrierFinderDialog::OnCantFind(wxCommandEvent&)
{
    SetReturnCode(kCantFindCarrierId);
    EndDialog(kCantFindCarrierId);
}
