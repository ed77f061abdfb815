#include "NativeDialog.h"

#include <windows.h>

namespace
{
struct Search
{
    NativeDialog kind;
    wxRect found;
    HWND window = nullptr;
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
    search.window = window;
    return FALSE;  // the first is the topmost
}

Search Find(NativeDialog kind)
{
    Search search{kind, wxRect()};
    EnumWindows(Look, reinterpret_cast<LPARAM>(&search));
    return search;
}
}  // namespace

wxRect ShownNativeDialog(NativeDialog kind)
{
    return Find(kind).found;
}

bool NativeDialogHasKeyboard(NativeDialog kind)
{
    const Search search = Find(kind);
    return search.window && GetForegroundWindow() == search.window;
}
