/*
 * Moves a language's four values between the entry and its record and builds the text shown for
 * it. ParseModel and ApplyToModel mirror each other, so a value added to one belongs in the other
 * too.
 */
#include "config/root/LanguageEntry.h"

namespace ConfigurationObjects {

LanguageEntry::LanguageEntry(const std::optional<QString>& code, const std::optional<QString>& description, qint32 qivCode,
                             bool voskelEnabled)
    : m_VOSKELEnabled(voskelEnabled), m_langCode(code), m_langDescription(description), m_qivCode(qivCode)
{
}

QString LanguageEntry::DisplayString()
{
    // A missing description counts as empty text, which leaves " - 0" for number 0.
    return QStringLiteral("%1 - %2").arg(m_langDescription.value_or(QString())).arg(m_qivCode);
}

void LanguageEntry::ParseModel(const Model::LanguageEntry& m)
{
    m_langDescription = m.Description;
    m_qivCode = m.QIVCode;
    m_langCode = m.LanguageCode;
    m_VOSKELEnabled = m.VOSKELEnabled;
}

void LanguageEntry::ApplyToModel(Model::LanguageEntry& m)
{
    m.Description = m_langDescription;
    m.QIVCode = m_qivCode;
    m.LanguageCode = m_langCode;
    m.VOSKELEnabled = m_VOSKELEnabled;
}

} // namespace ConfigurationObjects

#include "moc_LanguageEntry.cpp"
