#include "Keyboard.h"

#include <windows.h>

// A Unicode keystroke: the system turns it into the WM_CHAR a keyboard layout would give.
bool TypeUnicodeCharacter(wxUniChar c)
{
    const wxUniChar::value_type code = c.GetValue();
    if (code > 0xFFFF)
        return false;  // would take two keystrokes, one per surrogate
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wScan = static_cast<WORD>(code);
        key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    return SendInput(2, keys, sizeof(INPUT)) == 2;
}
