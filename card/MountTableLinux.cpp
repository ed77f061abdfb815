#include "card/MountTable.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace
{
// Fields are separated by single spaces. The kernel escapes spaces, tabs and newlines in
// paths but leaves other control characters, so a form feed in a mount folder is part of it.
std::vector<std::string> SplitMountInfoLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t space; (space = line.find(' ', start)) != std::string::npos; start = space + 1)
        fields.push_back(line.substr(start, space - start));
    fields.push_back(line.substr(start));
    return fields;
}
}  // namespace

std::string UnescapeMountField(const std::string& field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<MountEntry> ParseWholeVolumeMounts(std::istream& mountinfo)
{
    std::vector<MountEntry> mounts;
    std::string line;
    while (std::getline(mountinfo, line)) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const std::vector<std::string> field = SplitMountInfoLine(line);
        const auto dash = std::find(field.begin(), field.end(), "-");
        if (field.size() < 5 || dash == field.end() || dash + 1 == field.end() || field[3] != "/")
            continue;
        // A mount point is a full path; anything else is a damaged line, not a volume.
        const std::string folder = UnescapeMountField(field[4]);
        if (folder.empty() || folder[0] != '/')
            continue;
        mounts.push_back({field[2], folder, *(dash + 1)});
    }
    return mounts;
}

std::vector<MountEntry> ReadWholeVolumeMounts(const std::string& mountinfoPath)
{
    std::ifstream mountinfo{std::filesystem::path(mountinfoPath)};
    return ParseWholeVolumeMounts(mountinfo);
}
