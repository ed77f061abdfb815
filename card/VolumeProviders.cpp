/*
 * Picks between simulated and platform volumes: the environment is read once into a
 * CardsOfThisRun, which then selects the provider, so a variable set to nothing still means
 * simulation.
 */
#include "card/VolumeProviders.h"

#include "card/SimulatedVolumes.h"
#include "host/Host.h"
#include "host/HostPaths.h"

CardsOfThisRun ChooseCardsOfThisRun()
{
    CardsOfThisRun cards;
    if (const std::optional<std::string> folders = ReadEnvironmentUtf8(kSimulatedCardsVariable)) {
        cards.simulated = true;
        cards.folders = SimulatedCardFolders(*folders, HostPathStyle());
    }
    return cards;
}

std::unique_ptr<HostVolumes> MakeHostVolumes(const CardsOfThisRun& cards)
{
    if (cards.simulated)
        return MakeSimulatedVolumes(cards.folders, HostPathStyle());
    return MakePlatformVolumes();
}
