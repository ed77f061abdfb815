#include "wizard/KeyboardSupport.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/event.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <cctype>
#include <iterator>

#include <windows.h>

namespace
{
// As of the message being handled, not as of now: a key pressed and let go at once (a quick
// typist, or input sent by a program) is up already by the time the focus moves.
bool AnArrowKeyIsDown()
{
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN})
        if (GetKeyState(key) < 0)
            return true;
    return false;
}

// The letter after the label's single "&", in capitals; 0 when it has none.
wxChar AccessKeyOf(const wxString& label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<wxChar>(wxToupper(label[i + 1]));
    }
    return 0;
}

bool Usable(const wxWindow* window)
{
    return window->IsShownOnScreen() && window->IsEnabled();
}

// Does to `control` what a click on it does, the focus included.
void Press(wxControl* control)
{
    control->SetFocus();
    wxEventType type = wxEVT_BUTTON;
    if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(!check->GetValue());
        type = wxEVT_CHECKBOX;
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(true);
        type = wxEVT_RADIOBUTTON;
    }
    wxCommandEvent click(type, control->GetId());
    click.SetEventObject(control);
    click.SetInt(1);
    control->ProcessWindowEvent(click);
}

// Looks for the access key among the descendants of `parent`, in their order.
bool Activate(wxWindow* parent, wxChar key)
{
    const wxWindowList& children = parent->GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it) {
        wxWindow* child = *it;
        if (child->IsTopLevel() || !Usable(child))
            continue;
        if (auto* caption = dynamic_cast<wxStaticText*>(child)) {
            if (AccessKeyOf(caption->GetLabel()) != key)
                continue;
            // As Tab would: a field's text is selected, so that typing replaces it.
            for (auto next = std::next(it); next != children.end(); ++next)
                if (Usable(*next) && (*next)->AcceptsFocusFromKeyboard()) {
                    (*next)->SetFocusFromKbd();
                    return true;
                }
            continue;
        }
        auto* control = dynamic_cast<wxControl*>(child);
        const bool pressable =
            dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxRadioButton*>(child);
        if (control && pressable && AccessKeyOf(control->GetLabel()) == key) {
            Press(control);
            return true;
        }
        if (Activate(child, key))
            return true;
    }
    return false;
}

// The letter's key-down, taken here, never reaches the system, which therefore still counts
// Alt as pressed on its own: let go before the letter, Alt would enter the system menu's
// keyboard mode (the window menu, with no menu shown), which takes every key until Escape.
// That one activation, right after an access key, is refused.
bool g_accessKeyTaken = false;

bool RefuseMenuAfterAccessKey(wxWindowMSW*, WXUINT, WXWPARAM wParam, WXLPARAM lParam)
{
    const bool altAlone = (wParam & 0xFFF0) == SC_KEYMENU && lParam == 0;
    if (!altAlone || !g_accessKeyTaken)
        return false;
    g_accessKeyTaken = false;
    return true;
}
}  // namespace

// Windows' dialog manager would look for the letter only among the controls of the
// innermost panel around the focus (the page), so it never reaches the buttons below the
// pages, and a page's own captions were not found either. The rule is the dialog manager's:
// a caption's letter moves to the control after the caption, a button's letter presses it,
// and only what is on screen and enabled counts.
bool ActivateAccessKey(wxTopLevelWindow* window, const wxKeyEvent& event)
{
    static const bool refusing = wxWindow::MSWRegisterMessageHandler(WM_SYSCOMMAND, RefuseMenuAfterAccessKey);
    (void)refusing;
    if (event.GetKeyCode() == WXK_ALT)
        g_accessKeyTaken = false;  // a new press of Alt
    if (event.GetModifiers() != wxMOD_ALT)
        return false;
    const int code = event.GetKeyCode();
    if (code <= 0 || code > 127 || !std::isalnum(code))
        return false;
    if (!Activate(window, static_cast<wxChar>(std::toupper(code))))
        return false;
    g_accessKeyTaken = true;
    return true;
}

// The toolkit's radio buttons move the focus through their group on the arrow keys but leave
// the choice where it was; a Windows radio button is chosen as the arrow keys reach it.
// Focus that comes from Tab, a click or the program itself chooses nothing.
void LetArrowKeysChoose(wxRadioButton* radio)
{
    radio->Bind(wxEVT_SET_FOCUS, [radio](wxFocusEvent& event) {
        event.Skip();
        if (radio->GetValue() || !AnArrowKeyIsDown())
            return;
        radio->SetValue(true);
        wxCommandEvent chosen(wxEVT_RADIOBUTTON, radio->GetId());
        chosen.SetEventObject(radio);
        chosen.SetInt(1);
        radio->ProcessWindowEvent(chosen);
    });
}
