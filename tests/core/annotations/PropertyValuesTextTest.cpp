// The text a form or grid shows for a property's value.
#include "core/annotations/PropertyValues.h"

#include <QVariant>

#include <gtest/gtest.h>

using GUI::DataAnnotations::PropertyValues;

// Sends integers of several widths and a string through PropertyValues::textOf and compares the
// text; the one-byte types matter because they are character types in C++, so quint8(5) must give
// "5" and not a control character.
TEST(PropertyValuesText, NumbersShowAsNumbersWhateverTheirWidth)
{
    const struct {
        QVariant Value;
        const char* Shown;
    } cases[] = {
        {QVariant::fromValue(quint8(5)), "5"},
        {QVariant::fromValue(quint8(255)), "255"},
        {QVariant::fromValue(qint8(-3)), "-3"},
        {QVariant::fromValue(quint16(65535)), "65535"},
        {QVariant::fromValue(qint32(-7)), "-7"},
        {QVariant::fromValue(QStringLiteral("A")), "A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PropertyValues::textOf(c.Value), QString::fromLatin1(c.Shown)) << c.Value.metaType().name();
}
