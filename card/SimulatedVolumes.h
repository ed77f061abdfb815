#pragma once
// Folders that stand in for SD cards, for trying the program without hardware.

#include "config/HostPaths.h"
#include "card/HostVolumes.h"

#include <memory>
#include <string>

// Holds the folder list; ':' separates folders on POSIX hosts, ';' on Windows.
extern const char* const kSimulatedCardsVariable;  // "LP2CEL_SIMULATED_CARDS"

// Each folder of the list is one removable FAT32 card labelled with the folder's name, on
// drives E: upward in list order. A listed folder that does not exist is a reader without
// a card: the drive is there, its volume cannot be queried.
std::unique_ptr<HostVolumes> MakeSimulatedVolumes(const std::string& folderList, PathStyle style);
