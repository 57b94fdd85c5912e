/*
 * Exercises the small parts of the data form on their own, with no item loaded and no form built.
 * Labels run through a table of given and stored texts, the viewer, group box and ending arguments
 * are checked in their starting and changed states, and the summary item for what makes two of
 * them equal. The tests share no state, so their order does not matter.
 */
#include "ui/framework/dataform/DataField.h"
#include "ui/framework/dataform/DataFormEditEndingEventArgs.h"
#include "ui/framework/dataform/DescriptionViewer.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/framework/dataform/ValidationSummaryItem.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace GUI::DataForm;
using GUI::Controls::ValidationSummaryItem;

namespace {

TEST(DataField, LabelLosesEveryTrailingColon)
{
    struct Case {
        std::optional<QString> given;
        std::optional<QString> stored;
    };
    const Case cases[] = {
        {QStringLiteral("Name"), QStringLiteral("Name")},
        {QStringLiteral("Name:"), QStringLiteral("Name")},
        {QStringLiteral("Name::"), QStringLiteral("Name")},
        {QStringLiteral(":"), QStringLiteral("")},
        {QStringLiteral("a:b"), QStringLiteral("a:b")},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        DataField field;
        field.SetLabel(c.given);
        EXPECT_EQ(field.Label(), c.stored) << c.given.value_or("<none>").toStdString();
        // The widget cannot show an absent label, so it must hold empty text then; a null and an
        // empty QString compare equal here.
        EXPECT_EQ(field.LabelWidget()->text(), c.stored.value_or(QString()));
    }
    DataField field;
    EXPECT_FALSE(field.IsReadOnly());
    EXPECT_EQ(field.Description(), std::nullopt);
}

TEST(DataFormParts, DescriptionGroupBoxAndEventArguments)
{
    DescriptionViewer viewer;
    viewer.SetDescription(QStringLiteral("Help"));
    EXPECT_EQ(viewer.Text(), "Help");
    viewer.SetDescription(std::nullopt);
    EXPECT_EQ(viewer.Text(), "");

    GUI::Controls::GroupBox box;
    EXPECT_EQ(box.Header(), "");
    // QString's == takes null and empty as equal, so the line above would pass for a null header
    // too. This one demands a header that is empty but not null.
    EXPECT_FALSE(box.Header().isNull());

    DataFormEditEndingEventArgs ending(DataFormEditAction::Commit);
    EXPECT_FALSE(ending.Cancel());
    ending.SetCancel(true);
    EXPECT_TRUE(ending.Cancel());
    EXPECT_EQ(ending.EditAction(), DataFormEditAction::Commit);
    EXPECT_EQ(static_cast<int>(DataFormEditAction::Cancel), 0);
}

TEST(ValidationSummaryItem, EqualByMemberNameAndTheSameList)
{
    const auto list = std::make_shared<const QStringList>(QStringList{"Must provide Port if Host Name is defined"});
    // The same texts behind another pointer: unequal items below prove that equality goes by the
    // identity of the list, not by its contents.
    const auto lookalike = std::make_shared<const QStringList>(*list);
    const ValidationSummaryItem item("Port", list);
    EXPECT_EQ(item, ValidationSummaryItem("Port", list));
    EXPECT_NE(item, ValidationSummaryItem("Port", lookalike));
    EXPECT_NE(item, ValidationSummaryItem("Host", list));
    EXPECT_EQ(qHash(item), qHash(ValidationSummaryItem("Port", list)));
    const ValidationSummaryItem copy = item;
    EXPECT_EQ(copy, item);
    const auto [name, errors] = item.Deconstruct();
    EXPECT_EQ(name, "Port");
    EXPECT_EQ(errors, list);
    EXPECT_EQ(item.ToString(), "ValidationSummaryItem { Errors = [Must provide Port if Host Name is defined], MemberName = Port }");
}

} // namespace
