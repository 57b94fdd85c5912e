// Editing a relay zone's triggers from the device editor: only the primary button keeps the
// dialog's edits; backing out, Escape and signing out put the old keys back in their order.

#include "config/devices/RelayZone.h"
#include "config/faults/FaultTriggerKey.h"
#include "config/faults/IFaultDescriptionManager.h"
#include "core/Messages.h"
#include "support/FakeConnectedMorvContext.h"
#include "support/RealRoot.h"
#include "support/ScriptedDialogHost.h"
#include "ui/editors/devices/DeviceEditor.h"
#include "ui/editors/devices/ZoneTriggerDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Controls::Devices::DeviceEditor;
using Controls::Devices::ZoneTriggerDialog;
using ConfigurationObjects::Devices::RelayZone;
using ConfigurationObjects::Faults::FaultTriggerKey;
namespace DI = ConfigurationObjects::Devices::Interfaces;

ZoneTriggerDialog* openDialog()
{
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<ZoneTriggerDialog*>(widget); dialog && dialog->isVisible())
                return dialog;
    }
    return nullptr;
}

QList<qint32> faultNumbers(DI::IRelayZone& zone)
{
    QList<qint32> numbers;
    for (const auto& key : zone.TriggerKeys())
        numbers.append(key->FaultNumber().value_or(-1));
    return numbers;
}

struct ZoneTriggerEditTest : ::testing::Test {
    TestSupport::RealSite site = TestSupport::BuildRealRoot({{Types::DeviceTypes::CardAmpFrame, 1, {}}});
    std::shared_ptr<TestSupport::FakeConnectedMorvContext> context = std::make_shared<TestSupport::FakeConnectedMorvContext>(site.Root);
    std::shared_ptr<TestSupport::ScriptedDialogHost> host = std::make_shared<TestSupport::ScriptedDialogHost>();
    std::shared_ptr<Platform::IContentDialogHost> previousHost = GUI::Messages::DialogHost();
    DeviceEditor editor;
    std::shared_ptr<RelayZone> zone = std::make_shared<RelayZone>(site.Devices.at(0).get(), 90, QStringLiteral("Relay"));
    QStringList errors;
    QObject receiver;

    void SetUp() override
    {
        GUI::Messages::SetDialogHost(host);
        GUI::Messages::RegisterErrorHandler(&receiver, [this](const QString& text) { errors.append(text); });
        editor.SetContext(context.get());
        editor.SetEditDevice(site.Devices.at(0));
        for (qint32 number : {3, 1, 2})
            zone->AddTriggerKey(std::make_shared<FaultTriggerKey>(zone.get(), 7, number));
    }
    void TearDown() override { GUI::Messages::SetDialogHost(previousHost); }
};

TEST_F(ZoneTriggerEditTest, OnlyThePrimaryButtonKeepsTheEdits)
{
    struct Case {
        const char* Name;
        std::function<void(ZoneTriggerDialog&, TestSupport::FakeConnectedMorvContext&)> Close;
        QList<qint32> Expected;
    };
    const QList<Case> cases{
        {"secondary", [](ZoneTriggerDialog& d, auto&) { d.SecondaryButton()->click(); }, {3, 1, 2}},
        {"escape", [](ZoneTriggerDialog& d, auto&) { QTest::keyClick(&d, Qt::Key_Escape); }, {3, 1, 2}},
        {"sign-out", [](ZoneTriggerDialog&, auto& online) { online.SignOut(); }, {3, 1, 2}},
        {"primary", [](ZoneTriggerDialog& d, auto&) { d.PrimaryButton()->click(); }, {3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        editor.btnOpenTriggers_Click(QVariant::fromValue(std::shared_ptr<DI::IRelayZone>(zone)));
        const QPointer<ZoneTriggerDialog> dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->EditZone(), zone);
        ASSERT_EQ(dialog->Triggers()->count(), 3);
        // The dialog changes the zone at once: the key in the middle goes.
        dialog->Triggers()->setCurrentRow(1);
        const auto middle = zone->TriggerKeys().at(1);
        zone->RemoveTriggerKey(middle);
        EXPECT_EQ(faultNumbers(*zone), (QList<qint32>{3, 2}));
        c.Close(*dialog, *context);
        for (int i = 0; i < 50 && dialog; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(dialog, nullptr) << "the dialog is gone once it closed";
        EXPECT_EQ(faultNumbers(*zone), c.Expected);
        if (c.Expected.size() != 3)
            zone->AddTriggerKey(middle);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ZoneTriggerEditTest, NothingOpensWithoutAContextOrARelayZone)
{
    editor.btnOpenTriggers_Click(QVariant());
    EXPECT_EQ(openDialog(), nullptr);
    editor.SetContext(nullptr);
    editor.btnOpenTriggers_Click(QVariant::fromValue(std::shared_ptr<DI::IRelayZone>(zone)));
    EXPECT_EQ(openDialog(), nullptr);
}

TEST_F(ZoneTriggerEditTest, TheDialogAddsAKeyForAChosenDescriptionOnce)
{
    ZoneTriggerDialog dialog(context.get());
    dialog.SetEditZone(zone);
    dialog.SetFaultDescriptions(site.Root->FaultManager()->FaultDescriptions());
    ASSERT_GT(dialog.Descriptions()->count(), 0);
    dialog.Descriptions()->setCurrentIndex(0);
    dialog.btnAddFaultTrigger_Click();
    EXPECT_EQ(zone->TriggerKeys().size(), 4);
    EXPECT_EQ(dialog.Descriptions()->currentIndex(), -1) << "the choice is cleared";
    dialog.Descriptions()->setCurrentIndex(0);
    dialog.btnAddFaultTrigger_Click();
    EXPECT_EQ(zone->TriggerKeys().size(), 4) << "a description already keyed adds nothing";
    EXPECT_EQ(dialog.Triggers()->count(), 4);
}

} // namespace
