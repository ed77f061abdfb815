#pragma once
// The wx-free core's user-visible texts: marked so the text extractor finds them, and translated
// through whatever the application installs (the toolkit's catalogues). With nothing installed
// (the unit tests, an English desktop) a text comes back exactly as written.

#include <initializer_list>
#include <string>

// Marks a text kept in a table for extraction; the code that shows it passes it through Tr().
// Spelled as the toolkit spells it, so the two definitions agree wherever both are seen.
#ifndef N_
#define N_(s) (s)
#endif

using Translator = std::string (*)(const char* text);
using PluralTranslator = std::string (*)(const char* one, const char* many, unsigned long n);

// Installs the translation (both null: none). Called once by the application at start-up.
void SetTranslators(Translator one, PluralTranslator plural);

// The text in the user's language; extracted by the keyword Tr.
std::string Tr(const char* text);
// The singular or plural text for n in the user's language; extracted by the keyword TrPlural:1,2.
std::string TrPlural(const char* one, const char* many, unsigned long n);

// `text` with each "%s" replaced by the next of `values`, in order: a translated sentence keeps
// its words around the values wherever the language puts them ("%%" is a percent sign).
std::string FillIn(const std::string& text, std::initializer_list<std::string> values);
