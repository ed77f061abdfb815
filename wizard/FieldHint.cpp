// The note at a refusing field: the platform's own where it has one, else a small popup of
// ours below the field (above it near the bottom of the screen) that goes away by itself.
#include "wizard/FieldHint.h"

#include "wizard/NativeFieldHint.h"

#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/weakref.h>

namespace
{
constexpr int kShownMilliseconds = 5000;
constexpr int kFollowMilliseconds = 100;  // the page may still settle, or the window move
constexpr int kPadding = 6;

// The popup belongs to its field, so it goes when the field goes.
class CHintPopup : public wxPopupWindow
{
public:
    explicit CHintPopup(wxTextCtrl* field)
        : wxPopupWindow(field, wxBORDER_SIMPLE),
          m_field(field),
          m_timer(this),
          m_follow(this)
    {
        SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        m_label = new wxStaticText(this, wxID_ANY, wxString());
        m_label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_label, wxSizerFlags().Border(wxALL, FromDIP(kPadding)));
        SetSizer(sizer);
        Bind(wxEVT_TIMER, [this](wxTimerEvent& event) {
            if (&event.GetTimer() == &m_follow)
                PlaceBesideField();
            else
                Hide();
        });
    }

    void ShowBeside(const wxString& text)
    {
        m_label->SetLabelText(text);
        GetSizer()->Fit(this);
        m_placedAt = wxDefaultPosition;
        PlaceBesideField();
        Show();
        m_timer.StartOnce(kShownMilliseconds);
        m_follow.Start(kFollowMilliseconds);
    }

    bool Show(bool show = true) override
    {
        if (!show)
            m_follow.Stop();
        return wxPopupWindow::Show(show);
    }

    wxString Text() const { return m_label->GetLabelText(); }

private:
    // A note left over a page the field is no longer on would hide what is there.
    void PlaceBesideField()
    {
        if (!m_field->IsShownOnScreen()) {
            Hide();
            return;
        }
        const wxPoint at = m_field->GetScreenPosition();
        if (at != m_placedAt) {
            Position(at, wxSize(0, m_field->GetSize().GetHeight()));
            m_placedAt = at;
        }
    }

    wxTextCtrl* m_field;
    wxStaticText* m_label = nullptr;
    wxTimer m_timer;   // hides the hint
    wxTimer m_follow;  // keeps it beside its field
    wxPoint m_placedAt = wxDefaultPosition;
};

wxWeakRef<wxTextCtrl> g_field;  // the field of the hint last shown
wxWeakRef<CHintPopup> g_popup;  // our popup, when the platform's own note was not shown
wxString g_text;
bool g_nativeShown = false;
}  // namespace

void ShowFieldHint(wxTextCtrl* field, const wxString& text)
{
    if (!field)
        return;
    if (g_field && g_field != field)
        HideFieldHint(g_field);
    g_field = field;
    g_text = text;

    g_nativeShown = ShowNativeFieldHint(field, text);
    if (g_nativeShown)
        return;
    if (!g_popup || g_popup->GetParent() != field) {
        if (g_popup)
            g_popup->Destroy();
        g_popup = new CHintPopup(field);
    }
    g_popup->ShowBeside(text);
}

void HideFieldHint(wxTextCtrl* field)
{
    if (!field || g_field != field)
        return;
    if (g_nativeShown)
        HideNativeFieldHint(field);
    g_nativeShown = false;
    if (g_popup)
        g_popup->Hide();
}

wxTextCtrl* FieldWithHint(wxString* text)
{
    const bool shown = g_field && (g_nativeShown || (g_popup && g_popup->IsShown()));
    if (!shown)
        return nullptr;
    if (text)
        *text = g_text;
    return g_field;
}
