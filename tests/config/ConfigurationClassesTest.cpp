// What every configuration class gets by binding its properties to its record: the record comes back
// through the object unchanged, a cancelled edit restores every property it could change, a merge
// copies them all, and every annotation row names a real property.

#include "core/BindingRegistry.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/AnnotationRegistry.h"
#include "support/FakeMorv.h"
#include "support/PropertyMutation.h"

#include <gtest/gtest.h>

#include <QMetaProperty>

namespace {

using GUI::BindingRegistry;

std::vector<const BindingRegistry::Entry*> boundClasses()
{
    std::vector<const BindingRegistry::Entry*> entries;
    for (const auto& entry : BindingRegistry::All())
        entries.push_back(&entry);
    return entries;
}

// Why a class sits out the tests that need an object of it.
constexpr const char* notMadeFromASystem =
    "the class has no constructor from a system alone (its binding's Create is empty), so these "
    "tests cannot make one";

class BoundClass : public ::testing::TestWithParam<const BindingRegistry::Entry*> {
protected:
    std::shared_ptr<GUI::QivViewModelBase> create()
    {
        if (!GetParam()->Create)
            return nullptr;
        return GetParam()->Create(root.get());
    }

    /// The values of the object's edited properties, by name: what a class leaves out of its edits
    /// (a value the device reports, say) is no property a cancel must restore.
    static QList<std::pair<QByteArray, QVariant>> editedValues(GUI::QivViewModelBase& object)
    {
        QList<std::pair<QByteArray, QVariant>> values;
        for (const QMetaProperty& property : object.EditedProperties())
            values.append({property.name(), property.read(&object)});
        return values;
    }

    /// Gives every edited property a value unlike its current one; names the ones it could not change.
    static QStringList changeEveryProperty(GUI::QivViewModelBase& object)
    {
        QStringList unchanged;
        for (const auto& [name, value] : editedValues(object)) {
            const auto changed = TestSupport::ChangedValue(value);
            if (!changed) {
                if (!TestSupport::IsObjectReference(value.metaType()))
                    unchanged.append(QString::fromLatin1(name) + " (" + value.metaType().name() + ")");
                continue;
            }
            object.setProperty(name.constData(), *changed);
        }
        return unchanged;
    }

    std::shared_ptr<TestSupport::FakeMorv> root = TestSupport::FakeMorv::Create();
};

std::string className(const ::testing::TestParamInfo<const BindingRegistry::Entry*>& info)
{
    std::string name = info.param->Type->className();
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
}

TEST(ConfigurationClasses, TheClassesRegisterTheirBindings)
{
    EXPECT_FALSE(BindingRegistry::All().isEmpty());
}

TEST_P(BoundClass, TheRecordComesBackThroughTheObject)
{
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    EXPECT_EQ(GetParam()->RoundTrip(*object), QStringList());
}

TEST_P(BoundClass, CancelWithoutAnEditChangesNothing)
{
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    const auto before = editedValues(*object);
    object->MarkClean();
    object->BeginEdit();
    object->CancelEdit();
    EXPECT_EQ(editedValues(*object), before);
    EXPECT_FALSE(object->GetIsDirty()) << "a cancel with nothing edited marks nothing changed";
}

TEST_P(BoundClass, CancelRestoresEveryEditedProperty)
{
    const auto object = create();
    if (!object)
        GTEST_SKIP() << notMadeFromASystem;
    const auto before = editedValues(*object);
    object->BeginEdit();
    EXPECT_EQ(changeEveryProperty(*object), QStringList()) << "types without a rule in PropertyMutation.cpp";
    object->CancelEdit();
    const auto after = editedValues(*object);
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i].second == before[i].second) << before[i].first.constData();
}

TEST_P(BoundClass, MergeCopiesEveryEditedProperty)
{
    const auto source = create();
    const auto target = create();
    if (!source || !target)
        GTEST_SKIP() << notMadeFromASystem;
    changeEveryProperty(*source);
    // What makes an object itself (its ID, its type) may stay out of a merge; the class says so.
    // The target takes those from the source first, as a merge of a discovered object into a
    // configured one of the same kind meets them, so that the merged values can apply.
    QList<QByteArray> mergedNames;
    for (const QMetaProperty& property : target->MergedProperties())
        mergedNames.append(property.name());
    for (const auto& [name, value] : editedValues(*source)) {
        if (!mergedNames.contains(name))
            target->setProperty(name.constData(), value);
    }
    target->MergeFrom(*source);
    const auto expected = editedValues(*source);
    const auto merged = editedValues(*target);
    ASSERT_EQ(merged.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (mergedNames.contains(expected[i].first)) {
            EXPECT_TRUE(merged[i].second == expected[i].second) << expected[i].first.constData();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registered, BoundClass, ::testing::ValuesIn(boundClasses()), className);

TEST(ConfigurationClasses, EveryAnnotationRowNamesAProperty)
{
    for (const QMetaObject* type : GUI::DataAnnotations::AnnotationRegistry::AnnotatedClasses()) {
        for (const auto& [name, annotations] : GUI::DataAnnotations::AnnotationRegistry::TableOf(*type)->Properties())
            EXPECT_GE(type->indexOfProperty(name.toLatin1().constData()), 0) << type->className() << "." << name.toStdString();
    }
}

} // namespace
