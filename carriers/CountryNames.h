#pragma once
// Country names by ISO 3166 code, in English or French (from Debian's iso-codes).

#include <string>

// The country's name in `language` ("fr", "fr_CA": French; anything else: English); a code
// that names no country comes back in capitals.
std::string CountryName(const std::string& code, const std::string& language);

// The lower-case code of a country given by its code or its name in either language (case,
// accents and punctuation aside); empty when it names none.
std::string CountryCodeOf(const std::string& codeOrName);
