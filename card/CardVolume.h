#pragma once
// The volume of the card chosen to write, remembered so that saving can tell it is still the same card.

#include <functional>
#include <string>

class HostVolumes;

struct CardVolume
{
    std::string cfgPath;   // the configuration file as this host names it
    std::string root;      // the card's root folder as this host names it
    std::string identity;  // the card's volume when it was chosen
};

// The card of a drive path ("E:\BRANTEL\LP2CEL.CFG") as `volumes` sees it now.
CardVolume DescribeCard(HostVolumes& volumes, const std::string& drivePath);

// The same for a card the host names by its root ("E:" or "/media/ann/SDCARD") and the
// configuration path the program opens on it.
CardVolume DescribeCardAt(HostVolumes& volumes, const std::string& cfgPath, const std::string& root);

// Whether the volume at the card's root is still the one chosen, asked afresh of `volumes`.
bool IsStillThere(HostVolumes& volumes, const CardVolume& card);
// The same as a test a save asks at each step; `volumes` must outlive it.
std::function<bool()> StillThereTest(HostVolumes& volumes, const CardVolume& card);
