#pragma once
// The SMTP page's help from the sender's address: fills server, port and security from the
// built-in provider table when the focus leaves the sender field (never over what the user
// typed), says so in one line, and shows the provider's rule for a camera with a link to its
// page, a warning icon where the camera cannot send through it at all.

#include "mail/ProviderFill.h"

#include <wx/panel.h>

#include <string>

class wxBoxSizer;
class wxChoice;
class wxFocusEvent;
class wxFont;
class wxHyperlinkCtrl;
class wxShowEvent;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;

// The fields the help reads and fills.
struct SmtpPageFields
{
    wxTextCtrl* server = nullptr;
    wxTextCtrl* port = nullptr;
    wxChoice* security = nullptr;
    wxTextCtrl* sender = nullptr;
    wxTextCtrl* user = nullptr;
};

class CMailSettingsHelp : public wxPanel
{
public:
    // `filledPort` is the port the wizard last filled in, shared with the security choice's
    // own port rule, so that either rule counts the other's port as the wizard's.
    CMailSettingsHelp(wxWindow* page, const wxFont& font, int wrapWidth, const SmtpPageFields& fields,
                      std::string& filledPort);

    // Shows the rule of the provider the answers name now (the page calls it when it shows).
    void ShowRule();

    // For the tests' eyes as much as the user's.
    wxStaticText* NoteText() const { return m_noteText; }
    wxStaticText* RuleText() const { return m_ruleText; }
    wxHyperlinkCtrl* HelpLink() const { return m_helpLink; }
    // Null until a provider the camera cannot send through was shown.
    wxStaticBitmap* WarningIcon() const { return m_warningIcon; }

private:
    void OnSenderLeft(wxFocusEvent& event);
    void OnServerLeft(wxFocusEvent& event);
    void OnPageShown(wxShowEvent& event);
    void Fill();
    void ShowRuleOf(const MailProvider* provider);
    SmtpFieldTexts FieldTexts() const;
    void Relayout();

    SmtpPageFields m_fields;
    std::string& m_filledPort;
    SmtpFieldTexts m_filled;  // what this help last put in the fields (its port: m_filledPort)
    int m_wrapWidth;
    wxStaticText* m_noteText = nullptr;
    wxStaticBitmap* m_warningIcon = nullptr;
    wxStaticText* m_ruleText = nullptr;
    wxHyperlinkCtrl* m_helpLink = nullptr;
    wxBoxSizer* m_ruleRow = nullptr;
};
