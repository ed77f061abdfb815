// The LP2CEL_SIMULATED_CARDS list, any text in either style: every non-empty entry is a card
// on the next drive from E:, drive paths lead into its folder, and the label is the folder's
// name.
#include "card/SimulatedVolumes.h"

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

namespace
{
constexpr char kFirstDrive = 'E';
// Drives E: to Z: give 22 letters, so at most 22 cards.
constexpr std::size_t kMostCards = 'Z' - kFirstDrive + 1;

// A backslash separates only in Windows style; in Posix style it is an ordinary character of a
// folder name, as in the scratch folder back\slash\.
bool IsSeparator(char c, PathStyle style)
{
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

// An empty entry is dropped without using up a drive letter: in Windows style "a;;b" puts a on E:
// and b on F:. Entries past the last letter are dropped too.
std::vector<std::string> ReferenceFolders(const std::string& list, PathStyle style)
{
    const char between = style == PathStyle::Windows ? ';' : ':';
    // Starts with one empty entry, so that back() is valid from the first character on and an
    // empty list ends up with no folders.
    std::vector<std::string> folders(1);
    for (char c : list) {
        if (c == between)
            folders.emplace_back();
        else
            folders.back() += c;
    }
    std::vector<std::string> kept;
    for (const std::string& folder : folders)
        if (!folder.empty() && kept.size() < kMostCards)
            kept.push_back(folder);
    return kept;
}

std::string WithoutTrailingSeparators(std::string folder, PathStyle style)
{
    while (!folder.empty() && IsSeparator(folder.back(), style))
        folder.pop_back();
    return folder;
}

// The label is what follows the last separator once trailing ones are gone: "d/e/" gives "e", and
// "/" gives an empty label.
std::string ReferenceLabel(const std::string& folder, PathStyle style)
{
    const std::string trimmed = WithoutTrailingSeparators(folder, style);
    std::size_t start = trimmed.size();
    while (start > 0 && !IsSeparator(trimmed[start - 1], style))
        --start;
    const std::string name = trimmed.substr(start);
    // In Windows style "C:\" is trimmed to "C:", a whole drive with no folder name to show, so its
    // label is empty.
    const bool wholeDrive = style == PathStyle::Windows && name.size() == 2 && name[1] == ':';
    return wholeDrive ? std::string() : name;
}

// Folders that exist, relative to the scratch folder, so that volume queries can succeed.
// The queries run there; libFuzzer's own paths stay relative to where it was started.
const ScratchFolder& Scratch()
{
    static const ScratchFolder folder("simulated");
    return folder;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const char* name : {"SDCARD", "TRAIL CAM", "back\\slash\\", "a\\b", "\xC3\xA9t\xC3\xA9", "d/e"})
        std::filesystem::create_directories(Scratch().path() / name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const PathStyle style = input.ConsumeBool() ? PathStyle::Windows : PathStyle::Posix;
    const std::string list = input.ConsumeRemainingBytesAsString();
    const char separator = style == PathStyle::Windows ? '\\' : '/';

    const auto volumes = MakeSimulatedVolumes(list, style);
    const std::vector<std::string> folders = ReferenceFolders(list, style);
    // One bit per drive letter, A: being bit 0. Two folders give (1 << 2) - 1 = 3, shifted by 4 to
    // 0x30: E: and F:.
    FUZZ_CHECK(volumes->DriveMask() == ((std::uint32_t{1} << folders.size()) - 1) << (kFirstDrive - 'A'));

    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string drive = std::string(1, letter) + ":";
        // For A: to D: the subtraction is negative and wraps to a huge index, which is why the
        // next line tests the letter as well.
        const std::size_t index = static_cast<std::size_t>(letter - kFirstDrive);
        const bool card = letter >= kFirstDrive && index < folders.size();
        FUZZ_CHECK((volumes->DriveTypeOf(drive) == DriveType::Removable) == card);
        if (!card) {
            FUZZ_CHECK(volumes->RealPath(drive + "\\BRANTEL") == "");
            FUZZ_CHECK(!volumes->QueryVolume(drive));
            continue;
        }
        const std::string& folder = folders[index];
        // The drive alone gives the entry just as listed, trailing separators included; a path
        // below it gets exactly one separator after the folder, so "/a//" leads to
        // "/a/BRANTEL/LP2CEL.CFG".
        FUZZ_CHECK_EQUAL_TEXT(volumes->RealPath(drive), folder);
        FUZZ_CHECK_EQUAL_TEXT(volumes->RealPath(drive + "\\BRANTEL\\LP2CEL.CFG"),
                              WithoutTrailingSeparators(folder, style) + separator + "BRANTEL" + separator +
                                  "LP2CEL.CFG");
        // The working folder is changed only around the query and put back before the checks, so
        // that relative entries resolve inside the scratch folder.
        const std::filesystem::path started = std::filesystem::current_path();
        std::filesystem::current_path(Scratch().path());
        const auto volume = volumes->QueryVolume(drive + "\\");
        std::filesystem::current_path(started);
        // Most listed folders do not exist, so a query without a result is accepted; the file
        // system and label are checked only when there is one.
        if (volume) {
            FUZZ_CHECK(volume->fileSystem == "FAT32");
            FUZZ_CHECK_EQUAL_TEXT(volume->label, ReferenceLabel(folder, style));
        }
    }
    return 0;
}
