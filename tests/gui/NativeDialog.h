#pragma once
// The platform's own dialogs on screen (the file chooser, its overwrite question), which no
// toolkit window stands for: where they are, so that a test gives one the keyboard as a
// user's pointer would. One implementation per platform (NativeDialogGtk.cpp,
// NativeDialogWin.cpp).

#include <wx/gdicmn.h>

enum class NativeDialog
{
    FileChooser,
    Question,  // a message box the file chooser asks over itself
};

// The screen rectangle of the topmost shown dialog of that kind; empty when none is shown.
wxRect ShownNativeDialog(NativeDialog kind);

// Whether that dialog has the keyboard: its window active, a control of it focused.
bool NativeDialogHasKeyboard(NativeDialog kind);
