// Every optional property of every annotated configuration class is one the validation rules see
// through; otherwise a required rule on it would pass while the value is absent.
#include "core/OptionalValues.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

namespace {

TEST(OptionalProperties, EveryOptionalPropertyIsSeenThroughByTheRules)
{
    int optionals = 0;
    for (const QMetaObject* type : GUI::DataAnnotations::AnnotationRegistry::AnnotatedClasses()) {
        for (int i = 0; i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            if (!QByteArray(property.metaType().name()).startsWith("std::optional<"))
                continue;
            ++optionals;
            EXPECT_TRUE(GUI::OptionalValues::Unwraps(property.metaType()))
                << type->className() << "::" << property.name() << " is a " << property.metaType().name()
                << ": register its value type with OptionalValues";
        }
    }
    EXPECT_GT(optionals, 0) << "no annotated class was linked in";
}

} // namespace
