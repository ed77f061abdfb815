#pragma once
// The language the program speaks: the system's, or the one the user chose once, with the
// program's catalogue and the toolkit's own (stock buttons, message boxes).

#include <wx/string.h>

class wxTranslationsLoader;

// The program's catalogue, lp2cel-setup.mo.
extern const char* const kCatalogueDomain;

// Sets the locale from the system and installs the translations of the remembered language
// (the system's when none is remembered) for the toolkit and the core. First thing at start-up.
void UseUserLanguage();

// Where this platform finds the catalogues (LanguageWin.cpp: the executable's resources;
// LanguagePosix.cpp: files under share/locale, and under locale/ beside a program that runs
// from its build folder).
wxTranslationsLoader* MakeTranslationsLoader();
