// The add-system dialogs and their view models: what enables the primary button, the defaults, and
// what confirming builds and adds.

#include "app/startpage/AddOfflineSystemDialog.h"
#include "app/startpage/AddOfflineSystemViewModel.h"
#include "app/startpage/AddOnlineSystemDialog.h"
#include "app/startpage/AddOnlineSystemViewModel.h"
#include "app/startpage/MainViewModel.h"
#include "config/controllers/ILocalMorvController.h"

#include "app/ShellDoubles.h"
#include "support/Screenshots.h"
#include "support/TaskWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using TestSupport::awaitTask;
using TestSupport::waitUntil;
using ViewModels::AddOfflineSystemViewModel;
using ViewModels::AddOnlineSystemViewModel;

// Supplies the repository, contexts, dialogs, errors and data folder that the tests use.
// GoogleTest creates a new fixture object for each test.
class AddSystemDialogs : public ShellTest::ShellFixture {};

TEST_F(AddSystemDialogs, OkFollowsWhetherTheTextIsAnAddress)
{
    Views::AddOnlineSystemDialog dialog(repository, contexts);
    EXPECT_EQ(dialog.Title(), QStringLiteral("New Controller"));
    EXPECT_EQ(dialog.PrimaryButtonText(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.SecondaryButtonText(), QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.DefaultButton(), Platform::ContentDialogButton::Primary);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("EdtIp"));
    ASSERT_NE(edit, nullptr);
    struct Row {
        const char* text;
        bool enabled;
    };
    for (const Row row : {Row{"", false}, Row{"10.0.0.5", true}, Row{"300.1.1.1", false}, Row{"fd00::5", true}, Row{"10.1", true},
                          Row{"controller.site", false}, Row{"10.0.0.5:80", false}, Row{"192.168.1.20", true}}) {
        edit->setText(QString::fromLatin1(row.text));
        // The text reaches the view model even when it is no address; only the button holds it
        // back.
        EXPECT_EQ(dialog.ViewModel().NewSystemIp(), QString::fromLatin1(row.text));
        EXPECT_EQ(dialog.IsPrimaryButtonEnabled(), row.enabled) << row.text;
        EXPECT_EQ(dialog.PrimaryButton()->isEnabled(), row.enabled) << row.text;
    }
}

TEST_F(AddSystemDialogs, AConfirmedControllerIsAddedAfterTheDialogHasGone)
{
    // Created on the heap because the test deletes it before checking the result. The QPointer
    // turns null at that moment.
    QPointer<Views::AddOnlineSystemDialog> dialog = new Views::AddOnlineSystemDialog(repository, contexts);
    dialog->findChild<QLineEdit*>(QStringLiteral("EdtIp"))->setText(QStringLiteral("fd00::5"));
    // A weak pointer, so that the test doesn't keep the view model alive itself. Its expiry is the
    // sign that the run has let go of the model.
    std::weak_ptr<ViewModels::AddSystemViewModel> model = dialog->ViewModel().weak_from_this();
    QSignalSpy closed(dialog.data(), &QDialog::finished);
    dialog->PrimaryButton()->click();
    EXPECT_EQ(closed.size(), 1) << "the primary button closes the dialog at once";
    // The dialog goes right after the click, so whatever is left of the run has to manage without
    // it and hold the view model on its own.
    delete dialog;
    // Everything below reads what the run left behind, so it must come after this wait.
    ASSERT_TRUE(waitUntil([&] { return model.expired(); })) << "the run ends, and its view model with it";
    ASSERT_EQ(contexts->MadeOnline.size(), 1);
    const auto& made = contexts->MadeOnline[0];
    EXPECT_EQ(made->Address, QStringLiteral("fd00::5")) << "the address as typed";
    EXPECT_EQ(made->Loads, 1) << "the first contact";
    ASSERT_NE(made->ConfigSystem()->LocalSystem(), nullptr);
    EXPECT_EQ(made->ConfigSystem()->LocalSystem()->IP(), QStringLiteral("fd00::5"));
    ASSERT_EQ(repository->OnlineSystemList().size(), 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AddSystemDialogs, AControllerThatDoesNotAnswerIsReportedAndNotAdded)
{
    // The replacement factory must be in place before the command runs. It marks the system
    // unreachable before handing it over, so the very first load already fails.
    contexts->Online = [](auto root, const QString& address) {
        auto made = std::make_shared<TestSupport::ScriptedOnlineSystem>(std::move(root), address);
        made->Unreachable = true;
        return made;
    };
    // Used here without a dialog, but still owned by a shared_ptr, as the view model supports
    // weak_from_this.
    auto model = std::make_shared<AddOnlineSystemViewModel>(repository, contexts);
    model->SetNewSystemIp(QStringLiteral("10.0.0.77"));
    awaitTask(model->ConfirmSystemCommand().ExecuteAsync());
    // The report is waited for separately, so it may arrive through the event loop after the
    // command's task has ended.
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{QStringLiteral("Could not load controller at 10.0.0.77")});
    EXPECT_TRUE(repository->OnlineSystemList().isEmpty());
    // Loading has to drop back on the failure path too, not just after a successful add.
    EXPECT_FALSE(model->Loading());
}

