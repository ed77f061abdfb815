// Getting through the wizard by keyboard: access keys on the buttons and field captions, Next
// as the default button, decorations that take no focus, arrow keys that choose in a radio
// group, and where the focus goes when a page is shown.
#include "wizard/AdvancedCellPage.h"

#include "wizard/KeyboardSupport.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Back, Next, OK, and the two labels of Cancel. The toolkit has "&Back" and "&OK" among its
// own words, and on GTK a button whose label is its id's own word becomes the theme's stock
// button with the theme's word ("Valider" for OK in French, where the save page says OK):
// the wizard's words are its own, in a context of their own.
const char* const kButtonContext = "wizard button";
const char* const kBackLabel = wxTRANSLATE_IN_CONTEXT("wizard button", "&Back");
const char* const kNextLabel = wxTRANSLATE_IN_CONTEXT("wizard button", "&Next");
const char* const kOkLabel = wxTRANSLATE_IN_CONTEXT("wizard button", "&OK");

wxString ButtonWord(const char* label)
{
    return wxGetTranslation(label, wxString(), kButtonContext);
}

// Puts an access-key marker before the first `key` in `text`. A translated caption that
// already has its marker keeps it: the translator picks a letter the page has free.
wxString WithAccessKey(const wxString& text, char key)
{
    if (text.find('&') != wxString::npos)
        return text;
    const size_t at = text.find(key);
    if (at == wxString::npos)
        return text;
    wxString marked = text;
    marked.insert(at, "&");
    return marked;
}

// The checked radio button of the group `radio` belongs to, if it may take the focus.
wxRadioButton* CheckedInGroup(wxRadioButton* radio)
{
    for (wxRadioButton* r = radio->GetFirstInGroup(); r; r = r->GetNextInGroup())
        if (r->GetValue() && r->IsShown() && r->IsEnabled())
            return r;
    return radio;
}

// The first control of `container` (in creation order, which is the Tab order) that the
// user can act on; a radio group stands for its checked button.
wxWindow* FirstActionable(wxWindow* container)
{
    for (wxWindow* child : container->GetChildren()) {
        if (!child->IsShown())
            continue;
        // Settings shown for copying are no answer: Tab reaches them.
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && !text->IsEditable())
            continue;
        // A button on a page (the test email's) is an action, not an answer: Tab reaches it.
        if (child->IsEnabled() && child->AcceptsFocusFromKeyboard() && !dynamic_cast<wxPanel*>(child) &&
            !dynamic_cast<wxButton*>(child)) {
            if (auto* radio = dynamic_cast<wxRadioButton*>(child))
                return CheckedInGroup(radio);
            return child;
        }
        if (wxWindow* inner = FirstActionable(child))
            return inner;
    }
    return nullptr;
}
}  // namespace

wxString CAdvancedCellPage::CancelButtonLabel(const wxString& plainLabel)
{
    return "&" + plainLabel;
}

// The buttons' access keys, and Next as the default button, from the first page on.
void CAdvancedCellPage::SetUpButtonKeys()
{
    m_backButton->SetLabel(ButtonWord(kBackLabel));
    m_nextButton->SetLabel(ButtonWord(kNextLabel));
    m_okButton->SetLabel(ButtonWord(kOkLabel));
    m_cancelButton->SetLabel(CancelButtonLabel(m_cancelButton->GetLabel()));
    m_nextButton->SetDefault();
}

// The captions' access keys and the radio groups' arrow keys, once every page is built.
void CAdvancedCellPage::SetUpPageKeys()
{
    // Each caption's access key, from its answer's row
    for (const AnswerRow& row : kAnswers)
        if (wxStaticText* caption = CaptionOf(row.id); caption && row.accessKey)
            caption->SetLabel(WithAccessKey(caption->GetLabel(), row.accessKey));

    for (wxRadioButton* radio :
         {m_simFromCarrierRadio, m_simIncludedRadio, m_suggestedYesRadio, m_suggestedNoRadio, m_smtpRadio, m_mmsRadio})
        LetArrowKeysChoose(radio);
    for (wxRadioButton* radio : m_countryRadios)
        LetArrowKeysChoose(radio);
    for (wxRadioButton* radio : m_carrierRadios)
        LetArrowKeysChoose(radio);
}

// On the welcome, save and app pages (and any page without an answer to give, or in a
// read-only run) the focus goes to Next, else OK, else Back; on the other pages to the
// first field or the checked radio button, so that typing goes where the user looks. On the
// errors page it goes to the first line's "Go to".
void CAdvancedCellPage::FocusOnArrival()
{
    if (m_page == ErrorsPage && FocusFirstErrorLine())
        return;
    wxWindow* container = m_page == OtherDeliveryPage ? static_cast<wxWindow*>(m_mmsFields) : m_pages[m_page];
    const bool buttonsOnly = m_page == WelcomePage || m_page == SavePage || m_page == ConnectAppPage || !container;
    // As Tab would: a field's text is selected, so that typing replaces it (GTK selects it
    // on any focus, Windows only on the keyboard's).
    if (!buttonsOnly)
        if (wxWindow* first = FirstActionable(container)) {
            first->SetFocusFromKbd();
            return;
        }

    auto usable = [](wxWindow* w) { return w->IsShown() && w->IsEnabled(); };
    if (usable(m_nextButton))
        m_nextButton->SetFocus();
    else if (usable(m_okButton))
        m_okButton->SetFocus();
    else
        m_backButton->SetFocus();
}
