#include "card/UDisksCards.h"

#include "card/FileSystemNames.h"
#include "host/Translate.h"

#include <algorithm>

namespace
{
// The service's errors the user can act on, in plain words; others give the service's text.
struct KnownError
{
    const char* name;
    const char* reason;
};
const KnownError kKnownErrors[] = {
    {"org.freedesktop.UDisks2.Error.DeviceBusy", N_("it is in use by another program")},
    {"org.freedesktop.UDisks2.Error.NotAuthorized", N_("the system does not allow it for this user")},
    {"org.freedesktop.UDisks2.Error.NotAuthorizedCanObtain",
     N_("the system does not allow it without an administrator's password")},
    {"org.freedesktop.UDisks2.Error.NotAuthorizedDismissed", N_("the password prompt was dismissed")},
    {"org.freedesktop.UDisks2.Error.NotMounted", N_("it is not mounted")},
    {"org.freedesktop.UDisks2.Error.Timedout", N_("the system took too long to answer")},
    {"org.freedesktop.DBus.Error.NoReply", N_("the system took too long to answer")},
    {"org.freedesktop.DBus.Error.ServiceUnknown", N_("the desktop's disk service (UDisks2) is not running")},
};

const UDisksDrive* DriveOf(const UDisksSnapshot& snapshot, const UDisksBlock& block)
{
    for (const UDisksDrive& drive : snapshot.drives)
        if (drive.object == block.drive)
            return &drive;
    return nullptr;
}

bool IsRemovable(const UDisksDrive& drive, const UDisksBlock& block)
{
    return (drive.removable || drive.mediaRemovable) && !block.hintSystem;
}

bool IsCardFileSystemType(const std::string& idType)
{
    return idType == "vfat" || idType == "exfat";
}

// `folder` holds `path` itself or something below it.
bool Holds(const std::string& folder, const std::string& path)
{
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0)
        return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

std::string WithoutFinalStop(std::string text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    return text;
}
}  // namespace

std::vector<UDisksVolume> VolumesFromUDisks(const UDisksSnapshot& snapshot)
{
    std::vector<UDisksVolume> volumes;
    for (const UDisksBlock& block : snapshot.blocks) {
        if (block.idUsage != "filesystem" || !block.hasFilesystem || block.hintIgnore)
            continue;
        const UDisksDrive* drive = DriveOf(snapshot, block);
        UDisksVolume volume;
        volume.object = block.object;
        volume.device = block.device;
        volume.uuid = block.idUuid;
        volume.label = block.idLabel;
        volume.fileSystem = UDisksFileSystemName(block.idType, block.idVersion);
        volume.removable = drive && IsRemovable(*drive, block);
        if (!block.mountPoints.empty())
            volume.mountFolder = block.mountPoints.front();
        // Other unmounted volumes would only fill drive letters: only a card can be taken.
        else if (!volume.removable || !IsCardFileSystemType(block.idType))
            continue;
        volumes.push_back(volume);
    }
    return volumes;
}

std::optional<EjectPlan> PlanEject(const UDisksSnapshot& snapshot, const std::string& path)
{
    const UDisksBlock* card = nullptr;
    std::size_t longest = 0;
    for (const UDisksBlock& block : snapshot.blocks)
        for (const std::string& folder : block.mountPoints)
            if (Holds(folder, path) && folder.size() >= longest) {
                card = &block;
                longest = folder.size();
            }
    // Only a card is ever ejected: when the card has gone, the path may lie on the system's
    // own disk.
    const UDisksDrive* drive = card ? DriveOf(snapshot, *card) : nullptr;
    if (!drive || !IsRemovable(*drive, *card))
        return std::nullopt;

    EjectPlan plan;
    plan.unmount.push_back(card->object);
    // The card's other partitions go too: a drive is ejected whole.
    for (const UDisksBlock& block : snapshot.blocks)
        if (&block != card && block.drive == drive->object && !block.mountPoints.empty())
            plan.unmount.push_back(block.object);
    // Ejecting takes the card out of its reader and leaves the reader's other slots alone;
    // powering off is for drives that cannot eject, such as a USB stick.
    plan.drive = drive->object;
    plan.finish = drive->ejectable     ? EjectPlan::Finish::Eject
                  : drive->canPowerOff ? EjectPlan::Finish::PowerOff
                                       : EjectPlan::Finish::Nothing;
    if (plan.finish == EjectPlan::Finish::Nothing)
        plan.drive.clear();
    return plan;
}

std::string UDisksFailureReason(const UDisksReply& reply)
{
    const std::string message = WithoutFinalStop(reply.message);
    for (const KnownError& known : kKnownErrors)
        if (reply.errorName == known.name)
            return message.empty() ? Tr(known.reason) : Tr(known.reason) + " (" + message + ")";
    return message.empty() ? N_("the system gave no reason") : message;
}
