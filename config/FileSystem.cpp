#include "config/FileSystem.h"

const char* const kNotRegularFileReason = "Not a regular file";
const char* const kLinkReason = "A link, not a regular file";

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
