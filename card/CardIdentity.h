#pragma once
// A usable card as the program shows it, and finding that card again while the program runs.

#include "card/HostVolumes.h"

#include <optional>
#include <string>
#include <vector>

struct CardOnHost
{
    std::string entry;  // the drive list's line: "SDCARD (E:)"
    std::string drive;  // "E:"
    std::string root;   // where the host has it: "E:" on Windows, "/media/ann/SDCARD" elsewhere
    std::string label;  // as the line shows it: "SDCARD", "Removable Disk"
    VolumeNames names;  // its device and serial number, where the host has them

    // Drive letters may move as other cards come and go; the place and the label stay.
    bool IsSameCard(const CardOnHost& other) const { return root == other.root && label == other.label; }
};

// The drive list's cards for these drives (a drive whose volume cannot be queried has none).
std::vector<CardOnHost> CardsOnHost(HostVolumes& volumes, const std::vector<std::string>& drives);

// The usable cards now: a fresh scan.
std::vector<CardOnHost> UsableCards(HostVolumes& volumes);

// Where `card` is among `cards`, if it is there.
std::optional<CardOnHost> FindCard(const std::vector<CardOnHost>& cards, const CardOnHost& card);
