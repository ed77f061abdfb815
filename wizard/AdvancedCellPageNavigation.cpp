// Page navigation and the refresh: which page follows which, what each page shows and
// enables, and the radio and store-button handlers.
#include "wizard/AdvancedCellPage.h"

#include "answers/PageRules.h"
#include "card/CardSession.h"
#include "catalogue/Catalogue.h"
#include "wizard/PageArea.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <functional>
#include <initializer_list>

namespace
{
const char* const kGooglePlayAddress = "https://play.google.com/store/apps/details?id=com.brantel.connect";
const char* const kAppStoreAddress = "https://apps.apple.com/app/brantel-connect";

void EnableAll(std::initializer_list<wxWindow*> windows, bool enable)
{
    for (wxWindow* w : windows)
        w->Enable(enable);
}

// GTK applies the fonts of a page's windows only once the page is on screen, so a page measured
// before was measured in the default font. Its title tells: measured in its own font, it is as
// wide as its text. Such a page's windows are measured again, its fields excepted: their
// heights come from the font, and GTK measures a field again from the room it was last given.
void MeasureAgainInItsFonts(wxWindow* page, wxStaticText* title)
{
    if (!page || !title)
        return;
    int width = 0;
    title->GetTextExtent(title->GetLabelText(), &width, nullptr);
    if (title->GetBestSize().x >= width)
        return;
    std::function<void(wxWindow*)> forget = [&forget](wxWindow* window) {
        for (wxWindow* child : window->GetChildren())
            forget(child);
        if (!dynamic_cast<wxTextCtrl*>(window))
            window->InvalidateBestSize();
    };
    forget(page);
}

}  // namespace

// ---- Page changes -----------------------------------------------------------------------

void CAdvancedCellPage::ShowPage(std::uint16_t page)
{
    BuildRemainingPages();
    m_page = page;
    wxUpdateUIEvent refresh;
    OnUpdateUI(refresh);
    SetSizerAndFit(m_mainSizer);
    // Each page opens at its top; the focus then brings its field into view if need be.
    m_pageArea->ScrollToTop();
    FocusOnArrival();
}

void CAdvancedCellPage::GoNext()
{
    BuildRemainingPages();
    const RouteAnswers answers{m_simIncludedRadio->GetValue(), m_countryRadios[0]->GetValue(),
                               m_suggestedYesRadio->GetValue(), m_smtpRadio->GetValue()};
    const NextStep step = nextPage(m_page, answers);
    ShowPage(step.validate ? pageAfterValidation(Validate()) : step.page);
}

void CAdvancedCellPage::GoBack()
{
    BuildRemainingPages();
    const RouteAnswers answers{m_simIncludedRadio->GetValue(), m_countryRadios[0]->GetValue(),
                               m_suggestedYesRadio->GetValue(), m_smtpRadio->GetValue()};
    ShowPage(previousPage(m_page, answers));
}

// ---- The refresh ------------------------------------------------------------------------

bool CAdvancedCellPage::IsEditableRun() const
{
    return !m_session.IsReadOnly();
}

// Every step sets a state from the current answers, so running it again changes nothing.
// The toolkit runs it for every shown child at every idle cycle; only the layout is
// expensive, so it runs only when a window was shown, hidden or relabelled or the space the
// shown page needs has changed.
void CAdvancedCellPage::OnUpdateUI(wxUpdateUIEvent&)
{
    bool layoutChanged = false;
    auto show = [&layoutChanged](wxWindow* w, bool shown) { layoutChanged |= w->Show(shown); };

    // Buttons and pictures by page
    const PageButtons& buttons = buttonsForPage(m_page);
    show(m_cancelButton, true);
    show(m_backButton, buttons.backShown);
    show(m_nextButton, buttons.nextShown);
    m_nextButton->Enable(buttons.nextEnabled);
    show(m_okButton, buttons.okShown);
    const wxString cancelLabel = CancelButtonLabel(wxGetTranslation(buttons.cancelLabel));
    if (m_cancelButton->GetLabel() != cancelLabel) {
        m_cancelButton->SetLabel(cancelLabel);
        layoutChanged = true;
    }
    const bool appPicture = showsConnectAppPicture(m_page);
    show(m_cameraPicture, !appPicture);
    if (m_connectPicture)
        show(m_connectPicture, appPicture);
    for (int n = 0; n < kWizardPageSlots; ++n)
        if (m_pages[n])
            show(m_pages[n], n == m_page);

    // Until the other pages are built, the welcome page is the only one shown.
    if (m_hasAllPages)
        layoutChanged |= RefreshPages();

    if (m_page < kWizardPageSlots)
        MeasureAgainInItsFonts(m_pages[m_page], m_titles[m_page]);
    if (layoutChanged || m_pageRowSizer->GetMinSize() != m_laidOutRowSize)
        FitToShownPage();
}

