#include "config/HostPaths.h"

#include <cstdlib>

PathStyle HostPathStyle()
{
    return PathStyle::Posix;
}

std::string HostUserConfigDir()
{
    return PosixUserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
