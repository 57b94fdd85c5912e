#pragma once
// A colour the installer may choose, with the default that holds while none is chosen. The first
// read stores the default as the choice (without a change notice); a colour with alpha 0 is kept
// as the transparent colour, whatever its other channels say.

#include <QColor>

#include <optional>

namespace ConfigurationObjects::MicTemplates::Touch {

class ChosenColor {
public:
    explicit ChosenColor(QColor fallback) : m_default(fallback) {}

    QColor Read();
    /// Stores the value; false when the choice already equals it in all four channels.
    bool Write(const QColor& value);
    /// Drops the choice, so that the default holds again.
    void Reset() { m_chosen.reset(); }
    /// Whether the colour read equals the default in all four channels.
    bool IsDefault() { return Read().rgba() == m_default.rgba(); }
    const QColor& Default() const { return m_default; }

private:
    QColor m_default;
    std::optional<QColor> m_chosen;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
