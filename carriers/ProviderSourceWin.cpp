// On Windows the database is the copy built into the program (EmbeddedDatabase.cpp, from the
// same Debian package), inflated with zlib when first asked for.
#include "carriers/ProviderSource.h"

#include "carriers/EmbeddedDatabase.h"
#include "host/HostPaths.h"
#include "host/Translate.h"

#include <zlib.h>

std::string UserDataFolder()
{
    return HostUserConfigDir();  // the user's roaming application-data folder
}

bool ReadSystemDatabase(std::string& text, std::string& problem)
{
    text.assign(kEmbeddedDatabaseTextSize, '\0');
    uLongf size = static_cast<uLongf>(text.size());
    const int inflated = uncompress(reinterpret_cast<Bytef*>(&text[0]), &size, kEmbeddedDatabase,
                                    static_cast<uLong>(kEmbeddedDatabaseSize));
    if (inflated != Z_OK || size != text.size()) {
        problem = Tr("The provider database built into the program is damaged.");
        return false;
    }
    return true;
}