TEST_F(AddSystemDialogs, TheOfflineNameFollowsTheFirstKindChosen)
{
    auto model = std::make_shared<AddOfflineSystemViewModel>(repository, contexts);
    EXPECT_EQ(model->SystemTypes(), (QStringList{QStringLiteral("WQR Morv Controller"), QStringLiteral("WQR Morv Skerrit")}));
    // The order matters as well as the texts, since lists are compared item by item. The
    // 32-channel Dante card isn't offered here, though SoundcardTypeOf knows its text.
    EXPECT_EQ(model->SoundcardTypes(), (QStringList{QStringLiteral("None"), QStringLiteral("Dante Soundcard (8 Channel)"),
                                                    QStringLiteral("Dante Soundcard (16 Channel)"), QStringLiteral("8 Channel CobraNet"),
                                                    QStringLiteral("16 Channel CobraNet")}));
    // Neither a kind nor a sound card is chosen yet; the command needs both.
    EXPECT_FALSE(model->ConfirmSystemCommand().CanExecute());
    // The name is still empty, so the first kind fills it in. At the second kind the name is no
    // longer empty and stays "New Morv Skerrit", although the kind is now the Morv controller.
    model->SetCurrentlySelectedSystemType(AddOfflineSystemViewModel::SystemTypeSkerrit());
    EXPECT_EQ(model->Name(), QStringLiteral("New Morv Skerrit"));
    model->SetCurrentlySelectedSystemType(AddOfflineSystemViewModel::SystemTypeMorv());
    EXPECT_EQ(model->Name(), QStringLiteral("New Morv Skerrit")) << "a name is never replaced";
    EXPECT_FALSE(model->ConfirmSystemCommand().CanExecute()) << "no sound card yet";
    model->SetCurrentlySelectedSoundcardType(QStringLiteral("None"));
    EXPECT_TRUE(model->ConfirmSystemCommand().CanExecute());

    // A second view model is needed to see the other default, because the first one already has
    // its name.
    auto fresh = std::make_shared<AddOfflineSystemViewModel>(repository, contexts);
    fresh->SetCurrentlySelectedSystemType(AddOfflineSystemViewModel::SystemTypeMorv());
    EXPECT_EQ(fresh->Name(), QStringLiteral("New Morv Controller"));
}

TEST_F(AddSystemDialogs, MapsEverySoundCardText)
{
    using Types::SoundcardTypes;
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(QStringLiteral("None")), SoundcardTypes::None);
    // A text that isn't known maps to None and raises no error, so a misspelt card name would pass
    // unnoticed as a system without a card.
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(QStringLiteral("anything")), SoundcardTypes::None);
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(AddOfflineSystemViewModel::SoundcardDante8()), SoundcardTypes::DanteSoundcard8Channel);
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(AddOfflineSystemViewModel::SoundcardDante16()), SoundcardTypes::DanteSoundcard16Channel);
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(AddOfflineSystemViewModel::SoundcardDante32()), SoundcardTypes::DanteSoundcard32Channel);
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(AddOfflineSystemViewModel::SoundcardCobranet8()), SoundcardTypes::CobranetSoundcard8Channel);
    EXPECT_EQ(AddOfflineSystemViewModel::SoundcardTypeOf(AddOfflineSystemViewModel::SoundcardCobranet16()), SoundcardTypes::CobranetSoundcard16Channel);
}

