// Windows' own balloon at an edit control, the one it shows for a refused character in a
// number-only field.
#include "wizard/NativeFieldHint.h"

#include <wx/textctrl.h>

#include <string>

#include <windows.h>
#include <commctrl.h>

bool ShowNativeFieldHint(wxTextCtrl* field, const wxString& text)
{
    const std::wstring message = text.ToStdWstring();
    EDITBALLOONTIP balloon = {};
    balloon.cbStruct = sizeof balloon;
    balloon.pszTitle = L"";
    balloon.pszText = message.c_str();
    balloon.ttiIcon = TTI_NONE;
    return ::SendMessageW(static_cast<HWND>(field->GetHWND()), EM_SHOWBALLOONTIP, 0,
                          reinterpret_cast<LPARAM>(&balloon)) != FALSE;
}

void HideNativeFieldHint(wxTextCtrl* field)
{
    ::SendMessageW(static_cast<HWND>(field->GetHWND()), EM_HIDEBALLOONTIP, 0, 0);
}
