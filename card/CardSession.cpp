/*
 * Holds the state of one sitting: the current card, the rows of saves and whether another card is
 * awaited. Changes of card go through ChangeTo, which tells the listeners only when a compared
 * value differs, while NoteSave tells them itself. After WaitForNextCard, FollowCards separates
 * cards already set up from new ones, and a single new one goes through Take to UseCard, which
 * ends the wait. Unless the session is waiting, FollowCards and TakeCardAgain take nothing.
 */
#include "card/CardSession.h"

#include "card/DriveScan.h"
#include "card/VolumeProviders.h"

#include <algorithm>
#include <vector>

namespace
{
bool SameCard(const std::optional<CardOnHost>& a, const std::optional<CardOnHost>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    // Past the first test both are set or both empty, so checking one is enough. The names are not
    // compared: a change in them alone is not news.
    return !a || (a->entry == b->entry && a->drive == b->drive && a->root == b->root && a->label == b->label);
}

bool SameVolume(const CardVolume& a, const CardVolume& b)
{
    return a.cfgPath == b.cfgPath && a.root == b.root && a.identity == b.identity;
}
}  // namespace

HostVolumes& CardSession::Volumes()
{
    if (!m_volumes)
        m_volumes = MakeHostVolumes();
    return *m_volumes;
}

CardSession::Subscription::Subscription(Subscription&& other) noexcept
    : m_listeners(std::move(other.m_listeners)),
      m_id(other.m_id)
{
    other.m_listeners.reset();
}

CardSession::Subscription& CardSession::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        // Ends the subscription held so far; once its id is overwritten, nothing could remove that
        // listener.
        Cancel();
        m_listeners = std::move(other.m_listeners);
        m_id = other.m_id;
        other.m_listeners.reset();
    }
    return *this;
}

CardSession::Subscription::~Subscription()
{
    Cancel();
}

void CardSession::Subscription::Cancel()
{
    // The lock fails once the list is gone, so cancelling after the session has ended does
    // nothing.
    if (const std::shared_ptr<Listeners> listeners = m_listeners.lock())
        listeners->erase(m_id);
    m_listeners.reset();
}

CardSession::CardSession() : m_listeners(std::make_shared<Subscription::Listeners>())
{
}

void CardSession::UseCard(const std::string& cfgPath, const std::optional<CardOnHost>& card, const CardVolume& volume)
{
    // Set before ChangeTo, because listeners run inside it and may ask IsWaitingForCard.
    m_waiting = false;
    ChangeTo(false, cfgPath, card, volume);
}

void CardSession::ContinueReadOnly()
{
    m_waiting = false;
    ChangeTo(true, std::string(), std::nullopt, CardVolume());
}

void CardSession::Clear()
{
    m_waiting = false;
    m_saves.clear();
    ChangeTo(false, std::string(), std::nullopt, CardVolume());
}

void CardSession::WaitForNextCard(bool passOver)
{
    // Must be copied before ChangeTo blanks m_volume.
    m_setAside = passOver ? m_volume : CardVolume();
    m_waiting = true;
    ChangeTo(false, std::string(), std::nullopt, CardVolume());
}

NextCardNews CardSession::FollowCards(const std::vector<CardOnHost>& cards)
{
    NextCardNews news;
    if (!m_waiting)
        return news;
    HostVolumes& volumes = Volumes();
    std::vector<CardOnHost> fresh;
    for (const CardOnHost& card : cards) {
        const std::string identity = volumes.VolumeIdentity(card.root);
        // An unknown identity never counts as the card just written; otherwise two cards without
        // one would look alike.
        const bool justWritten = !m_setAside.identity.empty() && identity == m_setAside.identity;
        if (justWritten || SetUpRow(card, identity))
            news.setUp.push_back(card);
        else
            fresh.push_back(card);
    }
    // The session keeps waiting, so a later call can take the card left when the others are out.
    if (fresh.size() > 1) {
        news.several = fresh;
        return news;
    }
    if (fresh.empty())
        return news;
    news.taken = Take(fresh.front());
    return news;
}

bool CardSession::TakeCardAgain(const CardOnHost& card)
{
    return m_waiting && Take(card);
}

// A card the system has not mounted is mounted now, as the drive dialog's OK does; one that
// cannot be stays waiting.
bool CardSession::Take(CardOnHost card)
{
    HostVolumes& volumes = Volumes();
    if (!volumes.MakeReady(card.drive))
        return false;
    // Read after MakeReady, since mounting can settle where the card is; the path and volume below
    // build on it.
    card.root = volumes.RealPath(card.drive);
    const std::string cfgPath = volumes.RealPath(CellCfgPath(card.drive));
    UseCard(cfgPath, card, DescribeCardAt(volumes, cfgPath, card.root));
    return true;
}

const CardSave* CardSession::SetUpRow(const CardOnHost& card, const std::string& identity) const
{
    for (const CardSave& row : m_saves) {
        if (row.outcome == CardSave::Failed)
            continue;
        // A known identity decides alone: another card with the same label in the same place is
        // still new. Without one, only rows that also lack it are compared, by place and label.
        if (identity.empty() ? row.identity.empty() && row.card.IsSameCard(card) : row.identity == identity)
            return &row;
    }
    return nullptr;
}

void CardSession::NoteSave(const CardSave& save)
{
    // Unlike SetUpRow, this also matches failed rows, so a retry that succeeds replaces the
    // failure.
    const auto same = std::find_if(m_saves.begin(), m_saves.end(), [&save](const CardSave& row) {
        return save.identity.empty() ? row.identity.empty() && row.card.IsSameCard(save.card)
                                     : row.identity == save.identity;
    });
    if (same == m_saves.end())
        m_saves.push_back(save);
    else
        *same = save;
    TellListeners();
}

bool CardSession::HasSetUpCard() const
{
    return std::any_of(m_saves.begin(), m_saves.end(),
                       [](const CardSave& row) { return row.outcome != CardSave::Failed; });
}

CardSession::Subscription CardSession::Subscribe(Listener listener)
{
    // Ids are not reused, so an old subscription cannot remove a newer listener.
    const std::uint64_t id = m_nextId++;
    m_listeners->emplace(id, std::move(listener));
    return Subscription(m_listeners, id);
}

void CardSession::ChangeTo(bool readOnly, const std::string& cfgPath, const std::optional<CardOnHost>& card,
                           const CardVolume& volume)
{
    if (readOnly == m_readOnly && cfgPath == m_cfgPath && SameCard(card, m_card) && SameVolume(volume, m_volume))
        return;
    // All four are set before the listeners run, so that they see the new state whole.
    m_readOnly = readOnly;
    m_cfgPath = cfgPath;
    m_card = card;
    m_volume = volume;
    TellListeners();
}

void CardSession::TellListeners()
{
    // A listener may end its own or another's subscription (its window closing), or the
    // session itself: each is looked up afresh, and the list is held until the round ends.
    const std::shared_ptr<Subscription::Listeners> listeners = m_listeners;
    // The ids are fixed at the start: a listener added during the round is first called in the
    // next. After the loop starts no member may be touched, as the session may be gone.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, listener] : *listeners)
        ids.push_back(id);
    for (const std::uint64_t id : ids) {
        const auto found = listeners->find(id);
        if (found == listeners->end())
            continue;
        const Listener listener = found->second;  // a copy: the entry may go while it runs
        listener();
    }
}
