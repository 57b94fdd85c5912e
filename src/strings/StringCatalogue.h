#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Types {

// The lookup object over the string tables: ":/strings/ApplicationStrings.json" (neutral) and
// ":/strings/ApplicationStrings.<culture>.json", each a flat JSON object key -> text.
//
// A table is read on the first lookup that needs it and kept; a culture's texts are resolved once
// (for every key, the first table along the culture's fallback chain that holds it), so a lookup
// after that is an index into a vector and copies one shared QString. A table that is missing is
// passed over; one that cannot be read is reported once with a warning and passed over as well.
// Safe to use from several threads.
class StringCatalogue
{
public:
    // The texts of one culture, indexed like StringKeys::All().
    class CultureTexts
    {
    public:
        const QString& Culture() const { return culture_; }
        // A null QString when no table along the chain holds the key.
        const QString& At(int index) const { return texts_[static_cast<std::size_t>(index)]; }

    private:
        friend class StringCatalogue;
        QString culture_;
        std::vector<QString> texts_;
    };

    // Tables are read from "<resourceBase>.json" and "<resourceBase>.<culture>.json".
    explicit StringCatalogue(QString resourceBase = QStringLiteral(":/strings/ApplicationStrings"));
    ~StringCatalogue();
    StringCatalogue(const StringCatalogue&) = delete;
    StringCatalogue& operator=(const StringCatalogue&) = delete;

    // The text of a key in the user-interface language (the default QLocale), or a null QString
    // when the catalogue has no such key.
    QString GetString(QStringView key) const;
    // The text of a key in a culture; a null culture means the user-interface language.
    QString GetString(QStringView key, const QString& culture) const;
    // For keys given as QString or as an ASCII literal.
    QString GetString(const QString& key) const { return GetString(QStringView(key)); }
    QString GetString(const QString& key, const QString& culture) const { return GetString(QStringView(key), culture); }

    // The resolved texts of a culture (any spelling CultureName::Canonical accepts).
    const CultureTexts& TextsFor(const QString& culture) const;
    // The resolved texts of the user-interface language; cheap to call on every lookup.
    const CultureTexts& UserInterfaceTexts() const;

    // The keys that the culture's own table holds ("" for the neutral table), in index order.
    QStringList TableKeys(const QString& culture) const;

private:
    using Table = std::vector<QString>;

    const Table& tableLocked(const QString& canonical) const;
    const CultureTexts& resolveLocked(const QString& canonical) const;

    const quint64 id_;
    const QString resourceBase_;
    mutable std::mutex mutex_;
    mutable std::map<QString, std::unique_ptr<Table>> tables_;
    mutable std::map<QString, std::unique_ptr<CultureTexts>> resolved_;
    // Culture names as callers spelled them, mapped to their resolved texts.
    mutable QHash<QString, const CultureTexts*> byGivenName_;
};

} // namespace Types
