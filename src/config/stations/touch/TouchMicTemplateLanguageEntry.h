#pragma once
// A language a touch-screen station offers: its code and its name in the console's language.

#include <QList>
#include <QString>

namespace ConfigurationObjects::MicTemplates::Touch {

class TouchMicTemplateLanguageEntry {
public:
    explicit TouchMicTemplateLanguageEntry(QString languageCode) : m_languageCode(std::move(languageCode)) {}

    const QString& LanguageCode() const { return m_languageCode; }
    /// The catalogue's name of the language, read afresh; "Unknown" for a code the stations do
    /// not offer.
    QString LanguageName() const;

    /// "en", "zh", "de", "fr" and "ko", in that order.
    static const QList<TouchMicTemplateLanguageEntry>& Entries();

    friend bool operator==(const TouchMicTemplateLanguageEntry&, const TouchMicTemplateLanguageEntry&) = default;

private:
    QString m_languageCode;
};

} // namespace ConfigurationObjects::MicTemplates::Touch
