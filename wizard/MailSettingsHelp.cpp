// The provider's settings and rule at the SMTP page. The table is read when first needed:
// when the sender field is left, or the page first shows with a sender or server in it.
#include "wizard/MailSettingsHelp.h"

#include "catalogue/Catalogue.h"

#include <wx/bmpbndl.h>
#include <wx/brush.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/graphics.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace
{
constexpr int kIconSize = 16;

// The warning icon, `px` pixels square: an amber triangle with a dark exclamation mark, drawn
// rather than taken from the system, whose warning icon is a plain page on some desktops
// (wine's among them) and would load the icon theme.
wxBitmap DrawWarningIcon(int px)
{
    wxImage image(px, px);
    image.InitAlpha();
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(px) * static_cast<size_t>(px));
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        const double u = px / 16.0;
        wxGraphicsPath triangle = gc->CreatePath();
        triangle.MoveToPoint(8 * u, 1 * u);
        triangle.AddLineToPoint(15.5 * u, 14.5 * u);
        triangle.AddLineToPoint(0.5 * u, 14.5 * u);
        triangle.CloseSubpath();
        gc->SetPen(wxPen(wxColour(0x8a, 0x5a, 0x00), std::max(1, px / 16)));
        gc->SetBrush(wxBrush(wxColour(0xf5, 0xb8, 0x00)));
        gc->DrawPath(triangle);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxColour(0x20, 0x20, 0x20)));
        gc->DrawRectangle(7.1 * u, 5 * u, 1.8 * u, 5 * u);
        gc->DrawRectangle(7.1 * u, 11.3 * u, 1.8 * u, 1.8 * u);
    }  // the image holds the drawing once its context is gone
    return wxBitmap(image);
}

wxBitmapBundle DrawnWarningIcon()
{
    wxVector<wxBitmap> sizes;
    for (const int px : {kIconSize, kIconSize * 3 / 2, kIconSize * 2})
        sizes.push_back(DrawWarningIcon(px));
    return wxBitmapBundle::FromBitmaps(sizes);
}

const char* const kLookUpLabel = N_("Look &up the server settings");
const char* const kLookingUpLabel = N_("Looking up the server settings...");
const char* const kCancelLookupLabel = N_("Cancel the look-up");
const char* const kLookingUpText =
    N_("Asking the sender's mail provider and Thunderbird's public list for the settings. This takes "
       "a few seconds, never more than 15.");
const char* const kCancellingText = N_("Cancelling the look-up...");
}  // namespace

CMailSettingsHelp::CMailSettingsHelp(wxWindow* page, const wxFont& font, int wrapWidth, const SmtpPageFields& fields,
                                     std::string& filledPort)
    : wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "mailSettingsHelp"),
      m_fields(fields),
      m_filledPort(filledPort),
      m_wrapWidth(wrapWidth)
{
    m_container.DisableSelfFocus();  // Tab goes to the link, never to the panel itself
    m_lookupButton = new wxButton(this, wxID_ANY, wxGetTranslation(kLookUpLabel), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    m_cancelLookupButton = new wxButton(this, wxID_ANY, wxGetTranslation(kCancelLookupLabel), wxDefaultPosition,
                                        wxDefaultSize, 0, wxDefaultValidator, "button");
    m_cancelLookupButton->Hide();
    m_lookupText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_lookupText->Hide();
    m_lookupDetails = new wxCollapsiblePane(this, wxID_ANY, _("Details"), wxDefaultPosition, wxDefaultSize,
                                            wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    m_lookupDetailText = new wxStaticText(m_lookupDetails->GetPane(), wxID_ANY, wxString());
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    paneSizer->Add(m_lookupDetailText, wxSizerFlags().Border(wxLEFT));
    m_lookupDetails->GetPane()->SetSizer(paneSizer);
    m_lookupDetails->Hide();
    // Made in the order they stand, which is the order Tab and screen readers take them in.
    m_noteText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_ruleText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_helpLink = new wxHyperlinkCtrl(this, wxID_ANY, " ", "https://invalid.invalid/", wxDefaultPosition, wxDefaultSize,
                                     wxHL_DEFAULT_STYLE, "hyperlink");
    m_lookupDetails->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) { Relayout(); });
    for (wxWindow* w : {static_cast<wxWindow*>(m_noteText), static_cast<wxWindow*>(m_ruleText),
                        static_cast<wxWindow*>(m_helpLink), static_cast<wxWindow*>(m_lookupButton),
                        static_cast<wxWindow*>(m_cancelLookupButton), static_cast<wxWindow*>(m_lookupText)})
        w->SetFont(font);
    m_noteText->Hide();
    m_ruleText->Hide();
    m_helpLink->Hide();

    auto* ruleColumn = new wxBoxSizer(wxVERTICAL);
    ruleColumn->Add(m_ruleText);
    ruleColumn->Add(m_helpLink, wxSizerFlags().Border(wxTOP, FromDIP(2)));
    m_ruleRow = new wxBoxSizer(wxHORIZONTAL);
    m_ruleRow->Add(ruleColumn, wxSizerFlags(1));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_lookupButton, wxSizerFlags().CentreVertical());
    buttons->Add(m_cancelLookupButton, wxSizerFlags().CentreVertical().Border(wxLEFT));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(buttons, wxSizerFlags().Border(wxBOTTOM));
    column->Add(m_lookupText, wxSizerFlags().Border(wxBOTTOM));
    column->Add(m_lookupDetails, wxSizerFlags().Expand().Border(wxBOTTOM));
    column->Add(m_noteText, wxSizerFlags().Border(wxBOTTOM));
    column->Add(m_ruleRow);
    SetSizer(column);

    m_lookupButton->Bind(wxEVT_BUTTON, &CMailSettingsHelp::OnLookUp, this);
    m_cancelLookupButton->Bind(wxEVT_BUTTON, &CMailSettingsHelp::OnCancelLookup, this);
    // A read-only run changes no answer: the look-up, which fills them, is off there.
    m_lookupButton->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
        event.Enable(m_fields.server->IsEnabled() && !m_worker.joinable());
    });

    m_fields.sender->Bind(wxEVT_KILL_FOCUS, &CMailSettingsHelp::OnSenderLeft, this);
    m_fields.server->Bind(wxEVT_KILL_FOCUS, &CMailSettingsHelp::OnServerLeft, this);
    page->Bind(wxEVT_SHOW, &CMailSettingsHelp::OnPageShown, this);
}

