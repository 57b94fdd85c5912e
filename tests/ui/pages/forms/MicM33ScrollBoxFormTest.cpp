// The scroll-box form in a page frame: what it opens on (and what it refuses, with the text and an
// empty form), OK that keeps the form open while the box is invalid, and Cancel that puts the box
// back as it was when the form opened.

#include "config/root/Morv.h"
#include "config/stations/MicM33Button.h"
#include "config/stations/MicM33ScrollBox.h"
#include "config/stations/MicM33ScrollItem.h"
#include "config/stations/MicM33Template.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/FakeMorvLookup.h"
#include "support/TaskWait.h"
#include "ui/editors/stations/MicM33ScrollBoxEditor.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/pages/configuration/Controllers.h"
#include "ui/pages/configuration/PageFixture.h"
#include "ui/pages/forms/MicM33ScrollBoxForm.h"

namespace {

using namespace std::chrono_literals;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Button;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollBox;
using ConfigurationObjects::MicTemplates::StationM33::MicM33ScrollItem;
using ConfigurationObjects::MicTemplates::StationM33::MicM33Template;
using Controls::Page::PageNavigator;
using Controls::Page::QivPageBaseParams;
using Views::Common::MicM33ScrollBoxForm;

// The root carries this ID and each navigation passes it, so the page parameters name the one
// system that the lookup holds.
const QUuid SystemId = QUuid::fromString(QStringLiteral("{6a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d}"));

// Holds one template with one button, placed under a signed-in system. The form is opened through
// a real navigator on top of the Controllers page, so that going back leads to another page and a
// test can tell an open form from a closed one.
class MicM33ScrollBoxFormTest : public PageTests::PageFixture {
protected:
    MicM33ScrollBoxFormTest()
    {
        root->SetUId(SystemId);
        context->SignIn(QStringLiteral("installer"), {QString::fromLatin1(MicM33ScrollBoxForm::InstallerRole)});
        lookup->Systems = {context};
        frame.SetRepository(lookup);
        frame.Register(QStringLiteral("Configuration.Controllers"), Views::Configuration::Controllers::staticMetaObject,
                       [] { return new Views::Configuration::Controllers; });
        frame.Register(QStringLiteral("Common.MicM33ScrollBoxForm"), MicM33ScrollBoxForm::staticMetaObject,
                       [] { return new MicM33ScrollBoxForm; });
        // Template 7 and button 3 are the pair that the parameter lists of the tests name, as {7,
        // 3}.
        micTemplate->SetID(7);
        root->AddMicM33Template(micTemplate);
        button->SetID(3);
        button->SetCaption1(QStringLiteral("Zones"));
        micTemplate->AddButton(button);
        // This page lies beneath the form. Without it, going back from the form would have no
        // earlier page to show.
        frame.Navigate(QStringLiteral("Configuration.Controllers"), QVariant::fromValue(QivPageBaseParams(SystemId, {})));
    }

    /// Opens the form with `parameters` and waits for its start-up.
    MicM33ScrollBoxForm* open(const QVariant& parameters)
    {
        // Clearing here leaves in errors just what this opening reports.
        errors.clear();
        frame.Navigate(QStringLiteral("Common.MicM33ScrollBoxForm"), QVariant::fromValue(QivPageBaseParams(SystemId, parameters)));
        auto* form = qobject_cast<MicM33ScrollBoxForm*>(frame.CurrentPage());
        // EXPECT is used because ASSERT needs a function that returns void. The caller gets null
        // when another page is current and has to check for it.
        EXPECT_TRUE(form);
        if (form) {
            EXPECT_TRUE(TestSupport::waitUntil([form] { return form->IsStartedUp(); }, 2s));
        }
        return form;
    }

