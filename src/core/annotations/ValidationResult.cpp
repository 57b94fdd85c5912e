/*
 * Stores a failure's message and member names, moved in from by-value parameters.
 */
#include "core/annotations/ValidationResult.h"

namespace GUI::DataAnnotations {

ValidationResult::ValidationResult(QString errorMessage, QStringList memberNames)
    : m_errorMessage(std::move(errorMessage)), m_memberNames(std::move(memberNames))
{
}

} // namespace GUI::DataAnnotations
