#pragma once
// Which volume provider a run uses, decided in one place: the folders of
// LP2CEL_SIMULATED_CARDS when it is set (even to nothing), else the host's own volumes.

#include "card/HostVolumes.h"

#include <memory>
#include <string>
#include <vector>

// Where this run's cards come from.
struct CardsOfThisRun
{
    bool simulated = false;
    std::vector<std::string> folders;  // when simulated: the folders that stand for cards
};
CardsOfThisRun ChooseCardsOfThisRun();

// The provider for those cards. The application makes one and hands it to what needs it.
std::unique_ptr<HostVolumes> MakeHostVolumes(const CardsOfThisRun& cards = ChooseCardsOfThisRun());

// The host's own volumes; implemented once per platform (VolumeProvidersLinux.cpp,
// VolumeProvidersWin.cpp).
std::unique_ptr<HostVolumes> MakePlatformVolumes();
