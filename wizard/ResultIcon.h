#pragma once
// The icon beside the test email's result: a check mark on a green disc when the message was
// sent, an exclamation mark on a red one when it was not, told apart by their shapes as well
// as their colours, and drawn rather than taken from the desktop, whose icons differ.

#include <wx/bmpbndl.h>

class wxWindow;

enum class ResultKind
{
    Success,
    Failure,
};

// The icon at 100%, 150% and 200%, in colours readable on `where`'s background.
wxBitmapBundle ResultIcon(ResultKind kind, wxWindow* where);
