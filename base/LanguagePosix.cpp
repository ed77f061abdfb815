// Catalogues as files: the installed ones under <prefix>/share/locale/<lang>/LC_MESSAGES/
// (the toolkit's wxstd-3.2.mo among them, from wx3.2-i18n), and, for a program run from its
// build folder, the ones the build compiled into locale/ beside it (the wizard) or beside its
// folder (the console program, built in cli/).
#include "base/Language.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>
#include <wx/uilocale.h>
#include <wx/utils.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace
{
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsFile(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// The toolkit's own loader, asked which languages a catalogue comes in, looks into every
// language folder there is (two hundred under /usr/share/locale, three times at start-up: the
// program's catalogue and the toolkit's under two names), some milliseconds of a start. The
// language then picked is one the user prefers, that language without its region, or another
// region of it: only a folder whose name starts with a preferred language can be picked, so
// only those are looked into, in the same order, and the pick comes out the same.
class PreferredTranslationsLoader : public wxFileTranslationsLoader
{
public:
    explicit PreferredTranslationsLoader(std::vector<std::string> prefixes) : m_prefixes(std::move(prefixes)) {}

    wxArrayString GetAvailableTranslations(const wxString& domain) const override
    {
        std::vector<std::string> wanted;
        for (const wxString& tag : wxUILocale::GetPreferredUILanguages()) {
            const wxString lang = wxLocaleIdent::FromTag(tag).GetTag(wxLOCALE_TAGTYPE_POSIX);
            wanted.push_back(Lower(lang.BeforeFirst('_').utf8_string()));
        }
        const std::string file = domain.utf8_string() + ".mo";
        wxArrayString found;
        for (const std::string& prefix : m_prefixes) {
            DIR* dir = opendir(prefix.c_str());
            if (!dir)
                continue;
            while (const dirent* entry = readdir(dir)) {
                const std::string lang = entry->d_name;
                const std::string lower = Lower(lang);
                const bool mayBePicked = lang != "." && lang != ".." &&
                                         std::any_of(wanted.begin(), wanted.end(), [&lower](const std::string& start) {
                                             return !start.empty() && lower.compare(0, start.size(), start) == 0;
                                         });
                const std::string folder = prefix + "/" + lang;
                if (mayBePicked && (IsFile(folder + "/" + file) || IsFile(folder + "/LC_MESSAGES/" + file)))
                    found.push_back(wxString::FromUTF8(lang));
            }
            closedir(dir);
        }
        return found;
    }

private:
    std::vector<std::string> m_prefixes;  // where the toolkit's loader looks, in its order
};

void AddOnce(std::vector<std::string>& list, const wxString& item)
{
    const std::string path = item.utf8_string();
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end())
        list.push_back(path);
}
}  // namespace

wxTranslationsLoader* MakeTranslationsLoader()
{
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    wxFileName parent(exe.GetPath(), wxString());
    parent.RemoveLastDir();
    std::vector<std::string> prefixes;
    AddOnce(prefixes, exe.GetPath() + "/locale");
    AddOnce(prefixes, parent.GetPath() + "/locale");
    // Installed under a prefix other than the toolkit's (/usr/local, /opt/...).
    AddOnce(prefixes, parent.GetPath() + "/share/locale");
    for (const std::string& prefix : prefixes)
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxString::FromUTF8(prefix));
    // Then the places the toolkit adds itself, in its order.
    AddOnce(prefixes, wxStandardPaths::Get().GetResourcesDir());
    AddOnce(prefixes, wxStandardPaths::Get().GetInstallPrefix() + "/share/locale");
    wxString lcPath;
    if (wxGetEnv("LC_PATH", &lcPath))
        AddOnce(prefixes, lcPath);
    AddOnce(prefixes, wxString(wxGetInstallPrefix()) + "/share/locale");
    return new PreferredTranslationsLoader(std::move(prefixes));
}
