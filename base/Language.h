#pragma once
// The language both programs speak: the system's, or the one the user chose once in the
// wizard, with the program's catalogue and the toolkit's own (stock buttons, message boxes,
// the command-line parser's complaints). On the toolkit's base library alone.

#include <wx/string.h>

#include <cstddef>
#include <string>

class wxTranslationsLoader;

// The program's catalogue, lp2cel-setup.mo.
extern const char* const kCatalogueDomain;

// The settings store's value: a language code ("en", "fr_CA"); absent or empty: the system's.
extern const char* const kLanguageKey;

// A language the user may choose, named in its own words.
struct LanguageOption
{
    const char* code;  // empty: the system's
    const char* name;  // null: the translated "Same as the system"
};
// The system's first.
constexpr std::size_t kLanguageOptionCount = 3;
extern const LanguageOption kLanguageOptions[kLanguageOptionCount];

// The remembered language, read from the settings store; empty: the system's (also for a
// value this program does not know).
wxString RememberedLanguage();

// The language the program's texts are shown in, as its catalogue names it ("fr_CA"); "en"
// when they are shown as written.
std::string CatalogueLanguage();

// Sets the locale from the system and installs the translations of the remembered language
// (the system's when none is remembered) for the toolkit and the core. First thing at start-up.
void UseUserLanguage();

// Where this platform finds the catalogues (LanguageWin.cpp: the executable's resources;
// LanguagePosix.cpp: files under share/locale, and under locale/ beside a program that runs
// from its build folder).
wxTranslationsLoader* MakeTranslationsLoader();
