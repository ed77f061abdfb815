#pragma once
// Where the computer's working copy of the settings file lives.

#include "host/HostPaths.h"

#include <string>

// The working copy sits beside the executable unless the program is installed system-wide,
// where that folder is not the user's to write: then it goes to the user's config folder.
std::string WorkingCopyPath(PathStyle style, const std::string& exeDir, const std::string& userConfigDir);
