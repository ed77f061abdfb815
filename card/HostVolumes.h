#pragma once
// The volume provider of this run, and where its drive paths are on the host's disk.

#include "card/VolumeServices.h"

#include <memory>
#include <optional>
#include <string>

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
};

// The simulated cards when LP2CEL_SIMULATED_CARDS is set (even to nothing), else the host's own.
std::unique_ptr<HostVolumes> MakeHostVolumes();

// Implemented once per platform.
std::unique_ptr<HostVolumes> MakePlatformVolumes();
std::optional<std::string> ReadEnvironmentUtf8(const char* name);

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
