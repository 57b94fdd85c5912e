// The shown forms: the class's getter decides what shows, the declared setter stores and raises
// (through the base, quietly, or through the class's own store).

#include "DeclaredFixtures.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QStringList>

#include <string_view>

namespace DeclaredFixtures {

// The gate comes before the default, so a read while Carried is false gives none and leaves m_Rate
// untouched. The default is written straight into the field, not through SetRate, so reading
// raises nothing: the first open read turns an empty m_Rate into 30, and later reads return what
// is stored.
std::optional<qint32> Panel::Rate()
{
    if (!Carried)
        return std::nullopt;
    if (!m_Rate)
        m_Rate = 30;
    return m_Rate;
}

// An empty m_Reported becomes an engaged optional around a null QString, so a caller of this
// getter sees text in either case and never none.
std::optional<QString> Panel::Reported() { return m_Reported.value_or(QString()); }

// The gate hides m_Tuning without clearing it, so the number shows again once Carried is true.
std::optional<qint32> Panel::Tuning() { return Carried ? m_Tuning : std::nullopt; }

std::optional<qint32> Panel::Limit() { return m_Limit; }

} // namespace DeclaredFixtures

namespace {

using DeclaredFixtures::Panel;

QStringList raisedBy(Panel& panel, const std::function<void()>& change)
{
    QStringList raised;
    // The lambda writes to a local by reference, so the connection must be cut before the function
    // returns; otherwise a later notification from the panel would reach a dead list.
    const auto connection = QObject::connect(&panel, &Panel::PropertyChanged, [&](const QString& name) { raised.append(name); });
    change();
    QObject::disconnect(connection);
    return raised;
}

TEST(DeclaredProperties, ShownFormsArePropertiesInDeclaredOrder)
{
    const QMetaObject& type = Panel::staticMetaObject;
    QStringList names;
    // Starting at propertyOffset skips the properties inherited from the base, which leaves just
    // the ones Panel declares itself.
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        EXPECT_TRUE(property.isReadable() && property.isWritable()) << property.name();
        names.append(QString::fromLatin1(property.name()));
    }
    EXPECT_EQ(names, (QStringList{"Rate", "Reported", "Tuning", "Limit"}));
    EXPECT_EQ(type.property(type.indexOfProperty("Rate")).metaType(), QMetaType::fromType<std::optional<qint32>>());
}

TEST(DeclaredProperties, ShownSetterStoresRaisesItselfThenItsDependentsAndDirties)
{
    Panel panel;
    // This read also puts the 30 in place before MarkClean, so SetRate(12) below starts from a
    // stored value on a clean object.
    EXPECT_EQ(panel.Rate(), 30) << "the class's getter stores its default on the first read";
    panel.MarkClean();

    // IsDirty leads because the panel was clean; then come the property and its dependents in
    // order.
    EXPECT_EQ(raisedBy(panel, [&] { panel.SetRate(12); }), (QStringList{"IsDirty", "Rate", "Summary", "Range"}));
    EXPECT_TRUE(panel.IsDirty());
    EXPECT_EQ(panel.Rate(), 12);
    EXPECT_TRUE(raisedBy(panel, [&] { panel.SetRate(12); }).isEmpty()) << "the value already there changes nothing";

    // Hidden by the getter's gate, the setter still stores: the value comes back with the gate.
    panel.Carried = false;
    panel.SetRate(40);
    EXPECT_EQ(panel.Rate(), std::nullopt);
    panel.Carried = true;
    EXPECT_EQ(panel.Rate(), 40);
}

TEST(DeclaredProperties, UntrackedAndQuietShownSettersLeaveTheObjectClean)
{
    Panel panel;
    panel.MarkClean();
    DeclaredFixtures::IPanel& asInterface = panel;

    // The panel is clean here, so a tracked setter would have put IsDirty in front; the single
    // name proves this one does not track.
    EXPECT_EQ(raisedBy(panel, [&] { asInterface.SetReported(QStringLiteral("2.1")); }), QStringList{"Reported"});
    EXPECT_EQ(asInterface.Reported(), QStringLiteral("2.1"));
    // Nothing is raised, yet the next read gives 7: the quiet form stores without telling
    // listeners.
    EXPECT_TRUE(raisedBy(panel, [&] { asInterface.SetTuning(7); }).isEmpty());
    EXPECT_EQ(asInterface.Tuning(), 7);
    EXPECT_FALSE(panel.IsDirty());

    // The getters are the class's: a reported none shows as empty text, a tuning outside the gate as none.
    asInterface.SetReported(std::nullopt);
    EXPECT_EQ(asInterface.Reported(), QString());
    panel.Carried = false;
    EXPECT_EQ(asInterface.Tuning(), std::nullopt);
}

TEST(DeclaredProperties, EachDeclarationYieldsItsNameConstant)
{
    // Being checked at compile time, these also prove that the name constants can be used in
    // constant expressions.
    static_assert(std::string_view(Panel::RateProperty.Latin1()) == "Rate");
    static_assert(std::string_view(DeclaredFixtures::IPanel::TuningProperty.Latin1()) == "Tuning");
    const QString limit = Panel::LimitProperty;
    EXPECT_EQ(limit, QStringLiteral("Limit"));
    EXPECT_FALSE(limit.isNull()) << "notifications refuse a null name";
    EXPECT_TRUE(Panel::ReportedProperty == QStringLiteral("Reported"));
    EXPECT_FALSE(Panel::ReportedProperty == QStringLiteral("Report"));
    EXPECT_GE(Panel::staticMetaObject.indexOfProperty(Panel::TuningProperty.Latin1()), 0);
}

TEST(DeclaredProperties, StoredByFormGoesThroughTheClassesStore)
{
    Panel panel;
    panel.MarkClean();

    EXPECT_EQ(raisedBy(panel, [&] { panel.SetLimit(3); }), (QStringList{"IsDirty", "Limit", "Summary"}));
    // The store is called once and gets the property's name, while the raised names still match
    // those of an ordinary tracked setter.
    EXPECT_EQ(panel.Stores, QStringList{"Limit"});
    EXPECT_EQ(panel.Limit(), 3);
}

} // namespace
