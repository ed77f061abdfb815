#include "host/FileSystem.h"

#include "host/Translate.h"

const char* const kNotRegularFileReason = N_("Not a regular file");
const char* const kLinkReason = N_("A link, not a regular file");
const char* const kSaveBusyReason = N_("Another save is writing to this card or folder; try again once it is done");

namespace
{
FileSystem* g_replacement = nullptr;
}

FileSystem& ActiveFileSystem()
{
    return g_replacement ? *g_replacement : HostFileSystem();
}

FileSystem* UseFileSystem(FileSystem* replacement)
{
    FileSystem* previous = g_replacement;
    g_replacement = replacement;
    return previous;
}
