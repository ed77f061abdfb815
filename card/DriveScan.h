#pragma once
// Finding usable cards and describing them: the rules of card selection, free of any window.

#include "card/VolumeServices.h"

#include <optional>
#include <string>
#include <vector>

// What a scan finds, in drive-letter order. The two path lists hold one entry for each
// usable drive that already carries a configuration.
struct DriveScanResult
{
    std::vector<std::string> drives;        // "E:"
    std::vector<std::string> mainCfgPaths;  // "E:\BRANTEL\LUMEN2.CFG"
    std::vector<std::string> cellCfgPaths;  // "E:\BRANTEL\LP2CEL.CFG"
};

// One line of the drive list and the drive it stands for.
struct DriveListEntry
{
    std::string text;   // "SDCARD (E:)"
    std::string drive;  // "E:"
};

extern const char* const kRemovableDiskLabel;

// Paths on a card, formed from its drive name.
std::string BrantelFolderPath(const std::string& drive);
std::string MainCfgPath(const std::string& drive);
std::string CellCfgPath(const std::string& drive);

// Removable drives (never A: or B:) whose file system is FAT, FAT32 or EXFAT.
DriveScanResult ScanDrives(VolumeServices& volumes);

// The card to take without asking: the only usable one, when it is already configured.
// Gives its LP2CEL.CFG path even when only LUMEN2.CFG is there.
std::optional<std::string> AutomaticPick(const DriveScanResult& scan);

// The drive list's lines; a drive whose volume cannot be queried now gets none.
std::vector<DriveListEntry> DriveListEntries(VolumeServices& volumes, const std::vector<std::string>& drives);

// A label as the user sees it: valid UTF-8, no control characters, trimmed;
// "Removable Disk" when nothing is left.
std::string DisplayLabel(const std::string& rawLabel);

// Prepares the chosen card (creates \BRANTEL) and gives its configuration path.
std::string PrepareCard(VolumeServices& volumes, const std::string& drive);

// `text` (a save's reason, say) with every path under the card's folder `root` written as on
// its drive, as the dialogs name the card: "/media/ann/SDCARD/BRANTEL" becomes "E:\BRANTEL".
std::string OnDrive(const std::string& text, const std::string& root, const std::string& drive);
