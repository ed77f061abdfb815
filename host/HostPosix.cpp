// The host layer on POSIX systems: paths follow the XDG conventions, texts are UTF-8 already.
#include "host/Host.h"
#include "host/HostPaths.h"

#include <cstdlib>

PathStyle HostPathStyle()
{
    return PathStyle::Posix;
}

std::string HostUserConfigDir()
{
    return PosixUserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

std::optional<std::string> ReadEnvironmentUtf8(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}
