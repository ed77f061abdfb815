#pragma once
// "Send a test email": sends one message with the e-mail answers as they stand, off the
// window's thread, and shows beside the button what came of it. Cancel stops only the test.

#include "mail/TestEmail.h"

#include <wx/panel.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class wxButton;
class wxFont;
class wxStaticText;

extern const char* const kSendTestEmailLabel;
extern const char* const kSendingTestEmailLabel;

class CTestEmailButton : public wxPanel
{
public:
    // `answers` gives the settings as the record would hold them, read when the button is
    // pressed; `wrapWidth` is where the result text wraps.
    CTestEmailButton(wxWindow* parent, const wxFont& font, int wrapWidth,
                     std::function<TestEmailSettings()> answers);
    // Ends a test still running: cancels it and waits for its thread, which stops at once.
    ~CTestEmailButton() override;

    bool IsSending() const { return m_worker.joinable(); }

    // The controls, for the tests' eyes as much as the user's.
    wxButton* SendButton() const { return m_sendButton; }
    wxButton* CancelButton() const { return m_cancelButton; }
    wxStaticText* ResultText() const { return m_resultText; }
    TestEmailOutcome LastOutcome() const { return m_lastOutcome; }

private:
    void OnSend(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnDone(const TestEmailResult& result);
    void ShowText(const wxString& text);

    std::function<TestEmailSettings()> m_answers;
    int m_wrapWidth;
    wxButton* m_sendButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxStaticText* m_resultText = nullptr;
    TestEmailOutcome m_lastOutcome = TestEmailOutcome::Other;

    // Shared with the worker, which may outlive nothing: the destructor joins it.
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::thread m_worker;
};
