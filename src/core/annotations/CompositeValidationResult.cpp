/*
 * A validation result that can gather further results beneath its own message and member names.
 */
#include "core/annotations/CompositeValidationResult.h"

namespace GUI::DataAnnotations {

CompositeValidationResult::CompositeValidationResult(QString errorMessage, QStringList memberNames)
    : ValidationResult(std::move(errorMessage), std::move(memberNames))
{
}

// Takes over the message and member names only; results gathered in another composite are not
// copied.
CompositeValidationResult::CompositeValidationResult(const ValidationResult& other)
    : ValidationResult(other.ErrorMessage(), other.MemberNames())
{
}

void CompositeValidationResult::AddResult(ValidationResultPtr validationResult)
{
    m_results.append(std::move(validationResult));
}

} // namespace GUI::DataAnnotations
