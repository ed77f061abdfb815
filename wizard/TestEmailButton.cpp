// The test message's button row and result text. The network work runs on a thread of its
// own; its result comes back to the window through the toolkit's queue (CallAfter).
#include "wizard/TestEmailButton.h"

#include "wizard/AccessibleNames.h"
#include "wizard/ResultIcon.h"

#include <wx/button.h>
#include <wx/collpane.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// N_ only marks these texts for translation; wxGetTranslation looks them up when a label is set,
// once the language is known.
const char* const kSendTestEmailLabel = N_("Send a &test email");
const char* const kSendingTestEmailLabel = N_("Sending a test email...");

namespace
{
const char* const kCancelLabel = N_("Cancel the test");
const char* const kSendingText =
    N_("Sending a test email with these settings. This takes a few seconds, never more than 20.");
const char* const kCancellingText = N_("Cancelling the test...");

// Decides whether a shown result still belongs to the current answers. A setting left out here
// could change without the old result being cleared.
bool SameSettings(const TestEmailSettings& a, const TestEmailSettings& b)
{
    return a.server == b.server && a.port == b.port && a.security == b.security && a.sender == b.sender &&
           a.user == b.user && a.password == b.password && a.recipients == b.recipients;
}
}  // namespace

// Builds the row in its idle state, with only the send button showing. The answers function is
// kept and called again for each test and while a result is on show, so whatever it refers to must
// live as long as this panel.
CTestEmailButton::CTestEmailButton(wxWindow* parent, const wxFont& font, int wrapWidth,
                                   std::function<TestEmailSettings()> answers)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "testEmail"),
      m_answers(std::move(answers)),
      m_wrapWidth(wrapWidth)
{
    m_container.DisableSelfFocus();  // Tab goes to the buttons, never to the row itself
    m_sendButton = new wxButton(this, wxID_ANY, wxGetTranslation(kSendTestEmailLabel), wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, "button");
    m_cancelButton = new wxButton(this, wxID_ANY, wxGetTranslation(kCancelLabel), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    m_cancelButton->Hide();
    m_resultText = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    for (wxWindow* w : {static_cast<wxWindow*>(m_sendButton), static_cast<wxWindow*>(m_cancelButton),
                        static_cast<wxWindow*>(m_resultText)})
        w->SetFont(font);
    m_resultIcon =
        new wxStaticBitmap(this, wxID_ANY, wxBitmapBundle(), wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    m_resultIcon->Hide();
    // The technical words behind the sentence, for whoever asks the provider or a helper.
    m_details = new wxCollapsiblePane(this, wxID_ANY, _("Details"), wxDefaultPosition, wxDefaultSize,
                                      wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    m_detailText = new wxStaticText(m_details->GetPane(), wxID_ANY, wxString());
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    paneSizer->Add(m_detailText, wxSizerFlags().Border(wxLEFT));
    m_details->GetPane()->SetSizer(paneSizer);
    m_details->Hide();
    // The pane is told not to resize the top-level window, so this panel and its parent must be
    // laid out again to make room when it opens or closes.
    m_details->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) {
        Layout();
        GetParent()->Layout();
    });

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_sendButton, wxSizerFlags().CentreVertical());
    buttons->Add(m_cancelButton, wxSizerFlags().CentreVertical().Border(wxLEFT));
    auto* result = new wxBoxSizer(wxHORIZONTAL);
    result->Add(m_resultIcon, wxSizerFlags().Top().Border(wxRIGHT, FromDIP(6)));
    result->Add(m_resultText, wxSizerFlags(1));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(buttons);
    column->Add(result, wxSizerFlags().Expand().Border(wxTOP));
    column->Add(m_details, wxSizerFlags().Expand());
    SetSizer(column);
    Bind(wxEVT_UPDATE_UI, &CTestEmailButton::OnUpdateUI, this);

    m_sendButton->Bind(wxEVT_BUTTON, &CTestEmailButton::OnSend, this);
    m_cancelButton->Bind(wxEVT_BUTTON, &CTestEmailButton::OnCancel, this);
}

// The flag is set before the join, so that the wait is for a test already asked to stop. The join
// is needed because the worker uses this panel for CallAfter, and because destroying a std::thread
// that is still joinable ends the program. A result still queued is dropped with the panel's
// pending events.
CTestEmailButton::~CTestEmailButton()
{
    if (m_cancel)
        m_cancel->store(true);
    if (m_worker.joinable())
        m_worker.join();
}

// Wraps to the width left beside the icon, so callers must show or hide the icon and set its
// bitmap first. With a wrap width of 400 and a 16-pixel icon at 96 DPI, the text gets 378. The
// accessible name takes the text without the line breaks that Wrap adds.
void CTestEmailButton::ShowText(const wxString& text)
{
    m_resultText->SetLabelText(text);
    m_resultText->Wrap(m_wrapWidth - (m_resultIcon->IsShown() ? m_resultIcon->GetSize().x + FromDIP(6) : 0));
    SetAccessibleName(m_resultText, text);
    Layout();
    GetParent()->Layout();
}

