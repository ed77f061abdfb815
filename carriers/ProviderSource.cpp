/*
 * Picks one source for the provider database, the user's own file or the system's copy, reads its
 * whole text, parses it and adds the catalogue's carriers. A failure at any step travels back as a
 * sentence in the result's problem, never as a partial database. The final result is held in a
 * function-local static, so later callers share it.
 */
#include "carriers/ProviderSource.h"

#include "carriers/CarrierOffers.h"
#include "host/FileSystem.h"
#include "host/HostPaths.h"
#include "host/Translate.h"

#include <cstdint>

namespace
{
const char* const kDatabaseFolder = "mobile-broadband-provider-info";
const char* const kDatabaseFile = "serviceproviders.xml";
}  // namespace

std::string UserProviderFile()
{
    const std::string folder = UserDataFolder();
    if (folder.empty())
        return {};
    const char separator = HostPathStyle() == PathStyle::Windows ? '\\' : '/';
    return folder + separator + kDatabaseFolder + separator + kDatabaseFile;
}

bool ReadDatabaseFile(const std::string& path, std::string& text, std::string& reason)
{
    OpenedFile opened = HostFileSystem().OpenToRead(path, Links::Follow);
    if (!opened.file) {
        reason = opened.outcome.reason;
        return false;
    }
    // One byte of room beyond the limit: a larger file fills all 8,388,609 bytes and
    // ParseProviderDatabase refuses it by its size, instead of parsing a silently shortened text.
    text.assign(kLargestDatabaseFile + 1, '\0');
    std::size_t got = 0;
    const FileOutcome read = opened.file->ReadStart(reinterpret_cast<std::uint8_t*>(&text[0]), text.size(), got);
    opened.file->Close();
    if (!read) {
        reason = read.reason;
        return false;
    }
    text.resize(got);
    return true;
}

DatabaseRead LoadProviderDatabase()
{
    DatabaseRead read;
    std::string text;
    std::string reason;
    const std::string own = UserProviderFile();
    // Only a missing file leads to the system's copy. An own file that exists but cannot be read
    // or parsed is reported, so the user learns that it is not in use.
    if (!own.empty() && HostFileSystem().KindOf(own, Links::Follow) != EntryKind::Missing) {
        // TRANSLATORS: %s is the path of the user's own copy of the provider database.
        const std::string source = FillIn(Tr("Your own provider database %s"), {own});
        if (!ReadDatabaseFile(own, text, reason))
            // TRANSLATORS: %s names the file, %s the system's reason.
            return {std::nullopt, FillIn(Tr("%s cannot be read: %s"), {source, reason})};
        read = ParseProviderDatabase(text, source);
    } else {
        if (!ReadSystemDatabase(text, reason))
            return {std::nullopt, reason};
        read = ParseProviderDatabase(text, Tr("The provider database"));
    }
    if (read.database)
        AddCatalogueCarriers(*read.database);
    return read;
}

const DatabaseRead& RunProviderDatabase()
{
    // Initialised once, on the first call. A failed read is kept too, so a file repaired during
    // the run is not noticed.
    static const DatabaseRead read = LoadProviderDatabase();
    return read;
}
