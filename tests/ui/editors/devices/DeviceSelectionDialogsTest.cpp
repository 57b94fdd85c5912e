// The two dialogs that put devices into a configuration: the device-type picker (counts or one
// type) and the add-or-replace dialog of a found device, over a real root.

#include "config/devices/Device.h"
#include "services/contexts/InMemoryMorvContext.h"
#include "support/RealRoot.h"
#include "support/Screenshots.h"
#include "ui/editors/devices/DeviceAddEditSelectorDialog.h"
#include "ui/editors/devices/DeviceTypeCounter.h"
#include "ui/editors/devices/DeviceTypeSelector.h"
#include "ui/framework/grid/QivDataGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using Controls::DeviceTypeSelector;
using Controls::Devices::DeviceAddEditSelectorDialog;
using Controls::Devices::DeviceTypeCounter;
using Types::DeviceTypes;

struct Dialogs {
    TestSupport::RealSite Site = TestSupport::BuildRealRoot(
        {{DeviceTypes::CardAmpFrame, 1, {}}, {DeviceTypes::StationM33, 5, {}}, {DeviceTypes::CardAmpFrame, 2, {}}});
    std::shared_ptr<Repositories::InMemoryMorvContext> Context = std::make_shared<Repositories::InMemoryMorvContext>(Site.Root);
    DeviceTypeSelector Selector;

    std::shared_ptr<DeviceTypeCounter> Row(qsizetype index) const { return Selector.DeviceTypeCounters().value().at(index); }
    std::shared_ptr<ConfigurationObjects::Devices::Device> Found(std::optional<DeviceTypes> type) const
    {
        auto found = std::make_shared<ConfigurationObjects::Devices::Device>(Site.Root.get());
        found->SetType(type);
        return found;
    }
};

TEST(DeviceTypeCounterTest, CountCategoryAndNotifications)
{
    Dialogs d;
    d.Site.Root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    DeviceTypeCounter counter(d.Site.Root.get(), DeviceTypes::DuskoDante);
    QStringList raised;
    QObject::connect(&counter, &GUI::QivViewModelBase::PropertyChanged, [&](const QString& name) { raised.append(name); });
    counter.SetNumberOfDevices(0);
    EXPECT_TRUE(raised.isEmpty()) << "the same count raises nothing";
    counter.SetNumberOfDevices(3);
    EXPECT_EQ(raised, QStringList{"NumberOfDevices"});
    EXPECT_EQ(counter.DisplayString(), "Device type counter");
    EXPECT_TRUE(counter.OwnedObjects().isEmpty());

    const QString category = counter.DeviceCategory();
    EXPECT_FALSE(category.isEmpty());
    EXPECT_EQ(category, DeviceTypeCounter::GetDeviceCategory(DeviceTypes::DuskoDante, d.Site.Root.get()));
    d.Site.Root->SetSoundcardType(Types::SoundcardTypes::None);
    EXPECT_EQ(counter.DeviceCategory(), category) << "kept after the first read";
    EXPECT_EQ(DeviceTypeCounter::GetDeviceCategory(DeviceTypes::DuskoDante, nullptr), QString());
}

TEST(DeviceTypeSelectorTest, OffersTheTypesOfTheSoundcardInDeclarationOrder)
{
    Dialogs d;
    d.Site.Root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard16Channel);
    d.Selector.SetContext(d.Context.get());
    ASSERT_TRUE(d.Selector.DeviceTypes().has_value());
    const QList<DeviceTypes> offered = *d.Selector.DeviceTypes();
    ASSERT_FALSE(offered.isEmpty());
    const QMetaEnum types = QMetaEnum::fromType<DeviceTypes>();
    QList<DeviceTypes> expected;
    for (int i = 0; i < types.keyCount(); ++i)
        if (const auto type = static_cast<DeviceTypes>(types.value(i));
            ConfigurationObjects::Devices::Device::GetDeviceCategory(type, Types::SoundcardTypes::DanteSoundcard16Channel)
                .value_or(QString())
                .size()
            > 0)
            expected.append(type);
    EXPECT_EQ(offered, expected);
    ASSERT_EQ(d.Selector.DeviceTypeCounters()->size(), offered.size());
    for (qsizetype i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(d.Selector.DeviceTypeCounters()->at(i)->DeviceType(), offered.at(i));
        EXPECT_EQ(d.Selector.DeviceTypeCounters()->at(i)->NumberOfDevices(), 0);
    }
    EXPECT_EQ(d.Selector.Grid()->model()->rowCount(), offered.size());
}

