/*
 * Places the working copy beside the executable, or in the user's configuration folder when the
 * program runs from a system-wide install location.
 */
#include "app/WorkingCopy.h"

#include <algorithm>

namespace
{
constexpr const char* kFileName = "LP2CEL.CFG";

std::string AsciiUpper(std::string text)
{
    // Changes ASCII letters only, so the bytes of accented UTF-8 characters stay intact.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; });
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}
}

std::string WorkingCopyPath(PathStyle style, const std::string& exeDir,
                            const std::string& userConfigDir)
{
    if (style == PathStyle::Windows) {
        const std::string upper = AsciiUpper(exeDir);
        // Found anywhere in the path, so "C:\Program Files (x86)\X" counts too.
        if (upper.find("PROGRAM FILES") == std::string::npos)
            return upper + "\\" + kFileName;
        return userConfigDir + "\\Brantel\\" + kFileName;
    }
    // Case matters here, so the folder keeps its case.
    const bool systemWide = StartsWith(exeDir + "/", "/usr/") || StartsWith(exeDir + "/", "/opt/");
    // The added slash lets "/opt" itself match, while "/optical" does not.
    if (!systemWide)
        return exeDir + "/" + kFileName;
    return userConfigDir + "/Brantel/" + kFileName;
}
