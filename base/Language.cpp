#include "base/Language.h"

#include "base/SettingsStore.h"
#include "host/Translate.h"

#include <wx/confbase.h>
#include <wx/intl.h>
#include <wx/translation.h>
#include <wx/uilocale.h>

#include <memory>

const char* const kCatalogueDomain = "lp2cel-setup";
const char* const kLanguageKey = "language";

// Each language is named in its own words, so that a user who reads only one finds it.
const LanguageOption kLanguageOptions[kLanguageOptionCount] = {
    {"", nullptr},
    {"en", "English"},
    {"fr_CA", "Français"},
};

namespace
{
std::string TranslateOne(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text)).utf8_string();
}

std::string TranslatePlural(const char* one, const char* many, unsigned long n)
{
    return wxGetTranslation(wxString::FromUTF8(one), wxString::FromUTF8(many), n).utf8_string();
}
}  // namespace

wxString RememberedLanguage()
{
    const std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
    const wxString code = store->Read(kLanguageKey, wxString());
    for (const LanguageOption& option : kLanguageOptions)
        if (code == option.code)
            return code;
    return wxString();  // a value this program does not know: the system's
}

void UseUserLanguage()
{
    // The locale (number formats, the toolkit's own words) follows the system; only the
    // texts follow a language chosen by hand.
    wxUILocale::UseDefault();

    auto* translations = new wxTranslations;
    wxTranslations::Set(translations);  // owns it from here on
    translations->SetLoader(MakeTranslationsLoader());
    const wxString chosen = RememberedLanguage();
    if (!chosen.empty())
        translations->SetLanguage(chosen);
    // The catalogue added last is asked first: the program's own words ("&Next", "Cancel")
    // before the toolkit's, which has some of them too. The texts are written in English: an
    // English user needs no catalogue at all.
    translations->AddStdCatalog();
    translations->AddCatalog(kCatalogueDomain, wxLANGUAGE_ENGLISH_US);
    SetTranslators(TranslateOne, TranslatePlural);
}

std::string CatalogueLanguage()
{
    wxTranslations* translations = wxTranslations::Get();
    const wxString language =
        translations ? translations->GetBestTranslation(kCatalogueDomain, wxLANGUAGE_ENGLISH_US) : wxString();
    return language.empty() ? std::string("en") : language.utf8_string();
}
