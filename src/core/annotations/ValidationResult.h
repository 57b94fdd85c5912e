#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace GUI::DataAnnotations {

/// A failed rule: a message and the names of the properties it concerns (possibly none, meaning
/// the object as a whole). Success is no result: a null ValidationResultPtr.
class ValidationResult {
public:
    explicit ValidationResult(QString errorMessage, QStringList memberNames = {});
    virtual ~ValidationResult() = default;

    const QString& ErrorMessage() const { return m_errorMessage; }
    const QStringList& MemberNames() const { return m_memberNames; }

private:
    QString m_errorMessage;
    QStringList m_memberNames;
};

using ValidationResultPtr = std::shared_ptr<const ValidationResult>;

} // namespace GUI::DataAnnotations
