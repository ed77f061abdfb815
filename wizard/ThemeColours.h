#pragma once
// Colours the desktop's theme defines beyond the toolkit's system colours: one implementation
// per platform (ThemeColoursGtk.cpp: the GTK theme's named colours, ThemeColoursWin.cpp).

class wxColour;
class wxWindow;

// The theme's colour for errors as drawn in `window`; not Ok when the theme has none.
wxColour ThemeErrorColour(wxWindow* window);

// The theme's colour for the background of windows as drawn behind `window`; not Ok when the
// theme does not say.
wxColour ThemeBackgroundColour(wxWindow* window);
