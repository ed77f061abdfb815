#include "card/CardSession.h"

#include <vector>

namespace
{
bool SameCard(const std::optional<CardOnHost>& a, const std::optional<CardOnHost>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->entry == b->entry && a->drive == b->drive && a->root == b->root &&
                  a->label == b->label);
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
    : m_listeners(std::move(other.m_listeners)), m_id(other.m_id)
{
    other.m_listeners.reset();
}

CardSession::Subscription& CardSession::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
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
    if (const std::shared_ptr<Listeners> listeners = m_listeners.lock())
        listeners->erase(m_id);
    m_listeners.reset();
}

CardSession::CardSession() : m_listeners(std::make_shared<Subscription::Listeners>()) {}

void CardSession::UseCard(const std::string& cfgPath, const std::optional<CardOnHost>& card,
                          const CardVolume& volume)
{
    ChangeTo(false, cfgPath, card, volume);
}

void CardSession::ContinueReadOnly()
{
    ChangeTo(true, std::string(), std::nullopt, CardVolume());
}

void CardSession::Clear()
{
    ChangeTo(false, std::string(), std::nullopt, CardVolume());
}

CardSession::Subscription CardSession::Subscribe(Listener listener)
{
    const std::uint64_t id = m_nextId++;
    m_listeners->emplace(id, std::move(listener));
    return Subscription(m_listeners, id);
}

void CardSession::ChangeTo(bool readOnly, const std::string& cfgPath,
                           const std::optional<CardOnHost>& card, const CardVolume& volume)
{
    if (readOnly == m_readOnly && cfgPath == m_cfgPath && SameCard(card, m_card) &&
        SameVolume(volume, m_volume))
        return;
    m_readOnly = readOnly;
    m_cfgPath = cfgPath;
    m_card = card;
    m_volume = volume;

    // A listener may end its own or another's subscription (its window closing), or the
    // session itself: each is looked up afresh, and the list is held until the round ends.
    const std::shared_ptr<Subscription::Listeners> listeners = m_listeners;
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
