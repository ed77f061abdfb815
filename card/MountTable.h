#pragma once
// The kernel's mount table as a process sees it (/proc/self/mountinfo): which whole volumes
// are mounted, and where. Linux only.

#include <istream>
#include <string>
#include <vector>

// One line of mountinfo that mounts a whole volume (a bind mount of a folder inside one is
// not a drive of its own).
struct MountEntry
{
    std::string device;  // "major:minor"
    std::string folder;  // a full path, unescaped
    std::string type;    // the kernel's file-system type: "vfat", "fuseblk", ...
};

// The table's whole-volume mounts in its order; damaged lines are left out.
std::vector<MountEntry> ParseWholeVolumeMounts(std::istream& mountinfo);
// The same, read from a mountinfo file; none when it cannot be read.
std::vector<MountEntry> ReadWholeVolumeMounts(const std::string& mountinfoPath);

// mountinfo writes space, tab, newline and backslash in paths as \040, \011, \012, \134.
std::string UnescapeMountField(const std::string& field);