TEST_F(AddSystemDialogs, AConfirmedOfflineSystemIsSavedAndListed)
{
    // The first four fields are what goes into the view model, the rest is what the added system
    // must show. watches tells whether it has a SkerritedSystem.
    struct Row {
        QString type;
        QString soundcard;
        QString name;
        bool m347;
        QString description;
        Types::SoundcardTypes card;
        Repositories::MorvSystemMode mode;
        bool watches;
    };
    // The first row leaves the name empty, and the system is then described as "New Morv
    // Controller". The second keeps its own name, and its kind alone makes the mode
    // smSkerritMonitoring and gives it a system to watch.
    const Row rows[] = {
        {AddOfflineSystemViewModel::SystemTypeMorv(), QStringLiteral("None"), QString(), false, QStringLiteral("New Morv Controller"),
         Types::SoundcardTypes::None, Repositories::MorvSystemMode::smMORV, false},
        {AddOfflineSystemViewModel::SystemTypeSkerrit(), AddOfflineSystemViewModel::SoundcardDante16(), QStringLiteral("Standby A"), true,
         QStringLiteral("Standby A"), Types::SoundcardTypes::DanteSoundcard16Channel, Repositories::MorvSystemMode::smSkerritMonitoring, true},
    };
    for (const Row& row : rows) {
        auto model = std::make_shared<AddOfflineSystemViewModel>(repository, contexts);
        // The kind comes before the name because choosing it fills an empty name. The other way
        // round, the first row would get its default back and the empty name would never reach the
        // confirm.
        model->SetCurrentlySelectedSystemType(row.type);
        model->SetName(row.name); // cleared again after the kind's default
        model->SetCurrentlySelectedSoundcardType(row.soundcard);
        model->SetIsM347(row.m347);
        // Both rows add to the same repository, so the new system sits at the old size: index 0
        // for the first row, index 1 for the second.
        const qsizetype before = repository->OfflineSystemList().size();
        awaitTask(model->ConfirmSystemCommand().ExecuteAsync());
        ASSERT_EQ(repository->OfflineSystemList().size(), before + 1) << row.description.toStdString() << errors.join(u'|').toStdString();
        // A system of another type gives null here, and the assertion ends the test before it is
        // dereferenced.
        auto added = std::dynamic_pointer_cast<Repositories::InMemoryMorvContext>(repository->OfflineSystemList().at(before));
        ASSERT_NE(added, nullptr);
        auto local = added->ConfigSystem()->LocalSystem();
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->DisplayString(), row.description);
        EXPECT_EQ(added->DisplayString(), row.description);
        EXPECT_EQ(added->ConfigSystem()->SoundcardType(), row.card);
        EXPECT_EQ(added->CurrentMode(), row.mode);
        EXPECT_EQ(added->SkerritedSystem() != nullptr, row.watches);
        // Confirming also saves: the folder under systems is named by the system's id, written
        // without braces.
        EXPECT_TRUE(QFile::exists(QDir(data.path()).filePath(QStringLiteral("systems/%1/morv.json").arg(added->Uid().toString(QUuid::WithoutBraces)))));
        EXPECT_FALSE(model->Loading());
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AddSystemDialogs, TheOfflineDialogBindsItsElements)
{
    Views::AddOfflineSystemDialog dialog(repository, contexts);
    auto* kind = dialog.findChild<QComboBox*>(QStringLiteral("CmbSystemType"));
    auto* card = dialog.findChild<QComboBox*>(QStringLiteral("CmbSoundcardTypes"));
    auto* m347 = dialog.findChild<QCheckBox*>(QStringLiteral("ChkM347"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("EdtDescription"));
    // findChild gives null for an unknown object name, so renaming one of these elements in the
    // dialog stops the test here.
    ASSERT_TRUE(kind && card && m347 && name);
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
    // The box starts without a usable choice, and index 1 is the second entry of SystemTypes, the
    // Skerrit. The kind alone isn't enough for the primary button.
    kind->setCurrentIndex(1);
    EXPECT_EQ(dialog.ViewModel().CurrentlySelectedSystemType(), AddOfflineSystemViewModel::SystemTypeSkerrit());
    EXPECT_EQ(name->text(), QStringLiteral("New Morv Skerrit")) << "the default reaches the box";
    EXPECT_FALSE(dialog.IsPrimaryButtonEnabled());
    card->setCurrentIndex(2);
    EXPECT_TRUE(dialog.IsPrimaryButtonEnabled());
    m347->setChecked(true);
    EXPECT_TRUE(dialog.ViewModel().IsM347());
    // The other direction of the binding: text entered in the box reaches the view model and takes
    // the place of the default.
    name->setText(QStringLiteral("Standby North"));
    EXPECT_EQ(dialog.ViewModel().Name(), QStringLiteral("Standby North"));

    dialog.resize(440, dialog.sizeHint().height());
    dialog.show();
    const QString picture = TestSupport::saveScreenshot(dialog, QStringLiteral("add-offline-system"));
    EXPECT_TRUE(QFile::exists(picture));
    dialog.PrimaryButton()->click();
    // The click only starts the add, so the list is polled until the system has arrived.
    ASSERT_TRUE(waitUntil([&] { return repository->OfflineSystemList().size() == 1; }));
    EXPECT_EQ(repository->OfflineSystemList().at(0)->DisplayString(), QStringLiteral("Standby North"));
}

TEST_F(AddSystemDialogs, EachOpensOnItsFirstFieldAndTypingReplacesTheNameItFilledIn)
{
    Views::AddOnlineSystemDialog online(repository, contexts);
    // The task is kept, not awaited yet: it can't end while the dialog is open, and the test still
    // has to type into it.
    auto opened = online.OpenAsync();
    // Qt has no focus widget for a window that isn't active, so the focus check has to wait for
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&online));
    EXPECT_EQ(QApplication::focusWidget(), online.findChild<QLineEdit*>(QStringLiteral("EdtIp")));
    // The keys go to whatever has the focus, not to a box looked up by name. That proves a user
    // can type at once without clicking first.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(online.ViewModel().NewSystemIp(), QStringLiteral("10.0.0.5")) << "typing goes into the address";
    online.reject();
    // Rejecting ends the opening, and awaiting it here lets the task finish while the dialog still
    // exists.
    awaitTask(std::move(opened));

    Views::AddOfflineSystemDialog offline(repository, contexts);
    auto openedOffline = offline.OpenAsync();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&offline));
    auto* kind = offline.findChild<QComboBox*>(QStringLiteral("CmbSystemType"));
    auto* name = offline.findChild<QLineEdit*>(QStringLiteral("EdtDescription"));
    EXPECT_EQ(QApplication::focusWidget(), kind);
    // Index 0 is the Morv controller; choosing it fills the empty name, which the next steps need.
    kind->setCurrentIndex(0);
    ASSERT_EQ(name->text(), QStringLiteral("New Morv Controller"));
    // Clicked into, as a user does: the filled-in name is selected, typing replaces it.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
    // The selection may follow the click through the event loop, so both the focus and the full
    // selection are waited for. Typing earlier would insert into the default name.
    ASSERT_TRUE(waitUntil([&] { return name->hasFocus() && name->selectedText() == name->text(); }));
    QTest::keyClicks(name, QStringLiteral("Road Test Site"));
    EXPECT_EQ(name->text(), QStringLiteral("Road Test Site"));
    // A name the operator typed is left as it is on the next visit.
    kind->setFocus();
    // The focus went to the kind box first, so this click enters the name box anew, just as the
    // first one did.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(name->width() - 4, name->height() / 2));
    // Lets a late selection happen before the check; otherwise the check could pass merely because
    // it came too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(name->selectedText().isEmpty());
    offline.reject();
    awaitTask(std::move(openedOffline));
}

