/*
 * Forms the POSIX config path; a null `home` gives "/.config".
 */
#include "host/HostPaths.h"

std::string PosixUserConfigDir(const char* xdgConfigHome, const char* home)
{
    if (xdgConfigHome && xdgConfigHome[0] == '/')
        return xdgConfigHome;
    return std::string(home ? home : "") + "/.config";
}
