#pragma once
// A read-only field that reads as text on the page: one implementation per platform
// (TextLookGtk.cpp: GTK paints a field's background even without a frame; TextLookWin.cpp:
// Windows already paints a read-only edit control with the page's colour).

class wxTextCtrl;

void LookLikePageText(wxTextCtrl* field);