TEST_F(AddSystemDialogs, TheStartPageShowsEachDialogThroughTheOneDialogDisplay)
{
    /// Answers a custom dialog by filling it in and choosing its primary button.
    class FillingHost : public TestSupport::ScriptedDialogHost {
    public:
        QStringList Titles;
        QCoro::Task<Platform::ContentDialogResult> ShowDialogAsync(Platform::IContentDialog& dialog) override
        {
            // Noted before anything is filled in, so the list shows which dialogs reached the host
            // and in what order.
            Titles.append(dialog.DialogTitle());
            // Only the online dialog is filled in and clicked. The offline one gets the Primary
            // result without its button being pressed, and that adds no system, as the empty
            // offline list below shows.
            if (auto* online = dynamic_cast<Views::AddOnlineSystemDialog*>(&dialog)) {
                online->findChild<QLineEdit*>(QStringLiteral("EdtIp"))->setText(QStringLiteral("10.0.0.8"));
                online->PrimaryButton()->click();
            }
            co_return Platform::ContentDialogResult::Primary;
        }
    };
    // Set before services() is called, so the view model gets this host. The local variable keeps
    // the concrete type, which is needed to read Titles.
    auto host = std::make_shared<FillingHost>();
    dialogs = host;
    ViewModels::MainViewModel vm(services());
    ASSERT_TRUE(waitUntil([&] { return vm.InitialLoadDone(); }));
    awaitTask(vm.AddOfflineSystemCommand().ExecuteAsync());
    awaitTask(vm.AddOnlineSystemCommand().ExecuteAsync());
    EXPECT_EQ(host->Titles, (QStringList{QStringLiteral("New Offline System"), QStringLiteral("New Controller")}));
    // The add runs on after the dialog has closed, so the list is polled.
    ASSERT_TRUE(waitUntil([&] { return vm.OnlineSystems().size() == 1; }));
    EXPECT_TRUE(vm.OfflineSystems().isEmpty());

    // While another dialog holds the slot, the dialog is refused with the message.
    ASSERT_TRUE(awaitTask(Helpers::DialogExtensions::Gate().WaitAsync(std::chrono::milliseconds(0))));
    // The slot was taken just above with a zero wait, which succeeds only if it is free. This
    // command therefore finds it held.
    awaitTask(vm.AddOfflineSystemCommand().ExecuteAsync());
    // The gate is reached through a static call and outlives this test's objects, so a slot left
    // taken would block later dialogs as well.
    Helpers::DialogExtensions::Gate().Release();
    // Still two titles: the refused dialog never reached the host.
    EXPECT_EQ(host->Titles.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    // The name in brackets is that of the dialog just refused, as the slot was taken here without
    // naming one.
    EXPECT_EQ(errors.last(), QStringLiteral("There is a dialog open on another system: (New Offline System).\nPlease close this dialog before proceeding."));
}

} // namespace
