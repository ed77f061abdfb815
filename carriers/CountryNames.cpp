// The table is generated at build time from iso-codes' list and its French catalogue.
#include "carriers/CountryNames.h"

#include "carriers/CarrierOffers.h"

#include <algorithm>
#include <cctype>

namespace
{
struct CountryNameRow
{
    const char* code;
    const char* english;
    const char* french;
};

// Both lookups lower-case the text they are given and compare it with these codes as they stand,
// so a row's code must be in lower case to be found.
const CountryNameRow kCountryNames[] = {
#include "CountryNameTable.inc"
};

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::string CountryName(const std::string& code, const std::string& language)
{
    const std::string lower = Lower(code);
    // Only the first two characters decide: "fr" and "fr_CA" give French, while an empty or
    // one-letter language compares unequal and gives English.
    const bool french = language.compare(0, 2, "fr") == 0;
    for (const CountryNameRow& row : kCountryNames)
        if (lower == row.code)
            return french ? row.french : row.english;
    std::string upper = code;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

std::string CountryCodeOf(const std::string& codeOrName)
{
    const std::string lower = Lower(codeOrName);
    for (const CountryNameRow& row : kCountryNames)
        if (lower == row.code)
            return row.code;
    // Names are tried only after every code has failed. Text made up only of punctuation folds to
    // an empty key and stops here, before it could equal a name that also folds to nothing.
    const std::string key = SearchKey(codeOrName);
    if (key.empty())
        return {};
    for (const CountryNameRow& row : kCountryNames)
        if (key == SearchKey(row.english) || key == SearchKey(row.french))
            return row.code;
    return {};
}