// What each page shows and enables; true when a window was shown or hidden. A read-only run
// disables only the answers: titles, explanations and captions keep the look that reads.
bool CAdvancedCellPage::RefreshPages()
{
    const bool e = IsEditableRun();
    bool layoutChanged = false;
    auto show = [&layoutChanged](wxWindow* w, bool shown) { layoutChanged |= w->Show(shown); };
    const bool mmsShown = showsMmsGroup(m_page, m_smtpRadio->GetValue(), m_mmsRadio->GetValue());

    // SimSourcePage and CountryPage; the chosen country picks the carriers offered
    EnableAll({m_simFromCarrierRadio, m_simIncludedRadio}, e);
    std::uint16_t countryId = 0;
    for (int i = 0; i < kCountryCount; ++i) {
        m_countryRadios[i]->Enable(e);
        if (countryId == 0 && m_countryRadios[i]->GetValue())
            countryId = static_cast<std::uint16_t>(i + 1);
    }

    // CarrierPage
    for (int j = 0; j < kCarrierCount; ++j) {
        m_carrierRadios[j]->Enable(e);
        show(m_carrierRadios[j], isPresetShownForCountry(j, countryId));
    }

    // ApnSettingsPage explanation and SuggestedSettingsPage
    show(m_apnIntroText, !m_suggestedYesRadio->GetValue());
    EnableAll({m_suggestedYesRadio, m_suggestedNoRadio}, e);

    // DeliveryPage; the MMS radio is never shown
    EnableAll({m_smtpRadio, m_mmsRadio}, e);
    show(m_mmsRadio, false);

    // Every answer's field; the APN itself only while its page is shown. The "MMS Settings"
    // group stands for page 10: the box and the panel of its rows show with it, and the rows
    // themselves stay shown in the panel, so that the panel keeps its place in GTK's Tab order.
    show(m_mmsGroup, mmsShown);
    show(m_mmsFields, mmsShown);
    for (const AnswerRow& row : kAnswers) {
        wxWindow* field = FieldOf(row.id);
        if (!field)
            continue;
        field->Enable(e && (row.id != Answer::Apn || m_page == ApnSettingsPage));
    }

    // The port's example is the usual port of the security type chosen.
    ShowPortExample();

    // SavePage
    m_ejectCheck->Enable(e);
    return layoutChanged;
}

// Lays the page now shown out in the page area. The window keeps the size of the largest
// page, so the buttons stay where they are from page to page; only a page that has grown
// past it (a longer error report) makes the window grow, about its centre.
void CAdvancedCellPage::FitToShownPage()
{
    m_laidOutRowSize = m_pageRowSizer->GetMinSize();
    const bool rowGrew = m_pageRowSize.x < m_laidOutRowSize.x || m_pageRowSize.y < m_laidOutRowSize.y;
    if (rowGrew) {
        // A little room to spare, so that a page measured a pixel larger on a later visit
        // does not move the window again.
        m_pageRowSize.IncTo(m_laidOutRowSize + FromDIP(wxSize(8, 8)));
    }
    const wxSize needed = m_mainSizer->GetMinSize();
    const wxSize client = GetClientSize();
    if (rowGrew || needed.x > client.x || needed.y > client.y)
        SizeWindow();
    FitRowToArea();
    // The whole panel, not just its sizer: the sizer has its size only from a size event,
    // and Windows sends none when the window keeps the size it was made with. The page
    // shown too, whose lines may have changed while its size stayed the same.
    Layout();  // the button row, for the buttons shown
    m_pageArea->FitCanvas();
    if (m_page < kWizardPageSlots && m_pages[m_page])
        m_pages[m_page]->Layout();
}

// ---- Radio handlers ---------------------------------------------------------------------

// A new country starts the carrier page at "Other", as if the user had clicked it.
void CAdvancedCellPage::OnCountryRadio(wxCommandEvent&)
{
    m_carrierRadios[0]->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, 0);
    click.SetEventObject(m_carrierRadios[0]);
    m_carrierRadios[0]->GetEventHandler()->ProcessEvent(click);
}

// Pre-fills the carrier settings from the chosen catalogue row; a hidden or disabled radio
// (another country's carrier, or a read-only run) copies nothing.
void CAdvancedCellPage::OnCarrierRadio(wxCommandEvent&)
{
    for (int j = 0; j < kCarrierCount; ++j) {
        wxRadioButton* radio = m_carrierRadios[j];
        if (!radio->IsShown() || !radio->IsEnabled() || !radio->GetValue())
            continue;
        const CarrierPreset& row = presetAt(j);
        TextFieldOf(Answer::Apn)->SetValue(wxString::FromUTF8(row.apn));
        TextFieldOf(Answer::ApnUser)->SetValue(wxString::FromUTF8(row.userName));
        TextFieldOf(Answer::ApnPassword)->SetValue(wxString::FromUTF8(row.password));
        ShowPresetSummary(j);
        if (m_carrierRadios[0]->GetValue())
            m_suggestedNoRadio->SetValue(true);
        else
            m_suggestedYesRadio->SetValue(true);
        wxUpdateUIEvent refresh;
        OnUpdateUI(refresh);
    }
}

// ---- Store buttons ----------------------------------------------------------------------

// A browser that cannot start is not reported: the toolkit's complaint is kept quiet and
// the wizard stays as it is.
void CAdvancedCellPage::OnGooglePlayButton(wxCommandEvent&)
{
    wxBusyCursor busy;
    wxLogNull quiet;
    wxLaunchDefaultBrowser(kGooglePlayAddress);
}

void CAdvancedCellPage::OnAppStoreButton(wxCommandEvent&)
{
    wxBusyCursor busy;
    wxLogNull quiet;
    wxLaunchDefaultBrowser(kAppStoreAddress);
}
