// The prompt editor against a real root: which extension an opening finds, and the edit cycle of
// the eight slots (cancel restores, commit keeps, reset clears, a second BeginEdit keeps the first
// snapshot).
#include "ui/pages/PageFixture.h"

#include "config/actions/MorvTake.h"
#include "config/devices/endpoints/SipExtension.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/control/telephone/PromptEditorDataContext.h"
#include "ui/control/telephone/PromptEditorForm.h"
#include "ui/framework/dataform/QivDataForm.h"

using ConfigurationObjects::Devices::SipExtension;
using ViewModels::PromptEditorDataContext;
using Views::Configuration::PromptEditorForm;

namespace {

// The property names of the eight prompts, shared by the data context and the extension. The tests
// read both objects through this one list, so a slot renamed in one of them has to be renamed in
// the other and here.
constexpr const char* Slots[] = {"TalkPrompt",          "GoodbyePrompt",           "EventInitiatedPrompt",          "PasswordEntryPrompt",
                                 "IncorrectPasswordPrompt", "WaitingOnHostPrompt", "CannotStartAnnouncementPrompt", "ErrorOccurredPrompt"};

// Builds a root with two telephone interfaces, three prompts and one extension on each interface:
// 201 on the first, 301 on the second. Just the first extension is kept for the tests; the other
// is there to be not found.
class PromptEditorTest : public PagesTest::PageFixture {
protected:
    PromptEditorTest()
    {
        site.Root->SetUId(QUuid::createUuid());
        for (int id = 1; id <= 3; ++id) {
            auto take = std::make_shared<ConfigurationObjects::MorvTake>(site.Root.get(), Types::TakeTypes::TelephonePrompt);
            // The IDs run from 901 to 903, so prompts[0] has 901 and prompts[2] has 903.
            take->SetID(900 + id);
            take->SetDescription(QStringLiteral("Prompt %1").arg(id));
            site.Root->AddTelephonePrompt(take);
            prompts.append(take);
        }
        first = addExtension(*site.Devices[0], QStringLiteral("201"));
        addExtension(*site.Devices[1], QStringLiteral("301"));
        system = add(std::make_shared<Repositories::InMemoryMorvContext>(site.Root));
    }
    // The device is both the parent and the holder of the extension, so it is passed to the
    // constructor and then given the finished extension.
    std::shared_ptr<SipExtension> addExtension(ConfigurationObjects::Devices::Device& device, const QString& number)
    {
        auto extension = std::make_shared<SipExtension>(&device, true, false);
        extension->SetExtensionString(number);
        device.AddSipExtension(extension);
        return extension;
    }
    // Returns the prompts in the order of Slots, so two lists can be compared slot by slot. Works
    // for the data context and for the extension, since it reads by property name.
    QList<PromptEditorDataContext::TakePtr> slotValues(QObject& object) const
    {
        QList<PromptEditorDataContext::TakePtr> values;
        for (const char* name : Slots)
            values.append(object.property(name).value<PromptEditorDataContext::TakePtr>());
        return values;
    }
    void setSlot(QObject& object, const char* name, const PromptEditorDataContext::TakePtr& take) const
    {
        // setProperty returns false for a name the class does not declare, so a misspelt slot
        // fails here and does not pass as a dynamic property.
        ASSERT_TRUE(object.setProperty(name, QVariant::fromValue(take)));
    }

    // Declared before the members below, which point into its root and devices, and so destroyed
    // after them.
    TestSupport::RealSite site = TestSupport::BuildRealRoot(
        {{Types::DeviceTypes::TelephoneInterface, std::nullopt, -1}, {Types::DeviceTypes::TelephoneInterface, std::nullopt, -1}});
    QList<PromptEditorDataContext::TakePtr> prompts;
    std::shared_ptr<SipExtension> first;
    std::shared_ptr<Repositories::InMemoryMorvContext> system;
};

} // namespace

