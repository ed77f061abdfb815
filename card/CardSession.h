#pragma once
// Which card this run is on: the card saving writes to (or none, in a read-only run), and
// word to whoever shows it when that changes.

#include "card/CardIdentity.h"
#include "card/CardVolume.h"
#include "card/HostVolumes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CardSession
{
public:
    using Listener = std::function<void()>;

    // Hearing of changes lasts as long as this object; it may outlive the session or die
    // first (a window closed before the application ends), and may go away while hearing.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void Cancel();

    private:
        friend class CardSession;
        using Listeners = std::map<std::uint64_t, Listener>;
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id)
            : m_listeners(std::move(listeners)), m_id(id)
        {
        }

        std::weak_ptr<Listeners> m_listeners;
        std::uint64_t m_id = 0;
    };

    CardSession();

    // The run's state
    bool IsReadOnly() const { return m_readOnly; }
    // The card as the drive list shows it; none in a read-only run (and none when start-up
    // took a card it could not name).
    const std::optional<CardOnHost>& Card() const { return m_card; }
    // Its volume, by which saving tells that it is still there.
    const CardVolume& Volume() const { return m_volume; }
    // Its configuration file as the program opens it (UTF-8); empty without a card.
    const std::string& CfgPath() const { return m_cfgPath; }

    // The run's volume provider, chosen once and handed to whatever asks the volumes.
    HostVolumes& Volumes();
    void UseVolumes(std::unique_ptr<HostVolumes> volumes) { m_volumes = std::move(volumes); }

    // Changes; each tells the listeners once afterwards, when anything changed.
    // Saving writes to this card's configuration file from now on; the run is not read-only.
    void UseCard(const std::string& cfgPath, const std::optional<CardOnHost>& card,
                 const CardVolume& volume);
    // No card: nothing can be saved until a card is taken.
    void ContinueReadOnly();
    // Back to the state before card selection: no card, not read-only.
    void Clear();

    // `listener` runs after every change until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Listener listener);

private:
    void ChangeTo(bool readOnly, const std::string& cfgPath, const std::optional<CardOnHost>& card,
                  const CardVolume& volume);

    bool m_readOnly = false;
    std::optional<CardOnHost> m_card;
    CardVolume m_volume;
    std::string m_cfgPath;
    std::unique_ptr<HostVolumes> m_volumes;

    std::shared_ptr<Subscription::Listeners> m_listeners;
    std::uint64_t m_nextId = 1;
};
