#pragma once
// Folders that stand in for SD cards, for trying the program without hardware.

#include "card/HostVolumes.h"
#include "host/HostPaths.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Holds the folder list; ':' separates folders on POSIX hosts, ';' on Windows.
extern const char* const kSimulatedCardsVariable;  // "LP2CEL_SIMULATED_CARDS"

// Each folder of the list is one removable FAT32 card labelled with the folder's name, on
// drives E: upward in list order. A listed folder that does not exist is a reader without
// a card: the drive is there, its volume cannot be queried.
std::unique_ptr<HostVolumes> MakeSimulatedVolumes(const std::string& folderList, PathStyle style);
// The same for the folders SimulatedCardFolders gave.
std::unique_ptr<HostVolumes> MakeSimulatedVolumes(std::vector<std::string> folders, PathStyle style);

// The folders of the list that get a drive, in list order (empty entries are skipped).
std::vector<std::string> SimulatedCardFolders(const std::string& folderList, PathStyle style);

// Where to wait for card folders to appear or go: for each, the nearest folder above it that
// exists now, with the names of the entries there whose coming or going counts (the card
// folder itself, or the missing folder on its way). Keys and names are UTF-8.
std::map<std::string, std::set<std::string>> CardFolderWatchPoints(const std::vector<std::string>& folders);