TEST_F(PromptEditorTest, OpensOnlyAnExtensionOfTheFirstTelephoneInterfaceNamedExactly)
{
    struct Case {
        QVariant parameters;
        const char* error;
    };
    // The extension has to come as text and match exactly: the number 201 counts as no extension,
    // while " 201" and "2010" are looked up and not found.
    const Case cases[] = {
        {QVariantList{QStringLiteral("201")}, nullptr},
        {QVariant(), "Must provide extension"},
        {QVariantList{201}, "Must provide extension"},
        {QVariantList{QStringLiteral(" 201")}, "Could not find extension"},
        {QVariantList{QStringLiteral("2010")}, "Could not find extension"},
        // Only the first telephone interface is searched.
        {QVariantList{QStringLiteral("301")}, "Could not find extension"},
    };
    for (const Case& c : cases) {
        // Without parameters the list is empty, and value(0) then gives an empty text instead of
        // reading past the end.
        SCOPED_TRACE(c.parameters.toList().value(0).toString().toStdString());
        errors.clear();
        auto* page = open<PromptEditorForm>(QStringLiteral("Configuration.PromptEditorForm"), *system, c.parameters);
        ASSERT_TRUE(page);
        if (c.error) {
            EXPECT_EQ(errors, QStringList{QString::fromLatin1(c.error)});
            // The page still opens after an error, but with nothing to edit.
            EXPECT_FALSE(page->DataContext());
            EXPECT_FALSE(page->DataForm().CurrentItem());
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
            ASSERT_TRUE(page->DataContext());
            EXPECT_EQ(page->DataContext()->GetExtension(), first);
            EXPECT_EQ(page->DataContext()->TelephonePrompts().size(), site.Root->TelephonePrompts().items().size());
            // Opening starts the edit, which is what gives the form's cancel a state to go back
            // to.
            EXPECT_TRUE(page->DataContext()->IsEditing());
            page->show();
            TestSupport::saveScreenshot(*page, QStringLiteral("prompt-editor"));
        }
    }
}

TEST_F(PromptEditorTest, CancelRestoresEverySlotCommitKeepsThemAndResetClears)
{
    auto model = std::make_shared<PromptEditorDataContext>(first);
    EXPECT_FALSE(model->IsDirty());
    // Read before the edit begins, as the state that cancel has to bring back.
    const auto opened = slotValues(*model);
    model->BeginEdit();
    for (const char* name : Slots)
        setSlot(*model, name, prompts[2]);
    // A second BeginEdit keeps the first snapshot.
    model->BeginEdit();
    // A choice reaches the extension at once, not at the commit. Cancel therefore has to write the
    // old prompts back and cannot just drop the new ones.
    EXPECT_EQ(first->TalkPrompt(), prompts[2]);
    EXPECT_EQ(first->TalkPromptID(), prompts[2]->ID());
    EXPECT_FALSE(model->IsDirty());
    // Had the second BeginEdit taken a new snapshot, this would bring back prompts[2] in all slots
    // instead of the opening values.
    model->CancelEdit();
    EXPECT_FALSE(model->IsEditing());
    EXPECT_EQ(slotValues(*model), opened);
    // Checked on the extension too, because both objects hold the slots.
    EXPECT_EQ(slotValues(*first), opened);

    // A new cycle after the cancel, this time committed: one slot is given another prompt and one
    // is cleared with a null pointer.
    model->BeginEdit();
    setSlot(*model, "GoodbyePrompt", prompts[1]);
    setSlot(*model, "TalkPrompt", nullptr);
    EXPECT_EQ(first->TalkPromptID(), std::nullopt);
    model->EndEdit();
    EXPECT_EQ(first->GoodbyePrompt(), prompts[1]);
    // Reset clears the choice (the extension may offer its default prompt again when read).
    EXPECT_EQ(first->TalkPromptID(), std::nullopt);
}

TEST_F(PromptEditorTest, TheFormsCancelPutsTheOpeningPromptsBack)
{
    auto* page = open<PromptEditorForm>(QStringLiteral("Configuration.PromptEditorForm"), *system, QVariantList{QStringLiteral("201")});
    ASSERT_TRUE(page && page->DataContext());
    // Read after the opening has begun its edit and before the slot is changed.
    const auto opened = slotValues(*first);
    setSlot(*page->DataContext(), "ErrorOccurredPrompt", prompts[0]);
    EXPECT_EQ(first->ErrorOccurredPrompt(), prompts[0]);
    // Goes through the form's own command, so it also shows that the form and the data context
    // share one edit.
    page->DataForm().CancelCommand().Execute();
    EXPECT_EQ(slotValues(*first), opened);
}
