#include "NativeDialog.h"

#include <windows.h>

namespace
{
struct Search
{
    NativeDialog kind;
    wxRect found;
};

// The system's dialogs are of the class "#32770": the file chooser is the one with a file
// name box (a combo box, or an edit control), a question is one without.
BOOL CALLBACK Look(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    wchar_t name[16] = {};
    if (!IsWindowVisible(window) || !GetClassNameW(window, name, 16) || wcscmp(name, L"#32770") != 0)
        return TRUE;
    const bool chooser = FindWindowExW(window, nullptr, L"ComboBoxEx32", nullptr) ||
                         FindWindowExW(window, nullptr, L"ComboBox", nullptr);
    if (chooser != (search.kind == NativeDialog::FileChooser))
        return TRUE;
    RECT r;
    GetWindowRect(window, &r);
    search.found = wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return FALSE;  // the first is the topmost
}
}  // namespace

wxRect ShownNativeDialog(NativeDialog kind)
{
    Search search{kind, wxRect()};
    EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
