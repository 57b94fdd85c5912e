#pragma once

#include "core/annotations/ValidationResult.h"

#include <QList>

namespace GUI::DataAnnotations {

/// A result that also carries the results it sums up, in the order they were added.
class CompositeValidationResult : public ValidationResult {
public:
    explicit CompositeValidationResult(QString errorMessage, QStringList memberNames = {});
    /// A copy of another result's message and member names.
    explicit CompositeValidationResult(const ValidationResult& other);

    void AddResult(ValidationResultPtr validationResult);
    const QList<ValidationResultPtr>& Results() const { return m_results; }

private:
    QList<ValidationResultPtr> m_results;
};

} // namespace GUI::DataAnnotations
