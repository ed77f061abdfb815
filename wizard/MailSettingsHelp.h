#pragma once
// The SMTP page's help from the sender's address: fills server, port and security from the
// built-in provider table when the focus leaves the sender field (never over what the user
// typed), says so in one line, and shows the provider's rule for a camera with a link to its
// page, a warning icon where the camera cannot send through it at all. "Look up the server
// settings" asks the network for them, off the window's thread; Cancel stops it.

#include "mail/ProviderFill.h"
#include "mail/SettingsLookup.h"

// wxMSW's collapsible pane is the generic one under another name: it cannot be declared ahead.
#include <wx/collpane.h>
#include <wx/panel.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class wxBoxSizer;
class wxButton;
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
    // Ends a look-up still running: cancels it and waits for its thread, which stops at once.
    ~CMailSettingsHelp() override;

    // Shows the rule of the provider the answers name now (the page calls it when it shows).
    void ShowRule();

    // For the tests' eyes as much as the user's.
    wxStaticText* NoteText() const { return m_noteText; }
    wxStaticText* RuleText() const { return m_ruleText; }
    wxHyperlinkCtrl* HelpLink() const { return m_helpLink; }
    // Null until a provider the camera cannot send through was shown.
    wxStaticBitmap* WarningIcon() const { return m_warningIcon; }
    wxButton* LookupButton() const { return m_lookupButton; }
    wxButton* CancelLookupButton() const { return m_cancelLookupButton; }
    wxStaticText* LookupText() const { return m_lookupText; }
    // What each step of a look-up that found nothing came to, behind "Details".
    wxCollapsiblePane* LookupDetails() const { return m_lookupDetails; }
    wxStaticText* LookupDetailText() const { return m_lookupDetailText; }
    bool IsLookingUp() const { return m_worker.joinable(); }
    LookupOutcome LastLookupOutcome() const { return m_lastLookup; }

private:
    void OnSenderLeft(wxFocusEvent& event);
    void OnServerLeft(wxFocusEvent& event);
    void OnPageShown(wxShowEvent& event);
    void Fill();
    void OnLookUp(wxCommandEvent& event);
    void OnCancelLookup(wxCommandEvent& event);
    void OnLookupDone(const LookupResult& result);
    void ShowLookupText(const wxString& text);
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

    wxButton* m_lookupButton = nullptr;
    wxButton* m_cancelLookupButton = nullptr;
    wxStaticText* m_lookupText = nullptr;
    wxCollapsiblePane* m_lookupDetails = nullptr;
    wxStaticText* m_lookupDetailText = nullptr;
    LookupOutcome m_lastLookup = LookupOutcome::NothingFound;
    bool m_focusBack = false;  // the cancel button had the focus when it was pressed
    // Shared with the worker; the destructor joins it.
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::thread m_worker;
};
