/*
 * Ties a line edit to the sample's Name and checks that a change on either side reaches the other
 * once, that the binding copes with the loss of its object, and that values convert to a
 * property's type. The show callback sets the edit's text, which emits textChanged and so calls
 * Write again; the counters below would reveal such an echo.
 */
#include "FormSample.h"
#include "ui/framework/dataform/PropertyBinding.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using GUI::DataForm::PropertyBinding;
using TestSupport::FormSample;

namespace {

// The binding stays null until bindName has run, so a test that uses it must call that first.
struct Binding : ::testing::Test {
    std::shared_ptr<FormSample> sample = std::make_shared<FormSample>();
    QLineEdit edit;
    QStringList shown;
    int writes = 0;
    PropertyBinding* binding = nullptr;

    void bindName()
    {
        // Connected before the binding exists, so a write made during its construction would be
        // counted too.
        QObject::connect(sample.get(), &FormSample::PropertyChanged, [this](const QString& name) {
            if (name == "Name")
                ++writes;
        });
        binding = new PropertyBinding(edit, *sample, "Name", [this](const QVariant& value) {
            shown.append(value.isValid() ? value.toString() : QStringLiteral("<none>"));
            edit.setText(value.toString());
        });
        // With the binding as context object, the connection ends when the binding is deleted and
        // the lambda cannot call a dead one.
        QObject::connect(&edit, &QLineEdit::textChanged, binding, [this](const QString& text) { binding->Write(text); });
    }
};

TEST_F(Binding, AChangeOnEitherSideShowsOnTheOtherOnce)
{
    bindName();
    // The callback has already run once for the starting value; Name is absent then and arrives as
    // an invalid QVariant.
    EXPECT_EQ(shown, QStringList{"<none>"});
    sample->SetName(QStringLiteral("Lobby"));
    EXPECT_EQ(edit.text(), "Lobby");
    EXPECT_EQ(shown, (QStringList{"<none>", "Lobby"}));
    EXPECT_EQ(writes, 1) << "showing a value does not write it back";

    QTest::keyClicks(&edit, "!");
    EXPECT_EQ(sample->Name(), "Lobby!");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(shown.size(), 2) << "the operator's own change is not shown again";
}

TEST_F(Binding, EndsWithTheEditorAndOutlivesNoObject)
{
    bindName();
    sample.reset(); // the object goes first
    EXPECT_EQ(binding->Read(), QVariant());
    binding->Write(QStringLiteral("x")); // nothing to write to, nothing happens
}

TEST_F(Binding, ValuesCrossAsPlainValues)
{
    struct Case {
        QMetaType type;
        QVariant value;
        QVariant expected;
    };
    const Case cases[] = {
        {QMetaType::fromType<std::optional<qint32>>(), QVariant(5), QVariant::fromValue(std::optional<qint32>(5))},
        {QMetaType::fromType<std::optional<qint32>>(), QVariant(), QVariant::fromValue(std::optional<qint32>())},
        {QMetaType::fromType<std::optional<Types::DtmfTypes>>(), QVariant(1),
         QVariant::fromValue(std::optional<Types::DtmfTypes>(Types::DtmfTypes::Info))},
        {QMetaType::fromType<Types::DtmfTypes>(), QVariant(1), QVariant::fromValue(Types::DtmfTypes::Info)},
        {QMetaType::fromType<qint32>(), QVariant(), QVariant(0)},
        {QMetaType::fromType<qint64>(), QVariant(QStringLiteral("12")), QVariant(qint64(12))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        const QVariant typed = PropertyBinding::ToPropertyType(c.type, c.value);
        // QVariant can find numbers of different types equal, so the type is checked before the
        // value.
        ASSERT_EQ(typed.metaType(), c.type);
        EXPECT_EQ(typed, c.expected);
    }
    // Text that is no number gives an invalid result, whereas an absent value for the same type
    // gives 0 in the table above.
    EXPECT_FALSE(PropertyBinding::ToPropertyType(QMetaType::fromType<qint32>(), QVariant(QStringLiteral("abc"))).isValid());
}

} // namespace