CMailSettingsHelp::~CMailSettingsHelp()
{
    if (m_cancel)
        m_cancel->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

SmtpFieldTexts CMailSettingsHelp::FieldTexts() const
{
    SmtpFieldTexts t;
    t.server = m_fields.server->GetValue().utf8_string();
    t.port = m_fields.port->GetValue().utf8_string();
    t.security = SmtpSecurityChoice.valueAtSelection(m_fields.security->GetSelection());
    t.user = m_fields.user->GetValue().utf8_string();
    return t;
}

void CMailSettingsHelp::OnSenderLeft(wxFocusEvent& event)
{
    event.Skip();
    // After the toolkit's own handling of the focus change.
    CallAfter([this] { Fill(); });
}

void CMailSettingsHelp::OnServerLeft(wxFocusEvent& event)
{
    event.Skip();
    CallAfter([this] {
        if (m_noteText->IsShown() && m_fields.server->GetValue().utf8_string() != m_filled.server)
            m_noteText->Hide();
        ShowRule();
    });
}

void CMailSettingsHelp::OnPageShown(wxShowEvent& event)
{
    event.Skip();
    if (event.IsShown())
        ShowRule();
}

void CMailSettingsHelp::ShowRule()
{
    const std::string sender = m_fields.sender->GetValue().utf8_string();
    const std::string server = m_fields.server->GetValue().utf8_string();
    // Nothing to look up: the table stays unread.
    if (sender.find('@') == std::string::npos && server.find_first_not_of(" \t") == std::string::npos) {
        ShowRuleOf(nullptr);
        return;
    }
    ShowRuleOf(ProviderForAnswers(sender, server));
}

void CMailSettingsHelp::Fill()
{
    if (!m_fields.sender->IsEnabled())
        return;  // a read-only run changes no answer
    const std::string sender = m_fields.sender->GetValue().utf8_string();
    if (sender.find('@') == std::string::npos) {
        ShowRule();
        return;
    }
    SmtpFieldTexts filled = m_filled;
    filled.port = m_filledPort;
    const ProviderFill fill = ProviderFillForSender(sender, FieldTexts(), filled);
    if (fill.server) {
        m_fields.server->SetValue(wxString::FromUTF8(*fill.server));
        m_filled.server = *fill.server;
    }
    if (fill.port) {
        m_fields.port->SetValue(wxString::FromUTF8(*fill.port));
        m_filledPort = *fill.port;
    }
    if (fill.security)
        m_fields.security->SetSelection(SmtpSecurityChoice.indexOfValue(*fill.security));
    if (fill.user) {
        m_fields.user->SetValue(wxString::FromUTF8(*fill.user));
        m_filled.user = *fill.user;
    }
    m_noteText->SetLabelText(wxString::FromUTF8(fill.note));
    m_noteText->Show(!fill.note.empty());
    ShowRuleOf(fill.provider);
}

void CMailSettingsHelp::ShowRuleOf(const MailProvider* provider)
{
    const std::string rule = provider ? ProviderRuleText(*provider) : std::string();
    const bool cannot = provider && CameraCannotSend(provider->rule);
    // Made only for a provider that needs it.
    if (cannot && !m_warningIcon) {
        m_warningIcon =
            new wxStaticBitmap(this, wxID_ANY, DrawnWarningIcon(), wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
        m_ruleRow->Insert(0, m_warningIcon, wxSizerFlags().Top().Border(wxRIGHT));
    }
    if (m_warningIcon)
        m_warningIcon->Show(cannot && !rule.empty());
    m_ruleText->SetLabelText(wxString::FromUTF8(rule));
    m_ruleText->Show(!rule.empty());
    const std::string label = provider && !rule.empty() ? ProviderHelpLabel(*provider) : std::string();
    if (!label.empty()) {
        m_helpLink->SetLabel(wxString::FromUTF8(label));
        m_helpLink->SetURL(wxString::FromUTF8(ProviderHelpLink(*provider)));
    }
    m_helpLink->Show(!label.empty());
    Relayout();
}

void CMailSettingsHelp::Relayout()
{
    const int iconRoom =
        m_warningIcon && m_warningIcon->IsShown() ? m_warningIcon->GetBestSize().GetWidth() + FromDIP(5) : 0;
    m_noteText->Wrap(m_wrapWidth);
    m_lookupText->Wrap(m_wrapWidth);
    m_ruleText->Wrap(m_wrapWidth - iconRoom);
    InvalidateBestSize();
    Layout();
    GetParent()->Layout();
}

void CMailSettingsHelp::ShowLookupText(const wxString& text)
{
    m_lookupText->SetLabelText(text);
    m_lookupText->Show(!text.empty());
    Relayout();
}

void CMailSettingsHelp::OnLookUp(wxCommandEvent&)
{
    if (m_worker.joinable())
        return;
    const std::string sender = m_fields.sender->GetValue().utf8_string();
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_lookupButton->SetLabel(wxGetTranslation(kLookingUpLabel));
    m_lookupButton->Disable();
    m_cancelLookupButton->Enable();
    m_cancelLookupButton->Show();
    m_cancelLookupButton->SetFocus();
    m_lookupDetails->Collapse();
    m_lookupDetails->Hide();
    ShowLookupText(wxGetTranslation(kLookingUpText));

    auto cancel = m_cancel;
    m_worker = std::thread([this, sender, cancel] {
        const LookupResult result = LookUpMailSettings(sender, *cancel);
        CallAfter([this, result] { OnLookupDone(result); });
    });
}

void CMailSettingsHelp::OnCancelLookup(wxCommandEvent&)
{
    if (!m_cancel)
        return;
    m_cancel->store(true);
    // Disabled, the button loses the focus: it goes back to the look-up's when it ends.
    m_focusBack = FindFocus() == m_cancelLookupButton;
    m_cancelLookupButton->Disable();
    ShowLookupText(wxGetTranslation(kCancellingText));
}

void CMailSettingsHelp::OnLookupDone(const LookupResult& result)
{
    if (m_worker.joinable())
        m_worker.join();
    m_lastLookup = result.outcome;
    const bool cancelHadFocus = FindFocus() == m_cancelLookupButton || m_focusBack;
    m_focusBack = false;
    m_cancelLookupButton->Hide();
    m_lookupButton->SetLabel(wxGetTranslation(kLookUpLabel));
    m_lookupButton->Enable();
    if (cancelHadFocus)
        m_lookupButton->SetFocus();
    // Asked for by the user: what was found goes into the fields, and counts as the
    // wizard's own fill from then on.
    if (!result.server.empty() && m_fields.server->IsEnabled()) {
        m_fields.server->SetValue(wxString::FromUTF8(result.server));
        m_filled.server = result.server;
        const std::string port = std::to_string(result.port);
        m_fields.port->SetValue(wxString::FromUTF8(port));
        m_filledPort = port;
        m_fields.security->SetSelection(SmtpSecurityChoice.indexOfValue(result.security));
        const std::string sender = m_fields.sender->GetValue().utf8_string();
        const size_t at = sender.rfind('@');
        const std::string user = result.userName == UserNameForm::LocalPart && at != std::string::npos
                                     ? sender.substr(0, at)
                                     : std::string();
        const std::string typedUser = m_fields.user->GetValue().utf8_string();
        if (typedUser.empty() || typedUser == m_filled.user) {
            m_fields.user->SetValue(wxString::FromUTF8(user));
            m_filled.user = user;
        }
        m_noteText->Hide();
    }
    // Why nothing was found, step by step, for whoever asks the provider or a helper.
    const bool why = !result.tried.empty() &&
                     (result.outcome == LookupOutcome::NothingFound || result.outcome == LookupOutcome::TimedOut);
    wxString tried;
    for (const std::string& t : result.tried)
        tried += (tried.empty() ? "" : "\n") + wxString::FromUTF8(t);
    m_lookupDetailText->SetLabelText(tried);
    m_lookupDetailText->Wrap(m_wrapWidth);
    m_lookupDetails->Show(why);
    ShowLookupText(wxString::FromUTF8(result.text));
    if (result.provider)
        ShowRuleOf(result.provider);
    else
        ShowRule();
}
