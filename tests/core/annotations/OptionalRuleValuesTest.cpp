// Optional values as the rules see them: an empty optional is no value, so a required rule fails;
// a set one is its value, of its own type.
#include "core/OptionalValues.h"
#include "core/annotations/PropertyValues.h"
#include "core/annotations/RequiredAttribute.h"
#include "core/types/Enumerations.h"

#include <QDate>
#include <QDateTime>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

using namespace GUI::DataAnnotations;

namespace {

// Checks that PropertyValues::ruleValue looks through a std::optional held in a QVariant before a
// rule sees it. This helper sends an empty and a set optional of one type through ruleValue and
// then through RequiredAttribute. The first test calls it for each listed type, and a second one
// compares OptionalValues::Types() with the enumerations known to Qt's meta-object system, so an
// enumeration added to the scopes without its optional type makes the test fail.
template <class T>
void expectSeenThrough(const T& present, const char* type)
{
    const RequiredAttribute required;
    // The context has no owner object; the required rule is judged here on the value alone.
    const ValidationContext context{nullptr, QStringLiteral("Value"), QStringLiteral("Value")};

    // An empty optional inside a QVariant still makes a valid QVariant, of the optional's type.
    // Without the unwrapping it would look like a present value.
    const QVariant absent = PropertyValues::ruleValue(QVariant::fromValue(std::optional<T>()));
    EXPECT_TRUE(PropertyValues::isNone(absent)) << type;
    EXPECT_NE(required.IsValid(absent, context), nullptr) << type << ": an absent value passed the required rule";

    const QVariant held = PropertyValues::ruleValue(QVariant::fromValue(std::optional<T>(present)));
    EXPECT_STREQ(held.metaType().name(), QMetaType::fromType<T>().name()) << type;
    // The type is compared before the value because value<T>() converts between types: a quint8
    // widened to int would still compare equal.
    EXPECT_TRUE(held.metaType() == QMetaType::fromType<T>() && held.value<T>() == present) << type;
    EXPECT_EQ(required.IsValid(held, context), nullptr) << type;
}

TEST(OptionalRuleValues, EveryOptionalTypeOfTheRecordsIsSeenThrough)
{
    expectSeenThrough<qint32>(-7, "qint32");
    // Two to the power of 40 does not fit into 32 bits, so a detour through int would change the
    // value.
    expectSeenThrough<qint64>(Q_INT64_C(1) << 40, "qint64");
    expectSeenThrough<quint8>(255, "quint8");
    expectSeenThrough<quint16>(65535, "quint16");
    expectSeenThrough<quint32>(4000000000u, "quint32");
    // Two to the power of 63 is one more than the largest signed 64-bit number, which catches a
    // detour through qint64.
    expectSeenThrough<quint64>(Q_UINT64_C(1) << 63, "quint64");
    expectSeenThrough<float>(1.5f, "float");
    expectSeenThrough<double>(0.25, "double");
    // A set optional holding false is a value, so the required rule must let it pass.
    expectSeenThrough<bool>(false, "bool");
    expectSeenThrough<QString>(QStringLiteral("text"), "QString");
    expectSeenThrough<QDate>(QDate(2024, 2, 29), "QDate");
    expectSeenThrough<QDateTime>(QDateTime(QDate(2024, 2, 29), QTime(12, 30), Qt::UTC), "QDateTime");
    expectSeenThrough<QUuid>(QUuid::fromString(u"{67c8770b-44f1-410a-ab9a-f9b5446f13ee}"), "QUuid");
    expectSeenThrough<Types::DeviceTypes>(Types::DeviceTypes::StationM26, "DeviceTypes");
    expectSeenThrough<Types::Genders>(Types::Genders::Male, "Genders");
    expectSeenThrough<Types::AudioVisual>(Types::AudioVisual::Both, "AudioVisual");
    expectSeenThrough<Types::LogicStates>(Types::LogicStates::Off, "LogicStates");
    expectSeenThrough<Types::PalloType>(Types::PalloType::Pallo, "PalloType");
    expectSeenThrough<Types::RtpCodec>(Types::RtpCodec::G722, "RtpCodec");
    expectSeenThrough<Types::TrunkAuthenticationSchema>(Types::TrunkAuthenticationSchema::Basic, "TrunkAuthenticationSchema");
    // Two flags combined, stored as a QFlags type, which is a different type from the enumeration
    // itself.
    expectSeenThrough<Types::AudioFeedTypes>(Types::AudioFeedType::AnalogIn | Types::AudioFeedType::DanteOut,
                                             "AudioFeedTypes");
}

TEST(OptionalRuleValues, EveryEnumerationIsCovered)
{
    // Compared without namespaces: a type's name is the compiler's, and GCC names the enumeration's
    // own namespace (std::optional<Types::DeviceEnumerations::DeviceTypes>) where clang names the
    // alias it was spelled with (std::optional<Types::DeviceTypes>).
    const auto unqualified = [](const QByteArray& name) {
        // Removes each name followed by two colons: std::optional<Types::DeviceTypes> becomes
        // optional<DeviceTypes>. Both sides of the comparison go through it.
        static const QRegularExpression qualifier(QStringLiteral("\\b\\w+::"));
        return QString::fromLatin1(name).remove(qualifier);
    };
    QSet<QString> unwrapped;
    for (const QMetaType& type : GUI::OptionalValues::Types())
        unwrapped.insert(unqualified(type.name()));
    for (const QMetaObject* scope : Types::EnumerationScopes) {
        for (int e = 0; e < scope->enumeratorCount(); ++e) {
            const QMetaEnum meta = scope->enumerator(e);
            // For a flag type enumName() gives the enumeration's name, not that of the flags, so
            // it can be used both alone and inside QFlags below.
            const QByteArray qualified = QByteArray(meta.scope()) + "::" + meta.enumName();
            const QByteArray optional = "std::optional<" + qualified + '>';
            EXPECT_TRUE(unwrapped.contains(unqualified(optional))) << optional.toStdString();
            // A flag enumeration needs two entries, one for the single value and one for the
            // combination, since a property may hold either.
            if (meta.isFlag()) {
                const QByteArray flags = "std::optional<QFlags<" + qualified + ">>";
                EXPECT_TRUE(unwrapped.contains(unqualified(flags))) << flags.toStdString();
            }
        }
    }
}

TEST(OptionalRuleValues, OtherValuesPassUnchanged)
{
    EXPECT_EQ(PropertyValues::ruleValue(QVariant(3)), QVariant(3));
    EXPECT_EQ(PropertyValues::ruleValue(QVariant(QStringLiteral("x"))), QVariant(QStringLiteral("x")));
    // An invalid QVariant stays invalid instead of turning into a default value, so it still reads
    // as no value.
    EXPECT_FALSE(PropertyValues::ruleValue(QVariant()).isValid());
}

} // namespace
