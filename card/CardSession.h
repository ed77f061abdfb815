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
#include <vector>

// A card saved, or tried, in this sitting, as the save page lists it.
struct CardSave
{
    enum Outcome
    {
        Verified,     // written and read back
        AlreadyHeld,  // held these settings already, so nothing was written
        Failed
    };
    CardOnHost card;        // as the drive list showed it
    std::string identity;   // its volume, to know the card again
    std::int64_t time = 0;  // when, in seconds since 1970
    Outcome outcome = Verified;
    std::string reason;  // when Failed
};

// What following the cards put in came to, while waiting for the next card.
struct NextCardNews
{
    bool taken = false;               // the session is on a new card now
    std::vector<CardOnHost> several;  // more than one new card is in: none was taken
    std::vector<CardOnHost> setUp;    // cards in now that were set up in this sitting: passed over
};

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
        Subscription(std::weak_ptr<Listeners> listeners, std::uint64_t id) : m_listeners(std::move(listeners)), m_id(id)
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
    void UseCard(const std::string& cfgPath, const std::optional<CardOnHost>& card, const CardVolume& volume);
    // No card: nothing can be saved until a card is taken.
    void ContinueReadOnly();
    // Back to the state before card selection: no card, not read-only.
    void Clear();

    // Another card in the same sitting: the card just written is forgotten (and passed over
    // while it stays in), and the next card put in is taken by FollowCards.
    // `passOver` false: the card was not set up (it went before), and is taken if it comes back.
    void WaitForNextCard(bool passOver = true);
    bool IsWaitingForCard() const { return m_waiting; }
    // While waiting: takes the one card among `cards` (the usable cards now) that was not set
    // up in this sitting; those are passed over, so that a finished card left in a reader is
    // never written again by mistake.
    NextCardNews FollowCards(const std::vector<CardOnHost>& cards);
    // While waiting: takes a card set up earlier in this sitting all the same, as the user
    // asked; false when it cannot be made ready.
    bool TakeCardAgain(const CardOnHost& card);

    // The cards of this sitting, in the order first tried; a card tried again keeps its row.
    void NoteSave(const CardSave& save);
    const std::vector<CardSave>& Saves() const { return m_saves; }
    // Whether a card was set up in this sitting (saved, or found holding the settings).
    bool HasSetUpCard() const;
    // The row of `card` (with its volume's `identity`) when it was set up in this sitting.
    const CardSave* SetUpRow(const CardOnHost& card, const std::string& identity) const;

    // `listener` runs after every change until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Listener listener);

private:
    void ChangeTo(bool readOnly, const std::string& cfgPath, const std::optional<CardOnHost>& card,
                  const CardVolume& volume);
    void TellListeners();
    bool Take(CardOnHost card);

    bool m_readOnly = false;
    std::optional<CardOnHost> m_card;
    CardVolume m_volume;
    std::string m_cfgPath;
    std::unique_ptr<HostVolumes> m_volumes;

    bool m_waiting = false;
    CardVolume m_setAside;  // the card just written, passed over as the cards set up are
    std::vector<CardSave> m_saves;

    std::shared_ptr<Subscription::Listeners> m_listeners;
    std::uint64_t m_nextId = 1;
};
