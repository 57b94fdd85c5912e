#pragma once
// One visit of a page, from its opening to its leaving or its end. Work the page starts (a reply it
// awaits, a timer's send) takes the visit's token, and after each await goes on only while that
// visit lasts: a page that has been left, reopened or destroyed since shows no message and sends
// nothing more. The token owns its flag, so it may outlive the page that gave it.
//
// Lives on the UI thread.

#include <memory>

namespace Controls::Page {

class PageVisit {
public:
    class Token {
    public:
        Token() = default;
        /// The visit this token was taken in is still running.
        bool Lasts() const { return m_running && *m_running; }

    private:
        friend class PageVisit;
        explicit Token(std::shared_ptr<const bool> running) : m_running(std::move(running)) {}
        std::shared_ptr<const bool> m_running;
    };

    PageVisit() = default;
    ~PageVisit() { End(); }
    PageVisit(const PageVisit&) = delete;
    PageVisit& operator=(const PageVisit&) = delete;

    /// Starts a new visit; the tokens of the one before stop lasting.
    void Begin()
    {
        End();
        m_running = std::make_shared<bool>(true);
    }
    /// Ends the running visit, if any.
    void End()
    {
        if (m_running)
            *m_running = false;
        m_running.reset();
    }
    /// A token of the running visit; one that never lasts between visits.
    Token Current() const { return Token(m_running); }

private:
    std::shared_ptr<bool> m_running;
};

} // namespace Controls::Page
