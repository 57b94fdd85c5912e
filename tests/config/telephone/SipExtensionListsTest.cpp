// The SIP configuration's three extension lists: their filters, the add commands under the
// controller's limit, removal with the operator's confirmation, and cancelling an edit.

#include "SipFixture.h"

#include "config/actions/MorvAction.h"
#include "core/Messages.h"
#include "support/ScriptedDialogHost.h"
#include "support/TaskWait.h"

#include <gtest/gtest.h>

namespace SipTests {
namespace {

using Kind = SipConfiguration::ExtensionKind;

// Puts one telephone interface on the base fixture's controller and sends confirmation dialogs to
// a scripted host. The tests add extensions in two ways: through the configuration's commands,
// which obey the limit, or through addExtension, which hands them straight to the device.
class SipExtensionLists : public SipFixture {
protected:
    SipExtensionLists()
    {
        // The same address that SipFixture's constructor, which has already run, gave the local
        // controller; addPhone stores it as the device's local SIP address.
        phone = addPhone(QStringLiteral("10.0.0.5"));
        // `dialogs` has a default member initializer, so it exists before this body runs although
        // it is declared further down.
        GUI::Messages::SetDialogHost(dialogs);
    }
    // The host is set through a static call rather than on an object of the test, so it has to be
    // cleared here or it would stay set after the fixture is gone.
    ~SipExtensionLists() override { GUI::Messages::SetDialogHost(nullptr); }

    // Queues the button a coming dialog will return. Call it before awaiting the removal, because
    // the dialog is answered while that task runs.
    void answer(Platform::ContentDialogResult result) { dialogs->Answers.push_back(result); }

