#include "card/HostVolumes.h"

#include "host/Translate.h"

const char* const kMountFailedText = N_("The card could not be mounted: ");

std::string MountFailedMessage(const MountOutcome& outcome)
{
    return Tr(kMountFailedText) + Tr(outcome.reason.c_str()) + ".";
}

std::optional<DrivePath> SplitDrivePath(const std::string& path)
{
    // Only capital letters count as drives; "e:" is refused.
    if (path.size() < 2 || path[0] < 'A' || path[0] > 'Z' || path[1] != ':')
        return std::nullopt;
    // Refuses "E:FILE", so rest is either empty or starts with a backslash.
    if (path.size() > 2 && path[2] != '\\')
        return std::nullopt;
    return DrivePath{path[0], path.substr(2)};
}

std::string JoinUnderFolder(const std::string& folder, const std::string& rest, char separator)
{
    std::string joined = folder;
    std::string tail = rest;
    for (char& c : tail)
        if (c == '\\')
            c = separator;
    // Returned before the trimming below, which would turn the folder "/" into an empty path; with
    // a tail, "/" and "\BRANTEL" give "/BRANTEL".
    if (tail.empty())
        return joined;
    // '/' separates on every host, a backslash only where it is the separator: on POSIX it
    // is an ordinary character of a folder's name.
    while (!joined.empty() && (joined.back() == separator || joined.back() == '/'))
        joined.pop_back();
    return joined + tail;
}
