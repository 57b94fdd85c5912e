// The selector picks the first entry whose class the item is or inherits; class names resolve
// through the meta-type system; the reference follows its object.
#include "logging/ArgumentNullException.h"
#include "ui/framework/templates/BindableObjectReference.h"
#include "ui/framework/templates/TypedDataTemplateSelector.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using Helpers::TypedDataTemplate;
using Helpers::TypedDataTemplateSelector;

namespace {

// The label marks the entry: its template ignores the item and builds a QLabel with that text, so
// a test can tell which entry was picked. The class must already be registered, or setting the
// name throws.
TypedDataTemplate entryFor(const char* className, const QString& label)
{
    TypedDataTemplate entry;
    entry.SetDataTypeString(QString::fromLatin1(className));
    entry.SetTemplate([label](QObject*) { return std::make_unique<QLabel>(label); });
    return entry;
}

QString labelOf(const TypedDataTemplate::Template& factory, QObject* item)
{
    const auto widget = factory(item);
    // The cast relies on the factory coming from entryFor. The text is returned by value, so it
    // outlives the widget, which is destroyed on return.
    return static_cast<QLabel*>(widget.get())->text();
}

class TypedDataTemplateSelectorTest : public testing::Test {
protected:
    // Registers the pointer types the tests name as strings, before an entry uses them; without
    // this "QPushButton" would not resolve to a class.
    TypedDataTemplateSelectorTest()
    {
        qRegisterMetaType<QWidget*>();
        qRegisterMetaType<QPushButton*>();
        qRegisterMetaType<QTimer*>();
    }
};

} // namespace

TEST_F(TypedDataTemplateSelectorTest, TheFirstFittingEntryWinsInListOrder)
{
    TypedDataTemplateSelector selector;
    selector.Templates = {entryFor("QWidget", QStringLiteral("widget")), entryFor("  QPushButton ", QStringLiteral("button"))};
    // The spaces around the name are trimmed before it is stored and looked up.
    EXPECT_EQ(selector.Templates[1].DataTypeString(), QStringLiteral("QPushButton"));
    EXPECT_EQ(selector.Templates[1].DataType(), &QPushButton::staticMetaObject);
    QPushButton button;
    // A button is also a QWidget, so the first entry wins although the second fits more closely.
    // Specific classes therefore belong before their bases, as after the swap.
    EXPECT_EQ(labelOf(selector.SelectTemplateCore(&button), &button), QStringLiteral("widget"));
    std::swap(selector.Templates[0], selector.Templates[1]);
    EXPECT_EQ(labelOf(selector.SelectTemplateCore(&button), &button), QStringLiteral("button"));
    QWidget plain;
    // A plain widget is no button, so the search passes the first entry and takes the second.
    EXPECT_EQ(labelOf(selector.SelectTemplateCore(&plain), &plain), QStringLiteral("widget"));
}

TEST_F(TypedDataTemplateSelectorTest, MissingItemsEntriesAndClassesAreToldApart)
{
    TypedDataTemplateSelector selector;
    // A null item gives an empty template even with an empty list, so it is checked before the
    // list is.
    EXPECT_FALSE(selector.SelectTemplateCore(nullptr));
    QTimer timer;
    try {
        selector.SelectTemplateCore(&timer);
        FAIL() << "an empty list gave a template";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "No DataTemplates found.");
    }
    selector.Templates = {entryFor("QPushButton", QStringLiteral("button"))};
    try {
        selector.SelectTemplateCore(&timer);
        FAIL() << "a timer got a button's template";
    } catch (const std::logic_error& error) {
        // The message names the item's own class, not the classes that the entries offer.
        EXPECT_STREQ(error.what(), "Could not find a matching template for type 'QTimer'.");
    }

    TypedDataTemplate entry;
    try {
        entry.SetDataTypeString(QStringLiteral(" QPushButon "));
        FAIL() << "a misspelt class resolved";
    } catch (const std::invalid_argument& error) {
        // The message shows the trimmed name. A null name is a different error, and after both
        // failures the entry still has no class.
        EXPECT_STREQ(error.what(), "Cannot derive type from QPushButon");
    }
    EXPECT_THROW(entry.SetDataTypeString(QString()), Logging::ArgumentNullException);
    EXPECT_EQ(entry.DataType(), nullptr);
}

TEST_F(TypedDataTemplateSelectorTest, TheReferenceFollowsItsObject)
{
    Helpers::BindableObjectReference reference;
    int changes = 0;
    QObject::connect(&reference, &Helpers::BindableObjectReference::ObjectChanged, [&] { ++changes; });
    EXPECT_EQ(reference.property("Object").value<QObject*>(), nullptr);
    auto target = std::make_unique<QObject>();
    reference.setProperty("Object", QVariant::fromValue(target.get()));
    // Setting the same object again, now through the method, is no change, so the count stays at
    // 1.
    reference.SetObject(target.get());
    EXPECT_EQ(reference.Object(), target.get());
    EXPECT_EQ(changes, 1);
    target.reset();
    // The reference does not own its object and reads as null once that is destroyed, instead of
    // pointing at freed memory.
    EXPECT_EQ(reference.Object(), nullptr);
}
