#pragma once
// What a look for cards found when it found no usable one: the removable drives it passed
// over and why, so that the user learns more than "no card".

#include "card/VolumeServices.h"

#include <string>
#include <vector>

// A removable drive that cannot take the settings.
struct PassedOverDrive
{
    std::string drive;       // "E:"
    bool hasCard = false;    // false: a reader with nothing in it (its volume cannot be queried)
    std::string label;       // as the drive list would show it; with a card only
    std::string fileSystem;  // as the volume reports it, trimmed; with a card only
};

// The removable drives (never A: or B:) that a scan leaves out, in drive-letter order.
std::vector<PassedOverDrive> PassedOverDrives(VolumeServices& volumes);