// The edge cases of both dialogs: what is done, then whether the primary button is enabled.
TEST(DeviceSelectionDialogsTest, PrimaryButtonRules)
{
    struct Case {
        const char* Name;
        std::function<bool(Dialogs&)> Run;  // gives the primary button's state
        bool Enabled;
    };
    const auto selector = [](Dialogs& d, bool single) -> DeviceTypeSelector& {
        d.Selector.SetSingleSelectionMode(single);
        d.Selector.SetContext(d.Context.get());
        return d.Selector;
    };
    const Case cases[]{
        {"no context: no rows", [](Dialogs& d) { return d.Selector.IsPrimaryButtonEnabled(); }, false},
        {"no offered types: empty rows",
         [](Dialogs& d) {
             d.Selector.SetDeviceTypes(QList<DeviceTypes>{});
             EXPECT_TRUE(d.Selector.DeviceTypeCounters()->isEmpty());
             return d.Selector.IsPrimaryButtonEnabled();
         },
         false},
        {"a count of 2",
         [&](Dialogs& d) {
             selector(d, false);
             d.Row(0)->SetNumberOfDevices(2);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         true},
        {"a count of 2 cleared back to 0",
         [&](Dialogs& d) {
             selector(d, false);
             d.Row(0)->SetNumberOfDevices(2);
             d.Row(0)->SetNumberOfDevices(0);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         false},
        {"a new context drops the counts",
         [&](Dialogs& d) {
             selector(d, false);
             d.Row(0)->SetNumberOfDevices(2);
             d.Selector.SetDeviceTypes(d.Selector.DeviceTypes());
             EXPECT_EQ(d.Row(0)->NumberOfDevices(), 0);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         false},
        {"counting mode: selecting leaves the counts",
         [&](Dialogs& d) {
             selector(d, false).SetCurrentlySelectedDeviceType(d.Row(0));
             EXPECT_EQ(d.Row(0)->NumberOfDevices(), 0);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         false},
        {"single mode: a second row takes the count",
         [&](Dialogs& d) {
             selector(d, true).SetCurrentlySelectedDeviceType(d.Row(0));
             EXPECT_EQ(d.Row(0)->NumberOfDevices(), 1);
             d.Selector.SetCurrentlySelectedDeviceType(d.Row(1));
             EXPECT_EQ(d.Row(0)->NumberOfDevices(), 0);
             EXPECT_EQ(d.Row(1)->NumberOfDevices(), 1);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         true},
        {"single mode: a click in the grid selects",
         [&](Dialogs& d) {
             selector(d, true);
             d.Selector.Grid()->selectRow(1);
             EXPECT_EQ(d.Selector.CurrentlySelectedDeviceType(), d.Selector.DeviceTypeCounters()->at(1));
             EXPECT_EQ(d.Selector.DeviceTypeCounters()->at(1)->NumberOfDevices(), 1);
             return d.Selector.IsPrimaryButtonEnabled();
         },
         true},
        {"replace: a type nobody has, nothing chosen",
         [](Dialogs& d) {
             DeviceAddEditSelectorDialog dialog(d.Site.Root.get(), d.Found(DeviceTypes::TEBRO));
             EXPECT_TRUE(dialog.ReplaceDevices().isEmpty());
             EXPECT_EQ(dialog.ReplaceDevice(), nullptr);
             return dialog.IsPrimaryButtonEnabled();
         },
         false},
        {"replace: a type nobody has, added as new",
         [](Dialogs& d) {
             DeviceAddEditSelectorDialog dialog(d.Site.Root.get(), d.Found(DeviceTypes::TEBRO));
             dialog.AddNewBox()->click();
             EXPECT_TRUE(dialog.AddNewDevice());
             return dialog.IsPrimaryButtonEnabled();
         },
         true},
        {"replace: the devices of the type, in list order",
         [](Dialogs& d) {
             DeviceAddEditSelectorDialog dialog(d.Site.Root.get(), d.Found(DeviceTypes::CardAmpFrame));
             EXPECT_EQ(dialog.ReplaceDevices(), (QList<DeviceAddEditSelectorDialog::DevicePtr>{d.Site.Devices[0], d.Site.Devices[2]}));
             dialog.ReplaceList()->setCurrentRow(1);
             EXPECT_EQ(dialog.ReplaceDevice(), d.Site.Devices[2]);
             return dialog.IsPrimaryButtonEnabled();
         },
         true},
        {"replace: choosing to add clears the chosen device",
         [](Dialogs& d) {
             DeviceAddEditSelectorDialog dialog(d.Site.Root.get(), d.Found(DeviceTypes::CardAmpFrame));
             dialog.SetReplaceDevice(d.Site.Devices[0]);
             dialog.SetAddNewDevice(true);
             EXPECT_EQ(dialog.ReplaceDevice(), nullptr);
             EXPECT_EQ(dialog.ReplaceList()->currentRow(), -1);
             dialog.SetAddNewDevice(false);
             return dialog.IsPrimaryButtonEnabled();
         },
         false},
        {"replace: an unset type matches unset types only",
         [](Dialogs& d) {
             auto untyped = d.Found(std::nullopt);
             d.Site.Root->AddDevice(untyped);
             DeviceAddEditSelectorDialog dialog(d.Site.Root.get(), d.Found(std::nullopt));
             EXPECT_EQ(dialog.ReplaceDevices(), QList<DeviceAddEditSelectorDialog::DevicePtr>{untyped});
             return dialog.IsPrimaryButtonEnabled();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialogs d;
        EXPECT_EQ(c.Run(d), c.Enabled);
    }
}

TEST(DeviceTypeSelectorTest, CountEditorTakesWholeNumbersFromZeroAndSingleModeHidesIt)
{
    Dialogs d;
    d.Site.Root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    d.Selector.SetContext(d.Context.get());
    d.Selector.show();
    auto* grid = d.Selector.Grid();
    QAbstractItemModel* model = grid->model();
    const QModelIndex count = model->index(0, DeviceTypeSelector::ColDeviceNum);
    for (const QVariant& refused : {QVariant(-1), QVariant("2.5"), QVariant("many")}) {
        EXPECT_FALSE(model->setData(count, refused)) << refused.toString().toStdString();
        EXPECT_EQ(d.Selector.DeviceTypeCounters()->at(0)->NumberOfDevices(), 0);
    }
    EXPECT_TRUE(model->setData(count, 4));
    EXPECT_EQ(d.Selector.DeviceTypeCounters()->at(0)->NumberOfDevices(), 4);
    EXPECT_EQ(model->data(count).toInt(), 4);

    grid->setCurrentIndex(count);
    auto* box = grid->findChild<QSpinBox*>("DeviceNumBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->minimum(), 0);
    EXPECT_EQ(box->value(), 4);
    box->setFocus();
    QTest::qWait(20);
    EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), "4") << "focus selects the count";
    EXPECT_FALSE(grid->isColumnHidden(DeviceTypeSelector::ColDeviceNum));
    d.Selector.SetSingleSelectionMode(true);
    EXPECT_TRUE(grid->isColumnHidden(DeviceTypeSelector::ColDeviceNum));
}

TEST(DeviceTypeSelectorTest, Picture)
{
    Dialogs d;
    d.Site.Root->SetSoundcardType(Types::SoundcardTypes::DanteSoundcard8Channel);
    d.Selector.SetContext(d.Context.get());
    d.Selector.DeviceTypeCounters()->at(0)->SetNumberOfDevices(2);
    d.Selector.DeviceTypeCounters()->at(2)->SetNumberOfDevices(5);
    d.Selector.show();
    EXPECT_TRUE(d.Selector.IsPrimaryButtonEnabled());
    TestSupport::saveScreenshot(d.Selector, "device-type-selector");

    DeviceAddEditSelectorDialog replace(d.Site.Root.get(), d.Found(DeviceTypes::CardAmpFrame));
    replace.SetReplaceDevice(d.Site.Devices[2]);
    replace.show();
    TestSupport::saveScreenshot(replace, "device-add-edit-selector");
}

} // namespace
