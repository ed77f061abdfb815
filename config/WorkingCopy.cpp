/*
 * Picks the settings file's path by testing the executable's folder, with a different rule for
 * each path style.
 */
#include "config/WorkingCopy.h"

#include "host/Host.h"

namespace
{
constexpr const char* kFileName = "LP2CEL.CFG";

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
}  // namespace

std::string WorkingCopyPath(PathStyle style, const std::string& exeDir, const std::string& userConfigDir)
{
    if (style == PathStyle::Windows) {
        // Upper case makes the match ignore case; the path returned beside the executable is upper
        // case too.
        const std::string upper = UpperAscii(exeDir);
        if (upper.find("PROGRAM FILES") == std::string::npos)
            return upper + "\\" + kFileName;
        return userConfigDir + "\\Brantel\\" + kFileName;
    }
    // Case matters here, so the folder keeps its case.
    const bool systemWide = StartsWith(exeDir + "/", "/usr/") || StartsWith(exeDir + "/", "/opt/");
    // The slash added for the test lets "/usr" itself match, while "/usrlocal" does not.
    if (!systemWide)
        return exeDir + "/" + kFileName;
    return userConfigDir + "/Brantel/" + kFileName;
}
