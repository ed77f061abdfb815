#include "card/dialogs/CardWatch.h"

#include "card/dialogs/CardWatchSources.h"
#include "card/HostVolumes.h"
#include "card/VolumeChanges.h"
#include "card/VolumeProviders.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <optional>
#include <utility>

namespace
{
// The sources run while any watch lives; they report to every watch.
int g_watchCount = 0;
std::unique_ptr<CardWatchSource> g_source;

std::unique_ptr<CardWatchSource> StartSource()
{
    // The cards the volume provider offers: simulated folders are the only cards then.
    const CardsOfThisRun cards = ChooseCardsOfThisRun();
    return cards.simulated ? WatchCardFolders(cards.folders) : WatchSystemVolumes();
}
}  // namespace

// Lives on the GUI thread; news from other threads reaches it through the application's
// event queue, and only while the watch still exists.
struct CardWatch::State : std::enable_shared_from_this<State>
{
    explicit State(std::function<void()> onChange) : changed(std::move(onChange))
    {
        settle.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            // `changed` may end the watch that owns this; finish the call first.
            const std::shared_ptr<State> keep = shared_from_this();
            const std::function<void()> call = changed;
            call();
        });
    }

    void News()
    {
        if (!settle.IsRunning())
            settle.StartOnce(kSettleMs);
    }

    std::function<void()> changed;
    wxTimer settle;
};

CardWatch::CardWatch(std::function<void()> changed) : m_state(std::make_shared<State>(std::move(changed)))
{
    const std::weak_ptr<State> state = m_state;
    m_listenerId = AddVolumeChangeListener([state] {
        if (wxTheApp)
            wxTheApp->CallAfter([state] {
                if (const std::shared_ptr<State> alive = state.lock())
                    alive->News();
            });
    });
    if (g_watchCount++ == 0)
        g_source = StartSource();
}

CardWatch::~CardWatch()
{
    RemoveVolumeChangeListener(m_listenerId);
    if (--g_watchCount == 0)
        g_source.reset();
}