    std::shared_ptr<Device> phone;
    std::shared_ptr<TestSupport::ScriptedDialogHost> dialogs = std::make_shared<TestSupport::ScriptedDialogHost>();
};

TEST_F(SipExtensionLists, TheFiltersSortTheExtensionsIntoThreeLists)
{
    const auto prompting = addExtension(*phone);
    const auto direct = addExtension(*phone, true);
    const auto localOne = addExtension(*phone, false, true);
    // Each row names the one filter that must accept its extension, so the loop checks three
    // acceptances and six refusals.
    const struct {
        std::shared_ptr<SipExtension> Extension;
        bool Prompting, Direct, Local;
    } rows[] = {{prompting, true, false, false}, {direct, false, true, false}, {localOne, false, false, true}};
    for (const auto& row : rows) {
        EXPECT_EQ(sip->PromptingSipExtensionFilter()(row.Extension), row.Prompting);
        EXPECT_EQ(sip->DirectSipExtensionFilter()(row.Extension), row.Direct);
        EXPECT_EQ(sip->LocalSipExtensionFilter()(row.Extension), row.Local);
    }
    // A null item has to be refused, not dereferenced.
    EXPECT_FALSE(sip->LocalSipExtensionFilter()(nullptr));
    EXPECT_EQ(sip->GetExtensionCount(), 2) << "local extensions never count";
}

TEST_F(SipExtensionLists, TheLimitStopsAddingAndTheListsFollowTheDevice)
{
    // One prompting and one direct extension together use up this limit, which shows that the two
    // lists share it.
    sip->SetExtensionLimit(2);
    EXPECT_TRUE(sip->AddPromptingSipExtensionCommand()->CanExecute());
    sip->AddPromptingSipExtensionCommand()->Execute();
    sip->AddDirectSipExtensionCommand()->Execute();
    ASSERT_EQ(phone->SIPExtensions().size(), 2);
    // Each add command selects what it has just added in its own list, and the device keeps the
    // extensions in the order they were added.
    EXPECT_EQ(sip->CurrentlySelectedPromptingSipExtension(), phone->SIPExtensions().at(0));
    EXPECT_EQ(sip->CurrentlySelectedDirectSipExtension(), phone->SIPExtensions().at(1));

    EXPECT_FALSE(sip->AddPromptingSipExtensionCommand()->CanExecute());
    EXPECT_FALSE(sip->AddDirectSipExtensionCommand()->CanExecute());
    // Local extensions do not count, so this command stays enabled at two of two and the device
    // ends up with three.
    EXPECT_TRUE(sip->AddLocalSipExtensionCommand()->CanExecute());
    sip->AddLocalSipExtensionCommand()->Execute();
    EXPECT_EQ(phone->SIPExtensions().size(), 3);
    EXPECT_TRUE(sip->CurrentlySelectedLocalSipExtension()->IsLocal());

    // The device's list changing re-enables the commands and redraws the lists.
    sip->MarkClean();
    // Both spies start after the adds, so they record only what the removal below causes.
    QSignalSpy enabled(sip->AddPromptingSipExtensionCommand(), &GUI::RelayCommand::CanExecuteChanged);
    QSignalSpy raised(sip.get(), &GUI::QivViewModelBase::PropertyChanged);
    // Removes the prompting extension. The direct and the local one remain, which makes one
    // counted extension against a limit of two, so adding is possible again.
    phone->RemoveSipExtension(phone->SIPExtensions().at(0));
    EXPECT_TRUE(sip->AddPromptingSipExtensionCommand()->CanExecute());
    EXPECT_EQ(enabled.count(), 1);
    QStringList names;
    for (const auto& call : raised)
        names.append(call.at(0).toString());
    // Comparing whole lists fixes the order of the notifications and fails on a repeated or
    // additional one.
    EXPECT_EQ(names, (QStringList{"PromptingSipExtensions", "DirectSipExtensions", "LocalSipExtensions", "Extensions"}));
    EXPECT_FALSE(sip->IsDirty()) << "the extensions are saved with the device";
}

TEST_F(SipExtensionLists, ADirectExtensionOwnsANewActionOfTheDevice)
{
    sip->AddDirectSipExtensionCommand()->Execute();
    const auto extension = sip->CurrentlySelectedDirectSipExtension();
    ASSERT_TRUE(extension);
    ASSERT_EQ(phone->Actions().size(), 1);
    // The extension refers to its action by ID, while the action itself sits in the device's list.
    EXPECT_EQ(extension->DefinedActionID(), phone->Actions().at(0)->ID());
    EXPECT_TRUE(extension->HasAction());
    // A new extension has no number until one is set.
    EXPECT_EQ(extension->Extension(), std::nullopt);
}

TEST_F(SipExtensionLists, OverTheLimitFailsValidationOnTheThreeLists)
{
    sip->SetExtensionLimit(2);
    addExtension(*phone);
    addExtension(*phone, true);
    addExtension(*phone, false, true);
    EXPECT_EQ(message(SipConfiguration::ValidateExtensionLimit(*sip)), QString());
    // Going through the device bypasses the commands and their limit, which is how the count can
    // pass it: the earlier three count as two, and this one makes three against two.
    addExtension(*phone);
    EXPECT_EQ(message(SipConfiguration::ValidateExtensionLimit(*sip)),
              QStringLiteral("Extensions over limit (limit 2).  Performance will suffer.|"
                             "DirectSipExtensions,PromptingSipExtensions,LocalSipExtensions"));
}

TEST_F(SipExtensionLists, EachSystemKeepsItsOwnLimit)
{
    // Declared before `other`, which receives only a raw pointer to it, so that the root is
    // destroyed last.
    auto otherRoot = TestSupport::FakeMorv::Create();
    auto other = std::make_shared<SipConfiguration>(otherRoot.get());
    sip->SetExtensionLimit(1);
    addExtension(*phone);
    EXPECT_FALSE(sip->AddPromptingSipExtensionCommand()->CanExecute());
    // An unset limit reads as nullopt and leaves adding enabled, whatever the first system's limit
    // is.
    EXPECT_EQ(other->ExtensionLimit(), std::nullopt);
    EXPECT_TRUE(other->AddPromptingSipExtensionCommand()->CanExecute());
}

TEST_F(SipExtensionLists, RemovingAsksByNumberAndADeclineKeepsEverything)
{
    const auto numbered = addExtension(*phone, true, false, 204);
    const auto action = numbered->DefinedAction();
    // The removal acts on the selection of the list named by its argument, so the extension must
    // be selected first.
    sip->SetCurrentlySelectedDirectSipExtension(numbered);
    answer(Platform::ContentDialogResult::Secondary);
    TestSupport::awaitTask(sip->RemoveSelectedExtensionAsync(Kind::Direct));
    ASSERT_EQ(dialogs->Shown.size(), 1);
    EXPECT_EQ(dialogs->Shown.at(0).Content, QStringLiteral("Are you sure you wish to delete 204?"));
    EXPECT_EQ(phone->SIPExtensions().size(), 1);
    // Declining must spare the action as well as the extension.
    EXPECT_TRUE(phone->Actions().contains(action));

    // Unnumbered extensions: the local list has always spelt its name this way.
    const struct {
        Kind List;
        bool IsLocal;
        const char* Name;
    } rows[] = {{Kind::Prompting, false, "Unknown Extension"}, {Kind::Local, true, "Unkown Extension"}};
    for (const auto& row : rows) {
        const auto extension = addExtension(*phone, false, row.IsLocal);
        // Each list has its own selection, so the one set here must belong to the list passed to
        // the removal.
        if (row.IsLocal)
            sip->SetCurrentlySelectedLocalSipExtension(extension);
        else
            sip->SetCurrentlySelectedPromptingSipExtension(extension);
        answer(Platform::ContentDialogResult::Primary);
        TestSupport::awaitTask(sip->RemoveSelectedExtensionAsync(row.List));
        // `Shown` also holds the earlier dialogs, including the declined one, so only the last
        // entry belongs to this row.
        EXPECT_EQ(dialogs->Shown.last().Content, QStringLiteral("Are you sure you wish to delete %1?").arg(QString::fromLatin1(row.Name)));
        // The declined extension 204 is still on the device, so the check looks for this extension
        // instead of an empty list.
        EXPECT_FALSE(phone->SIPExtensions().contains(extension));
        EXPECT_EQ(row.IsLocal ? sip->CurrentlySelectedLocalSipExtension() : sip->CurrentlySelectedPromptingSipExtension(), extension)
            << "the selection stays";
    }
}

TEST_F(SipExtensionLists, ADirectExtensionWhoseActionIsGoneIsRemovedAlone)
{
    const auto extension = addExtension(*phone, true, false, 300);
    const auto action = extension->DefinedAction();
    // Takes the action away first, so the removal meets a direct extension whose action the device
    // no longer has.
    phone->RemoveAction(action);
    sip->SetCurrentlySelectedDirectSipExtension(extension);
    answer(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(sip->RemoveSelectedExtensionAsync(Kind::Direct));
    EXPECT_TRUE(phone->SIPExtensions().isEmpty());
    EXPECT_TRUE(phone->Actions().isEmpty()) << "no action is made to be removed";
}

TEST_F(SipExtensionLists, CancelBringsBackARemovedDirectExtensionWithItsAction)
{
    const auto extension = addExtension(*phone, true, false, 301);
    const auto action = extension->DefinedAction();
    ASSERT_TRUE(root->ActionStore.contains(action));
    // The edit has to begin before the removal, so that cancelling has a state with extension 301
    // to return to.
    sip->BeginEdit();
    sip->SetCurrentlySelectedDirectSipExtension(extension);
    answer(Platform::ContentDialogResult::Primary);
    TestSupport::awaitTask(sip->RemoveSelectedExtensionAsync(Kind::Direct));
    ASSERT_TRUE(phone->SIPExtensions().isEmpty());
    // The removal has queued the action for deletion at the root; cancelling must undo that as
    // well as refill the device's lists.
    ASSERT_TRUE(root->DeletedObjects().contains(action));

    sip->CancelEdit();
    ASSERT_EQ(phone->SIPExtensions().size(), 1);
    // Read from the device again, because the test asks for the same number and the same action
    // object, not for the same extension object.
    const auto restored = phone->SIPExtensions().at(0);
    EXPECT_EQ(restored->Extension(), 301u);
    EXPECT_EQ(restored->DefinedAction(), action) << "the configured action, not a new empty one";
    EXPECT_EQ(phone->Actions().size(), 1);
    EXPECT_FALSE(root->DeletedObjects().contains(action)) << "the next save must not delete it";
}

TEST_F(SipExtensionLists, CancelAfterAddingRestoresTheList)
{
    // Present before the edit, so cancelling must drop the two added extensions and still keep
    // this one.
    addExtension(*phone, false, false, 400);
    sip->BeginEdit();
    sip->AddPromptingSipExtensionCommand()->Execute();
    sip->AddLocalSipExtensionCommand()->Execute();
    sip->CancelEdit();
    ASSERT_EQ(phone->SIPExtensions().size(), 1);
    EXPECT_EQ(phone->SIPExtensions().at(0)->Extension(), 400u);
}

// Uses SipFixture directly, so no telephone interface is ever added to the root.
TEST_F(SipFixture, WithoutATelephoneInterfaceTheListsAreEmptyAndAddingDoesNothing)
{
    sip->AddPromptingSipExtensionCommand()->Execute();
    sip->AddDirectSipExtensionCommand()->Execute();
    sip->AddLocalSipExtensionCommand()->Execute();
    EXPECT_TRUE(sip->Extensions().isEmpty());
    EXPECT_EQ(sip->CurrentlySelectedPromptingSipExtension(), nullptr);
    EXPECT_EQ(sip->LocalTelDevice(), nullptr);
    // Adding a direct extension normally creates an action too; with no device to own it, none may
    // be left in the root's store.
    EXPECT_TRUE(root->ActionStore.isEmpty());
}

} // namespace
} // namespace SipTests
