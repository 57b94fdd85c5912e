#pragma once
#include <memory>

namespace LiveFeed {

// What a feed's event hands its subscribers: the kind's wrapper over the record that arrived.
// Every subscriber of one message sees the same wrapper.
template <class T> class QivLiveFeedMessageEventArgs
{
public:
    explicit QivLiveFeedMessageEventArgs(std::shared_ptr<T> message) : m_message(std::move(message)) {}

    T& Message() const { return *m_message; }
    const std::shared_ptr<T>& SharedMessage() const { return m_message; }

private:
    std::shared_ptr<T> m_message;
};

} // namespace LiveFeed
