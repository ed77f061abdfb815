/*
 * Turns what the volume services report into the choices the user gets. A scan filters the drive
 * letters by type and file system and notes which cards already carry a configuration; its result
 * decides whether one card can be taken without asking, and its drive names are what the list
 * lines are made from. Preparing a card then gives the path to write. Labels and messages are
 * cleaned on the way, since they hold raw bytes from the card or host paths.
 */
#include "card/DriveScan.h"

#include "host/Host.h"
#include "host/Translate.h"

#include <algorithm>

const char* const kRemovableDiskLabel = N_("Removable Disk");

namespace
{
const char* const kBrantelFolder = "\\BRANTEL";
const char* const kMainCfgFile = "\\BRANTEL\\LUMEN2.CFG";
const char* const kCellCfgFile = "\\BRANTEL\\LP2CEL.CFG";

// The file systems the camera reads, as the volume services name them after upper-casing.
const char* const kCardFileSystems[] = {"FAT", "FAT32", "EXFAT"};

bool IsCardFileSystem(const std::string& reported)
{
    // Both steps come before the comparison because it is exact: " exfat " passes as "EXFAT",
    // while "NTFS" matches no entry.
    const std::string name = UpperAscii(Trimmed(reported));
    return std::any_of(std::begin(kCardFileSystems), std::end(kCardFileSystems),
                       [&](const char* fs) { return name == fs; });
}

// Decodes one UTF-8 sequence at `pos`; gives the code point and its length, or nothing
// when the bytes there are not well-formed UTF-8.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(const std::string& s, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(pos);
    std::size_t length;
    char32_t cp;
    char32_t min;
    if (lead < 0x80)
        return std::make_pair(char32_t{lead}, std::size_t{1});
    // The lead byte gives the length, its own payload bits and the smallest code point that needs
    // that length. For C3 A9 the payload is 3, and the next byte makes it (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    // Checked before the loop, which would otherwise read past the end when a label is cut off
    // within a character.
    if (pos + length > s.size())
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80)
            return std::nullopt;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past the end of
    // Unicode, and surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return std::make_pair(cp, length);
}

bool IsControl(char32_t cp)
{
    // The second range is DEL and the C1 controls, which UTF-8 writes as two bytes from U+0080 on,
    // so a test on single bytes would miss them.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}
}  // namespace

std::string BrantelFolderPath(const std::string& drive)
{
    return drive + kBrantelFolder;
}

std::string MainCfgPath(const std::string& drive)
{
    return drive + kMainCfgFile;
}

std::string CellCfgPath(const std::string& drive)
{
    return drive + kCellCfgFile;
}

DriveScanResult ScanDrives(VolumeServices& volumes)
{
    DriveScanResult result;
    const std::uint32_t present = volumes.DriveMask();
    // A: and B: are floppy letters, never a card; only 26 bits name letters at all.
    for (int bit = 2; bit < 26; ++bit) {
        // Bit n stands for letter 'A' + n: a mask of 0x14 has bits 2 and 4 set, hence C: and E:.
        if (!(present & (std::uint32_t{1} << bit)))
            continue;
        const std::string drive{static_cast<char>('A' + bit), ':'};
        if (volumes.DriveTypeOf(drive) != DriveType::Removable)
            continue;
        const std::optional<VolumeInfo> volume = volumes.QueryVolume(drive);
        if (!volume || !IsCardFileSystem(volume->fileSystem))
            continue;

        result.drives.push_back(drive);
        const std::string mainCfg = MainCfgPath(drive);
        const std::string cellCfg = CellCfgPath(drive);
        // One file is enough, yet both paths are added, so the two lists stay the same length and
        // an index means the same card in each. A path listed here may therefore name a file that
        // does not exist yet.
        if (volumes.FileExists(mainCfg) || volumes.FileExists(cellCfg)) {
            result.mainCfgPaths.push_back(mainCfg);
            result.cellCfgPaths.push_back(cellCfg);
        }
    }
    return result;
}

std::optional<std::string> AutomaticPick(const DriveScanResult& scan)
{
    // A second usable card, even an unconfigured one, makes the choice the user's.
    if (scan.drives.size() == 1 && scan.mainCfgPaths.size() == 1 && scan.cellCfgPaths.size() == 1)
        return scan.cellCfgPaths.front();
    return std::nullopt;
}

std::string DisplayLabel(const std::string& rawLabel)
{
    // Labels come from the card as bytes; the list shows text.
    std::string clean;
    for (std::size_t pos = 0; pos < rawLabel.size();) {
        const auto decoded = DecodeUtf8(rawLabel, pos);
        if (!decoded) {
            clean += "\xEF\xBF\xBD";  // U+FFFD for a byte that is not UTF-8
            // Moves on by one byte only, so that valid text right after a bad byte survives: 41 FF
            // 42 becomes "A", the replacement character and "B".
            ++pos;
            continue;
        }
        if (!IsControl(decoded->first))
            clean.append(rawLabel, pos, decoded->second);
        pos += decoded->second;
    }
    // Trimming follows the removal of control characters, which may have had blanks behind them; a
    // label of nothing but these ends up empty and gets the stock name.
    clean = Trimmed(clean);
    return clean.empty() ? Tr(kRemovableDiskLabel) : clean;
}

std::vector<DriveListEntry> DriveListEntries(VolumeServices& volumes, const std::vector<std::string>& drives)
{
    std::vector<DriveListEntry> entries;
    for (const std::string& drive : drives) {
        const std::optional<VolumeInfo> volume = volumes.QueryVolume(drive + "\\");
        if (!volume)
            continue;
        entries.push_back({DisplayLabel(volume->label) + " (" + drive + ")", drive});
    }
    return entries;
}

std::string PrepareCard(VolumeServices& volumes, const std::string& drive)
{
    volumes.MakeDirectory(BrantelFolderPath(drive));
    return CellCfgPath(drive);
}

std::string OnDrive(const std::string& text, const std::string& root, const std::string& drive)
{
    if (root.empty() || drive.empty())
        return text;
    // With root "/mnt/card/" and drive "E:", the text "/mnt/card/A/B: full" becomes "E:\A\B:
    // full". The ending separators go first, so that the folder is also found where the text names
    // it without one.
    std::string base = root;
    while (base.size() > 1 && (base.back() == '/' || base.back() == '\\'))
        base.pop_back();
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = text.find(base, at);
        const std::size_t end = found == std::string::npos ? std::string::npos : found + base.size();
        // Only the folder itself or a path below it, not a longer name that starts the same.
        if (found == std::string::npos ||
            (end < text.size() && text[end] != '/' && text[end] != '\\' && text[end] != ':' && text[end] != ' ')) {
            // Copies the text through the false match and searches on behind it: for base
            // "/mnt/card", the path "/mnt/card2/x" comes out unchanged.
            out += text.substr(at, found == std::string::npos ? std::string::npos : end - at);
            at = found == std::string::npos ? text.size() : end;
            continue;
        }
        out += text.substr(at, found - at) + drive;
        at = end;
        // Slashes are turned only up to the end of this path, so those in the rest of the message
        // stay as they are.
        for (; at < text.size() && text[at] != ' ' && text[at] != ':' && text[at] != '\n'; ++at)
            out += text[at] == '/' ? '\\' : text[at];
    }
    return out;
}
