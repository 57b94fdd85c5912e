#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>

namespace Printing::Html {

/// Text for the report that is always written escaped: every value taken from the configuration
/// travels as a Text, so none of it can open an element of its own. A Text is a view: the string it
/// shows must outlive it (a printer makes one within the expression that writes it).
class Text {
public:
    constexpr Text() = default;
    constexpr Text(QStringView text) : m_text(text) {}
    Text(const QString& text) : m_text(text) {}
    constexpr QStringView view() const { return m_text; }

private:
    QStringView m_text;
};

/// Markup written as it stands. It can only be made from a string literal of our own source, so
/// a configuration value can never become one.
class Markup {
public:
    template <std::size_t N>
    consteval Markup(const char16_t (&literal)[N]) : m_text(literal, qsizetype(N - 1))
    {
    }
    constexpr QStringView view() const { return m_text; }

private:
    QStringView m_text;
};

} // namespace Printing::Html
