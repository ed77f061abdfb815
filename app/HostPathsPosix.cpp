/*
 * Picks Posix path rules and hands on two environment variables, null when unset.
 */
#include "app/WorkingCopy.h"

#include <cstdlib>

PathStyle HostPathStyle()
{
    return PathStyle::Posix;
}

std::string HostUserConfigDir()
{
    return PosixUserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}
