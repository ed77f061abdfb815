#pragma once
// Where this host keeps things: the path style, the user's config folder and the working copy.

#include <string>

enum class PathStyle
{
    Windows,  // case-insensitive, "\" separators, installs under "Program Files"
    Posix     // case-sensitive, "/" separators, installs under /usr or /opt
};

// The working copy sits beside the executable unless the program is installed system-wide,
// where that folder is not the user's to write: then it goes to the user's config folder.
std::string WorkingCopyPath(PathStyle style, const std::string& exeDir,
                            const std::string& userConfigDir);

// The XDG user config folder: $XDG_CONFIG_HOME when absolute, else $HOME/.config.
std::string PosixUserConfigDir(const char* xdgConfigHome, const char* home);

// This host's conventions; implemented once per platform.
PathStyle HostPathStyle();
std::string HostUserConfigDir();
