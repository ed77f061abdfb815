/*
 * Connects volume creation to Linux and UDisks, and reads environment variables.
 */
#include "card/HostVolumes.h"
#include "card/LinuxVolumes.h"

#include <cstdlib>

std::unique_ptr<HostVolumes> MakePlatformVolumes()
{
    return MakeLinuxVolumes(LinuxRoots{}, MakeSystemUDisks());
}

std::optional<std::string> ReadEnvironmentUtf8(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing gives "", not nullopt.
    return value ? std::optional<std::string>(value) : std::nullopt;
}
