#pragma once
// Tells a window, on the GUI thread, that removable volumes may have come or gone.

#include <functional>
#include <memory>

// While any CardWatch lives, the system's notifications are watched: the mount table on
// Linux, the device broadcasts on Windows, or the listed folders when cards are simulated.
// Any other source reports through NotifyVolumesMayHaveChanged() (card/VolumeChanges.h).
// `changed` runs on the GUI thread a moment after a change, once for a burst of them, so a
// card is scanned when the system has finished putting it in place.
class CardWatch
{
public:
    explicit CardWatch(std::function<void()> changed);
    ~CardWatch();
    CardWatch(const CardWatch&) = delete;
    CardWatch& operator=(const CardWatch&) = delete;

    // The pause between the first news of a change and `changed`, in milliseconds.
    static constexpr int kSettleMs = 300;

private:
    struct State;
    std::shared_ptr<State> m_state;
    int m_listenerId = 0;
};
