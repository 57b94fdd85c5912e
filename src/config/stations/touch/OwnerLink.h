#pragma once
// A non-owning link from a part to its owner (an object to its page, an icon to its panel).
//
// Owners hold their parts, not the other way round; but a part may outlive its owner while a
// deletion list, a selection or an edit snapshot still holds it. An owner that is a QObject is
// watched, so that a part whose owner is gone reads as having none instead of touching freed memory.

#include <QObject>
#include <QPointer>

namespace ConfigurationObjects::MicTemplates::Touch {

template <class Owner>
class OwnerLink {
public:
    OwnerLink() = default;
    explicit OwnerLink(Owner* owner)
        : m_owner(owner), m_watched(dynamic_cast<QObject*>(owner)), m_isWatched(m_watched != nullptr)
    {
    }

    /// The owner; none when there never was one or when a watched owner is gone.
    Owner* get() const { return m_isWatched && m_watched.isNull() ? nullptr : m_owner; }

private:
    Owner* m_owner = nullptr;
    QPointer<QObject> m_watched;
    bool m_isWatched = false;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
