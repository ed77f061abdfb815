// The system's database is Debian's mobile-broadband-provider-info, at the place its pkg-config
// file names (LP2CEL_PROVIDER_DATABASE, set by the build).
#include "carriers/ProviderSource.h"

#include "host/Host.h"
#include "host/Translate.h"

std::string UserDataFolder()
{
    const std::optional<std::string> data = ReadEnvironmentUtf8("XDG_DATA_HOME");
    if (data && !data->empty() && data->front() == '/')
        return *data;
    const std::optional<std::string> home = ReadEnvironmentUtf8("HOME");
    if (!home || home->empty())
        return {};
    return *home + "/.local/share";
}

bool ReadSystemDatabase(std::string& text, std::string& problem)
{
    const std::string path = LP2CEL_PROVIDER_DATABASE;
    std::string reason;
    if (ReadDatabaseFile(path, text, reason))
        return true;
    // TRANSLATORS: %s is the database's path, %s the system's reason ("No such file or directory").
    problem = FillIn(Tr("The provider database %s cannot be read: %s. The package "
                        "mobile-broadband-provider-info installs it."),
                     {path, reason});
    return false;
}
