#pragma once
// What a volume provider answers (the host's volumes, or simulated cards), and where its drive
// paths are on the host's disk. Which provider a run uses: card/VolumeProviders.h.

#include "card/VolumeServices.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// How taking the card out after saving went.
struct EjectOutcome
{
    bool ejected = false;
    std::string reason;  // why not, for the user, without a final full stop
};

// The names a volume answers to besides its drive and label, which stay the same while it is
// in: its device and its file system's serial number; empty where the host has none.
struct VolumeNames
{
    std::string device;  // "/dev/sdb1"; on Windows the volume GUID path "\\?\Volume{...}\"
    std::string uuid;    // "1A2B-3C4D"
};

// How making a chosen card ready to be written went.
struct MountOutcome
{
    bool mounted = true;
    std::string reason;  // why not, for the user, without a final full stop

    explicit operator bool() const { return mounted; }
};

// The message for a card that could not be mounted, which the program shows captioned
// "Message": "The card could not be mounted: " and the reason.
extern const char* const kMountFailedText;
std::string MountFailedMessage(const MountOutcome& outcome);

// A provider that also knows the file path the program opens for a path formed from one of
// its drive names. On Windows that is the path itself; elsewhere drives are made up for the
// mounted volumes, so "E:\BRANTEL\LP2CEL.CFG" becomes e.g. "/media/ann/SDCARD/BRANTEL/LP2CEL.CFG".
class HostVolumes : public VolumeServices
{
public:
    // Empty when the path does not start with one of the provider's drives.
    virtual std::string RealPath(const std::string& drivePath) const = 0;

    // Names the volume now at `root` (a drive's root as RealPath gives it), the same name for
    // the same card when it is put back; empty when no volume is there.
    virtual std::string VolumeIdentity(const std::string& root) = 0;

    // The other names of a drive of the last scan (nothing by default).
    virtual VolumeNames NamesOf(const std::string& drive)
    {
        (void)drive;
        return {};
    }

    // Makes a drive of the last scan ready to be written, mounting a card the system has not
    // mounted yet; the outcome says why it could not.
    virtual MountOutcome MakeReady(const std::string& drive) = 0;

    // Unmounts the card that holds `realPath` (a path RealPath gave) and ejects it or powers
    // it off, so that it can be pulled out.
    virtual EjectOutcome Eject(const std::string& realPath) = 0;
};

// A path formed from a drive name, split for providers that map drives to folders:
// "E:\BRANTEL\LP2CEL.CFG" gives 'E' and "\BRANTEL\LP2CEL.CFG"; "E:" gives 'E' and "".
struct DrivePath
{
    char letter;
    std::string rest;  // empty or starting with a backslash
};
std::optional<DrivePath> SplitDrivePath(const std::string& path);

// `folder` followed by `rest` with its backslashes turned into `separator`; one separator
// between them however `folder` ends.
std::string JoinUnderFolder(const std::string& folder, const std::string& rest, char separator);
