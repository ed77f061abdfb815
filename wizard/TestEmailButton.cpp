// The test message's button row and result text. The network work runs on a thread of its
// own; its result comes back to the window through the toolkit's queue (CallAfter).
#include "wizard/TestEmailButton.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// N_ only marks the texts for translation; wxGetTranslation looks them up when they are shown.
const char* const kSendTestEmailLabel = N_("Send a &test email");
const char* const kSendingTestEmailLabel = N_("Sending a test email...");

namespace
{
const char* const kCancelLabel = N_("Cancel the test");
const char* const kSendingText =
    N_("Sending a test email with these settings. This takes a few seconds, never more than 20.");
const char* const kCancellingText = N_("Cancelling the test...");
}  // namespace

CTestEmailButton::CTestEmailButton(wxWindow* parent, const wxFont& font, int wrapWidth,
                                   std::function<TestEmailSettings()> answers)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
              "testEmail"),
      m_answers(std::move(answers)), m_wrapWidth(wrapWidth)
{
    m_container.DisableSelfFocus();  // Tab goes to the buttons, never to the row itself
    m_sendButton = new wxButton(this, wxID_ANY, wxGetTranslation(kSendTestEmailLabel), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "button");
    m_cancelButton = new wxButton(this, wxID_ANY, wxGetTranslation(kCancelLabel), wxDefaultPosition, wxDefaultSize,
                                  0, wxDefaultValidator, "button");
    // Shown only while a test runs: OnSend brings it up and OnDone hides it again.
    m_cancelButton->Hide();
    m_resultText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                                    "staticText");
    for (wxWindow* w : {static_cast<wxWindow*>(m_sendButton), static_cast<wxWindow*>(m_cancelButton),
                        static_cast<wxWindow*>(m_resultText)})
        w->SetFont(font);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_sendButton, wxSizerFlags().CentreVertical());
    buttons->Add(m_cancelButton, wxSizerFlags().CentreVertical().Border(wxLEFT));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(buttons);
    column->Add(m_resultText, wxSizerFlags().Border(wxTOP));
    SetSizer(column);

    m_sendButton->Bind(wxEVT_BUTTON, &CTestEmailButton::OnSend, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &CTestEmailButton::OnCancel, this);
}

CTestEmailButton::~CTestEmailButton()
{
    // The flag goes up before the join, so that the wait is for a cancelled test and not a full
    // one. The join is needed because the worker uses this object, and destroying a joinable
    // std::thread ends the program.
    if (m_cancel)
        m_cancel->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

void CTestEmailButton::ShowText(const wxString& text)
{
    // SetLabelText shows an ampersand in the result as it is, where SetLabel would take it for an
    // access key.
    m_resultText->SetLabelText(text);
    m_resultText->Wrap(m_wrapWidth);
    Layout();
    // Wrapping can change the row's height, so the parent has to place its children again too.
    GetParent()->Layout();
}

void CTestEmailButton::OnSend(wxCommandEvent&)
{
    // The thread stays joinable until OnDone joins it, even when its work is over. Assigning to a
    // joinable thread would end the program.
    if (m_worker.joinable())
        return;
    // Read here on the window's thread and copied into the worker, which never touches the
    // controls.
    const TestEmailSettings settings = m_answers();
    // A new flag for each test, as a cancelled one stays true.
    m_cancel = std::make_shared<std::atomic<bool>>(false);

    m_sendButton->SetLabel(wxGetTranslation(kSendingTestEmailLabel));
    m_sendButton->Disable();
    m_cancelButton->Enable();
    m_cancelButton->Show();
    m_cancelButton->SetFocus();
    ShowText(wxGetTranslation(kSendingText));

    // The worker holds its own share of the flag, so it does not read the member from its thread.
    auto cancel = m_cancel;
    m_worker = std::thread([this, settings, cancel] {
        const TestEmailResult result = SendTestEmail(settings, *cancel);
        CallAfter([this, result] { OnDone(result); });
    });
}

void CTestEmailButton::OnCancel(wxCommandEvent&)
{
    if (!m_cancel)
        return;
    // Only asks the worker to stop. The test counts as running until its result reaches OnDone,
    // which restores the buttons for cancelled and finished tests alike.
    m_cancel->store(true);
    m_cancelButton->Disable();
    ShowText(wxGetTranslation(kCancellingText));
}

void CTestEmailButton::OnDone(const TestEmailResult& result)
{
    // Posting the result is the worker's last step, so this wait is short. It also makes IsSending
    // false and lets OnSend start another test.
    if (m_worker.joinable())
        m_worker.join();
    m_lastOutcome = result.outcome;
    // Read before Hide, which can move the focus. It passes to the send button only if the user
    // had not gone elsewhere, and after Enable, since a disabled button cannot take it.
    const bool cancelHadFocus = FindFocus() == m_cancelButton;
    m_cancelButton->Hide();
    m_sendButton->SetLabel(wxGetTranslation(kSendTestEmailLabel));
    m_sendButton->Enable();
    if (cancelHadFocus)
        m_sendButton->SetFocus();
    ShowText(wxString::FromUTF8(result.text));
}
