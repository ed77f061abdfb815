// The provider's settings and rule at the SMTP page. The table is read when first needed:
// when the sender field is left, or the page first shows with a sender or server in it.
#include "wizard/MailSettingsHelp.h"

#include "catalogue/Catalogue.h"

#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CMailSettingsHelp::CMailSettingsHelp(wxWindow* page, const wxFont& font, int wrapWidth,
                                     const SmtpPageFields& fields, std::string& filledPort)
    : wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
              "mailSettingsHelp"),
      m_fields(fields), m_filledPort(filledPort), m_wrapWidth(wrapWidth)
{
    m_container.DisableSelfFocus();  // Tab goes to the link, never to the panel itself
    m_noteText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                  "staticText");
    m_ruleText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                  "staticText");
    m_helpLink = new wxHyperlinkCtrl(this, wxID_ANY, " ", "https://invalid.invalid/", wxDefaultPosition,
                                     wxDefaultSize, wxHL_DEFAULT_STYLE, "hyperlink");
    for (wxWindow* w : {static_cast<wxWindow*>(m_noteText), static_cast<wxWindow*>(m_ruleText),
                        static_cast<wxWindow*>(m_helpLink)})
        w->SetFont(font);
    m_noteText->Hide();
    m_ruleText->Hide();
    m_helpLink->Hide();

    auto* ruleColumn = new wxBoxSizer(wxVERTICAL);
    ruleColumn->Add(m_ruleText);
    ruleColumn->Add(m_helpLink, wxSizerFlags().Border(wxTOP, FromDIP(2)));
    m_ruleRow = new wxBoxSizer(wxHORIZONTAL);
    m_ruleRow->Add(ruleColumn, wxSizerFlags(1));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_noteText, wxSizerFlags().Border(wxBOTTOM));
    column->Add(m_ruleRow);
    SetSizer(column);

    m_fields.sender->Bind(wxEVT_KILL_FOCUS, &CMailSettingsHelp::OnSenderLeft, this);
    m_fields.server->Bind(wxEVT_KILL_FOCUS, &CMailSettingsHelp::OnServerLeft, this);
    page->Bind(wxEVT_SHOW, &CMailSettingsHelp::OnPageShown, this);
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
    // The icon theme is loaded only for a provider that needs the icon.
    if (cannot && !m_warningIcon) {
        const wxSize iconSize = wxArtProvider::GetSizeHint(wxART_MESSAGE_BOX);
        m_warningIcon = new wxStaticBitmap(
            this, wxID_ANY, wxArtProvider::GetBitmapBundle(wxART_WARNING, wxART_MESSAGE_BOX, iconSize / 2),
            wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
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
    const int iconRoom = m_warningIcon && m_warningIcon->IsShown()
                             ? m_warningIcon->GetBestSize().GetWidth() + FromDIP(5)
                             : 0;
    m_noteText->Wrap(m_wrapWidth);
    m_ruleText->Wrap(m_wrapWidth - iconRoom);
    InvalidateBestSize();
    Layout();
    GetParent()->Layout();
}
