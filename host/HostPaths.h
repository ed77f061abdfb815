#pragma once
// This host's path conventions, shared by every layer that forms or opens paths.

#include <string>

enum class PathStyle
{
    Windows,  // case-insensitive, "\" separators, installs under "Program Files"
    Posix     // case-sensitive, "/" separators, installs under /usr or /opt
};

// The XDG user config folder: $XDG_CONFIG_HOME when absolute, else $HOME/.config.
std::string PosixUserConfigDir(const char* xdgConfigHome, const char* home);

// This host's conventions; implemented once per platform.
PathStyle HostPathStyle();
std::string HostUserConfigDir();
