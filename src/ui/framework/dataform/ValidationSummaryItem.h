#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <tuple>

namespace GUI::Controls {

/// One row of a data form's validation summary: the display name of a property and its messages.
///
/// The messages are shared, not copied: two rows are equal when they name the same member and hold
/// the very same list, so a page can tell a row of the last validation from one of an earlier run
/// even when the texts agree.
class ValidationSummaryItem {
public:
    using ErrorList = std::shared_ptr<const QStringList>;

    ValidationSummaryItem(QString memberName, ErrorList errors)
        : m_errors(std::move(errors)), m_memberName(std::move(memberName))
    {
    }

    const ErrorList& Errors() const { return m_errors; }
    const QString& MemberName() const { return m_memberName; }

    bool operator==(const ValidationSummaryItem& other) const
    {
        return m_memberName == other.m_memberName && m_errors == other.m_errors;
    }

    /// "ValidationSummaryItem { Errors = [first, second], MemberName = Port }".
    QString ToString() const;

    /// Deconstruction into (member name, errors): `auto [name, errors] = item.Deconstruct();`.
    std::tuple<QString, ErrorList> Deconstruct() const { return {m_memberName, m_errors}; }

private:
    ErrorList m_errors;
    QString m_memberName;
};

size_t qHash(const ValidationSummaryItem& item, size_t seed = 0);

} // namespace GUI::Controls
