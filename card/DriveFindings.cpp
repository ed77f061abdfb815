/*
 * Runs the scan first, then walks the drive letters again and keeps the removable drives the scan
 * did not accept, querying each once more to tell an empty reader from a card with an unsuitable
 * file system.
 */
#include "card/DriveFindings.h"

#include "card/DriveScan.h"
#include "host/Host.h"

#include <algorithm>

std::vector<PassedOverDrive> PassedOverDrives(VolumeServices& volumes)
{
    const DriveScanResult usable = ScanDrives(volumes);
    std::vector<PassedOverDrive> passedOver;
    const std::uint32_t present = volumes.DriveMask();
    for (int bit = 2; bit < 26; ++bit) {
        if (!(present & (std::uint32_t{1} << bit)))
            continue;
        const std::string drive{static_cast<char>('A' + bit), ':'};
        // The search relies on both loops spelling a drive the same way, as letter and colon.
        if (volumes.DriveTypeOf(drive) != DriveType::Removable ||
            std::find(usable.drives.begin(), usable.drives.end(), drive) != usable.drives.end())
            continue;
        PassedOverDrive found;
        found.drive = drive;
        if (const std::optional<VolumeInfo> volume = volumes.QueryVolume(drive)) {
            found.hasCard = true;
            found.label = DisplayLabel(volume->label);
            found.fileSystem = Trimmed(volume->fileSystem);
        }
        passedOver.push_back(found);
    }
    return passedOver;
}