    // The declaration order matters. The context is built from the root, the template takes a raw
    // pointer to the root and the button one to the template, so each must stand after the object
    // it uses. Destruction runs the other way, so the navigator goes before the lookup, the
    // context and the root.
    std::shared_ptr<ConfigurationObjects::Morv> root = std::make_shared<ConfigurationObjects::Morv>();
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(root);
    std::shared_ptr<TestSupport::FakeMorvLookup> lookup = std::make_shared<TestSupport::FakeMorvLookup>();
    PageNavigator frame;
    std::shared_ptr<MicM33Template> micTemplate = std::make_shared<MicM33Template>(root.get());
    std::shared_ptr<MicM33Button> button = std::make_shared<MicM33Button>(micTemplate.get());
};

// Runs each parameter list against the same button. A refused list must leave the form, its editor
// and the button without a box, while an accepted one must give all three the same new box.
TEST_F(MicM33ScrollBoxFormTest, ItOpensOnTheButtonsBoxOrSaysWhyNot)
{
    struct Row {
        const char* Name;
        QVariant Parameters;
        const char* Error; // none: the box opens
    };
    // The refused IDs would fail differently if they were converted. The text "7" names an
    // existing template, 7.5 could be rounded or cut to a whole number, and 1 << 40 is
    // 1099511627776, whose low 32 bits are zero, so cutting it would look up template 0. All three
    // must give the parameter text, not the one for a missing button.
    const Row rows[] = {
        {"template and button", QVariantList{7, 3}, nullptr},
        {"as 64-bit numbers", QVariantList{qint64(7), qint64(3)}, nullptr},
        {"a text for an ID", QVariantList{QStringLiteral("7"), 3}, "Must provide template id and button id"},
        {"a fraction", QVariantList{7.5, 3}, "Must provide template id and button id"},
        {"beyond 32 bits", QVariantList{qint64(1) << 40, 3}, "Must provide template id and button id"},
        {"one ID", QVariantList{7}, "Must provide template id and button id"},
        {"no list", QVariant(7), "Must provide template id and button id"},
        {"nothing", QVariant(), "Must provide template id and button id"},
        {"an unknown template", QVariantList{8, 3}, "Could not find mic button"},
        {"an unknown button", QVariantList{7, 4}, "Could not find mic button"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        // The rows share the button. A box left by an accepted row would hide whether the next row
        // creates one, and would fail the null check of the refused rows.
        button->SetScrollBox(nullptr);
        auto* form = open(row.Parameters);
        ASSERT_TRUE(form);
        if (row.Error) {
            EXPECT_EQ(errors, QStringList{row.Error});
            EXPECT_EQ(form->ScrollBox(), nullptr);
            EXPECT_EQ(form->ScrollBoxEditor()->ScrollBox(), nullptr);
            EXPECT_EQ(button->ScrollBox(), nullptr);
        } else {
            EXPECT_TRUE(errors.isEmpty());
            ASSERT_TRUE(button->ScrollBox()) << "a button without a box gets one";
            EXPECT_EQ(form->ScrollBox(), button->ScrollBox());
            EXPECT_EQ(form->ScrollBoxEditor()->ScrollBox(), button->ScrollBox());
            EXPECT_EQ(form->ScrollBoxEditor()->Context(), context.get());
        }
        // Leaves the form, so the next row again opens it from the Controllers page.
        frame.GoBack();
    }
}

TEST_F(MicM33ScrollBoxFormTest, OkNeedsAValidBoxAndCancelRestoresIt)
{
    auto box = std::make_shared<MicM33ScrollBox>(button.get());
    box->SetTitle(QStringLiteral("Floors"));
    box->SetWidth(300);
    box->SetTitleTextColor(box->ItemTextColor());
    auto item = std::make_shared<MicM33ScrollItem>(box.get());
    item->SetText(QStringLiteral("Ground"));
    box->AddScrollItem(item);
    button->SetScrollBox(box);
    // Kept before the edits, as the value that Cancel has to bring back.
    const auto titleColor = box->TitleTextColor();

    auto* form = open(QVariantList{7, 3});
    // The form works on the button's own box, not on a copy, so the edits made to box below are
    // edits of what the form shows.
    ASSERT_EQ(form->ScrollBox(), box);
    box->SetTitle(QStringLiteral("Wings"));
    box->SetWidth(120);
    box->SetTitleTextColor(box->SelectedItemBackgroundColor());
    // The local pointer keeps the removed item alive, so that the check after Cancel can ask for
    // this same item and not just an equal one.
    box->RemoveScrollItem(item);

    // The width is 120 here, so the missing item is the one thing wrong.
    form->Button_Click();
    EXPECT_EQ(errors, QStringList{"Must provide at least one scroll item."});
    EXPECT_EQ(frame.CurrentPage(), form) << "the form stays";
    errors.clear();
    // Now both the width and the items are missing, yet one error is expected: the width is
    // checked first and ends the validation.
    box->SetWidth(std::nullopt);
    form->Button_Click();
    EXPECT_EQ(errors, QStringList{"Must provide a width."});
    EXPECT_EQ(frame.CurrentPage(), form);
    box->SetWidth(120);

    form->Cancel_Click();
    EXPECT_EQ(box->Title(), "Floors");
    EXPECT_EQ(box->Width(), 300);
    EXPECT_EQ(box->TitleTextColor(), titleColor);
    EXPECT_EQ(box->ScrollItems().items(), QList<MicM33ScrollBox::ItemPtr>{item});
    EXPECT_NE(frame.CurrentPage(), form) << "and went back";

    // A valid change is kept by OK.
    form = open(QVariantList{7, 3});
    // Cancel has put back the item and the width of 300, so the box is valid again and OK can
    // accept the new title.
    box->SetTitle(QStringLiteral("Wings"));
    form->Button_Click();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(box->Title(), "Wings");
    // Compares the pointer only; the form is not used once OK has closed it.
    EXPECT_NE(frame.CurrentPage(), form);
}

} // namespace