void CTestEmailButton::ClearResult()
{
    m_hasResult = false;
    m_resultIcon->Hide();
    m_details->Collapse();
    m_details->Hide();
    ShowText(wxString());
}

// Clears a result once the answers no longer match those tested. The cheap checks come first, so
// the answers are collected only while there is a result that could be cleared.
void CTestEmailButton::OnUpdateUI(wxUpdateUIEvent& event)
{
    event.Skip();
    // "Cancelled" says nothing about the settings, and stays.
    if (m_hasResult && !m_worker.joinable() && m_lastOutcome != TestEmailOutcome::Cancelled &&
        !SameSettings(m_answers(), m_tested))
        ClearResult();
}

void CTestEmailButton::OnSend(wxCommandEvent&)
{
    // A joinable worker means that a test is running or its result has not been handled yet;
    // assigning a new thread over it would end the program.
    if (m_worker.joinable())
        return;
    const TestEmailSettings settings = m_answers();
    // A new flag for each test, so that an earlier cancellation cannot stop this one.
    m_cancel = std::make_shared<std::atomic<bool>>(false);

    m_sendButton->SetLabel(wxGetTranslation(kSendingTestEmailLabel));
    m_sendButton->Disable();
    m_cancelButton->Show();
    // The send button has just been disabled and can't keep the focus; the cancel button must be
    // visible before it can take it.
    m_cancelButton->SetFocus();
    m_hasResult = false;
    m_resultIcon->Hide();
    m_details->Collapse();
    m_details->Hide();
    m_tested = settings;
    ShowText(wxGetTranslation(kSendingText));

    // The worker gets its own reference to the flag and its own copy of the settings, so it reads
    // neither the controls nor m_cancel from its thread.
    auto cancel = m_cancel;
    m_worker = std::thread([this, settings, cancel] {
        const TestEmailResult result = SendTestEmail(settings, *cancel);
        // Only queues the call: OnDone touches controls and must run on the window's thread.
        CallAfter([this, result] { OnDone(result); });
    });
}

// Only asks the worker to stop; the buttons are put back by OnDone, which runs for a cancelled
// test too. The exchange returns the old value: false at the first press, which goes on to show
// the text, and true at the second, which returns.
void CTestEmailButton::OnCancel(wxCommandEvent&)
{
    if (!m_cancel)
        return;
    // The button stays enabled, so that the focus stays on it until the test has stopped and
    // then goes to the send button; a second press does nothing more.
    if (m_cancel->exchange(true))
        return;
    ShowText(wxGetTranslation(kCancellingText));
}

void CTestEmailButton::OnDone(const TestEmailResult& result)
{
    // The worker's last act was to queue this call, so the wait is short. Joining also makes the
    // thread no longer joinable, which lets OnSend start another test and OnUpdateUI clear the
    // result.
    if (m_worker.joinable())
        m_worker.join();
    m_lastOutcome = result.outcome;
    // Read before the button is hidden, since hiding it can move the focus. The send button is
    // enabled before it is given the focus, and a user who has moved elsewhere is left there.
    const bool cancelHadFocus = FindFocus() == m_cancelButton;
    m_cancelButton->Hide();
    m_sendButton->SetLabel(wxGetTranslation(kSendTestEmailLabel));
    m_sendButton->Enable();
    if (cancelHadFocus)
        m_sendButton->SetFocus();
    m_hasResult = true;
    // Sent, or not: told by the icon's shape, and to a screen reader in words before the result.
    const bool cancelled = result.outcome == TestEmailOutcome::Cancelled;
    m_success = result.outcome == TestEmailOutcome::Sent;
    m_resultIcon->Show(!cancelled);
    if (!cancelled) {
        m_resultIcon->SetBitmap(::ResultIcon(m_success ? ResultKind::Success : ResultKind::Failure, m_resultText));
        const wxString verdict = m_success ? _("Sent") : _("Not sent");
        m_resultIcon->SetToolTip(verdict);
        SetAccessibleName(m_resultIcon, verdict);
    }
    // The pane is offered only when there is detail to show; it was collapsed when the test began.
    m_detailText->SetLabelText(wxString::FromUTF8(result.detail));
    m_detailText->Wrap(m_wrapWidth);
    m_details->Show(!result.detail.empty());
    const wxString text = wxString::FromUTF8(result.text);
    // ShowText sets the accessible name to the bare text, so the name with the verdict in front
    // must be set after it. A cancelled test keeps the bare text.
    ShowText(text);
    if (!cancelled)
        SetAccessibleName(m_resultText, wxString::Format(m_success ? _("Sent: %s") : _("Not sent: %s"), text));
}
