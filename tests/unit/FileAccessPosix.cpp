#include "FileAccess.h"

#include <sys/stat.h>
#include <unistd.h>

struct UnreadableFile::State
{
    std::string path;
};

std::optional<std::string> PermissionsIgnoredBecause()
{
    if (geteuid() == 0)
        return "root reads and writes any file";
    return std::nullopt;
}

std::optional<std::string> UnreadableFile::ImpossibleBecause()
{
    return PermissionsIgnoredBecause();
}

UnreadableFile::UnreadableFile(const std::string& path) : m_state(new State{path})
{
    chmod(path.c_str(), 0);
}

UnreadableFile::~UnreadableFile()
{
    chmod(m_state->path.c_str(), 0600);
}

std::optional<std::string> RefuseNewFilesIn(const std::string& folder)
{
    chmod(folder.c_str(), 0500);
    return std::nullopt;
}

std::optional<unsigned> PermissionBits(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return static_cast<unsigned>(st.st_mode & 0777);
}

std::optional<std::string> DeviceThatRefusesWrites()
{
    return std::string("/dev/full");
}
