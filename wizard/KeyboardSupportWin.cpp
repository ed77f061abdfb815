#include "wizard/KeyboardSupport.h"

#include <wx/radiobut.h>
#include <wx/utils.h>

namespace
{
bool AnArrowKeyIsDown()
{
    for (wxKeyCode key : {WXK_LEFT, WXK_RIGHT, WXK_UP, WXK_DOWN})
        if (wxGetKeyState(key))
            return true;
    return false;
}
}  // namespace

// The system's dialog manager takes Alt and a letter (WM_SYSCHAR) before any field sees it.
bool ActivateAccessKey(wxTopLevelWindow*, const wxKeyEvent&)
{
    return false;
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
