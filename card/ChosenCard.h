#pragma once
// The card chosen at start-up, remembered so that saving can tell it is still the same card.

#include <string>

class HostVolumes;

struct ChosenCard
{
    std::string cfgPath;   // the configuration file as this host names it
    std::string root;      // the card's root folder as this host names it
    std::string identity;  // the card's volume when it was chosen
};

// The card of a drive path ("E:\BRANTEL\LP2CEL.CFG") as `volumes` sees it now.
ChosenCard DescribeCard(HostVolumes& volumes, const std::string& drivePath);

// Whether the volume at the card's root is still the one chosen, asked afresh of this run's
// provider.
bool IsStillThere(const ChosenCard& card);
