#include "core/dataform/ItemValidation.h"

#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/AnnotationValidator.h"
#include "core/annotations/PropertyValues.h"

namespace GUI::DataForm {

namespace {

using namespace DataAnnotations;

// Whether a failure filed under `memberName` is kept: always, unless the member's field is hidden
// because its controlling member (visibility annotation) is false. Rules also name members that are
// no properties (plain getters, references resolved from IDs): those have no field to hide.
bool isRecorded(QivViewModelBase& item, const QString& memberName)
{
    const PropertyAnnotations* annotations = AnnotationRegistry::Find(*item.metaObject(), memberName);
    if (!annotations || !annotations->VisibilityControlled || annotations->VisibilityControlled->MemberName.isEmpty())
        return true;
    const auto controlling = PropertyValues::read(item, annotations->VisibilityControlled->MemberName);
    return controlling && controlling->toBool();
}

} // namespace

ItemValidation::Outcome ItemValidation::ValidateItem(QivViewModelBase& item, bool overrideValidation)
{
    QList<ValidationResultPtr> failures;
    if (overrideValidation) {
        AnnotationValidator::TryValidateObject(item, failures, true);
        item.ClearErrors();
        for (const ValidationResultPtr& failure : failures) {
            if (failure->MemberNames().isEmpty()) {
                item.AddError(QString(), failure->ErrorMessage());
                continue;
            }
            for (const QString& member : failure->MemberNames())
                if (isRecorded(item, member))
                    item.AddError(member, failure->ErrorMessage());
        }
    } else {
        item.ClearErrors();
        if (AnnotationValidator::TryValidateObject(item, failures, false))
            return {};
        for (const ValidationResultPtr& failure : failures) {
            if (failure->MemberNames().isEmpty())
                item.AddError(QString(), failure->ErrorMessage());
            for (const QString& member : failure->MemberNames())
                item.AddError(member, failure->ErrorMessage());
        }
    }

    Outcome outcome;
    for (const PropertyErrors& entry : item.Errors())
        outcome.Summary.append(entry);
    outcome.Valid = outcome.Summary.isEmpty();
    return outcome;
}

} // namespace GUI::DataForm
