#pragma once
// "Send a test email": sends one message with the e-mail answers as they stand, off the
// window's thread, and shows beside the button what came of it. Cancel stops only the test.

#include "mail/TestEmail.h"

#include <wx/collpane.h>  // a class of its own on some platforms, a name for the generic one on others
#include <wx/panel.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class wxButton;
class wxFont;
class wxStaticBitmap;
class wxStaticText;
class wxUpdateUIEvent;

extern const char* const kSendTestEmailLabel;
extern const char* const kSendingTestEmailLabel;

class CTestEmailButton : public wxPanel
{
public:
    // `answers` gives the settings as the record would hold them, read when the button is
    // pressed; `wrapWidth` is where the result text wraps.
    CTestEmailButton(wxWindow* parent, const wxFont& font, int wrapWidth, std::function<TestEmailSettings()> answers);
    // Ends a test still running: cancels it and waits for its thread, which stops at once.
    ~CTestEmailButton() override;

    bool IsSending() const { return m_worker.joinable(); }
    // Whether a result is shown: cleared again once an answer it used changes.
    bool HasResult() const { return m_hasResult; }

    // The controls, for the tests' eyes as much as the user's.
    wxButton* SendButton() const { return m_sendButton; }
    wxButton* CancelButton() const { return m_cancelButton; }
    wxStaticText* ResultText() const { return m_resultText; }
    // The result's icon, shown with a result: a check mark when sent, else an exclamation mark.
    wxStaticBitmap* ResultIcon() const { return m_resultIcon; }
    bool ShowsSuccess() const { return m_success; }
    // "Details": the server's and libcurl's own words, when a result has them.
    wxCollapsiblePane* Details() const { return m_details; }
    wxStaticText* DetailText() const { return m_detailText; }
    TestEmailOutcome LastOutcome() const { return m_lastOutcome; }

private:
    void OnSend(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnDone(const TestEmailResult& result);
    void ShowText(const wxString& text);
    // A result belongs to the settings it tested: once any of them changes, it goes.
    void OnUpdateUI(wxUpdateUIEvent& event);
    void ClearResult();

    std::function<TestEmailSettings()> m_answers;
    int m_wrapWidth;
    wxButton* m_sendButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxStaticText* m_resultText = nullptr;
    wxStaticBitmap* m_resultIcon = nullptr;
    wxCollapsiblePane* m_details = nullptr;
    wxStaticText* m_detailText = nullptr;
    bool m_success = false;
    TestEmailOutcome m_lastOutcome = TestEmailOutcome::Other;
    bool m_hasResult = false;
    TestEmailSettings m_tested;  // the settings the result shown is for

    // Shared with the worker, which may outlive nothing: the destructor joins it.
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::thread m_worker;
};
