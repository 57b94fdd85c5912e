/*
 * Builds the zone panel once in the constructor and refills it for each new zone. Setting EditZone
 * runs applyZone, which settles the tabs, rebuilds sliders and radio buttons, gives the station
 * chooser its list and sets the background-music sources. User input goes the other way: a toggled
 * radio button passes through monitorPointToggled, a choice in the combo box through
 * ChooseMonitorStation, and each can end in a signal. The meter is only written to, by
 * showMonitorLevel and showMeterRange. A weak pointer in a function-local static is shared by all
 * instances.
 */
#include "ui/editors/zones/ZoneControl.h"

#include "config/devices/interfaces/IAudioSourceDevice.h"
#include "config/devices/interfaces/IAudioZoneOwner.h"
#include "config/devices/interfaces/ILevelOwner.h"
#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "strings/ApplicationStrings.h"
#include "ui/editors/zones/LevelSlider.h"
#include "ui/editors/zones/MonitorMeterRange.h"
#include "ui/editors/zones/VUMeter.h"
#include "ui/framework/controls/QivComboBox.h"
#include "ui/framework/dataform/GroupBox.h"
#include "ui/framework/dataform/PropertyBinding.h"
#include "ui/framework/grid/SourceList.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace Controls::Devices {

namespace {

using ConfigurationObjects::Devices::Interfaces::IAudioSource;
using ConfigurationObjects::Devices::Interfaces::IDevice;
using ConfigurationObjects::Devices::Interfaces::ILevel;
using ConfigurationObjects::Devices::Interfaces::ILevelOwner;
using GUI::DataGrid::FixedSourceList;
using GUI::DataGrid::SourceItem;
using GUI::DataGrid::SourceList;

/// The station chosen last in any zone control. Weak: a removed device is not kept alive by it.
std::weak_ptr<IDevice>& lastStation()
{
    static std::weak_ptr<IDevice> station;
    return station;
}

/// The device an item of the chooser stands for; none for any other item.
std::shared_ptr<IDevice> deviceOf(const SourceItem& item)
{
    // A value can have the right type and still hold a null pointer, so the inner test lets such
    // an item fall through to its Object.
    if (item.Value.canConvert<std::shared_ptr<IDevice>>())
        if (auto device = item.Value.value<std::shared_ptr<IDevice>>())
            return device;
    // Going through weak_from_this yields a pointer that shares ownership with the existing
    // owners; an object not held by a shared_ptr gives null here instead of a second owner.
    if (auto* object = dynamic_cast<GUI::QivViewModelBase*>(item.Object))
        return std::dynamic_pointer_cast<IDevice>(object->weak_from_this().lock());
    return nullptr;
}

/// The scale of a level: its ends, and 0 dB where it lies inside.
QString ticksOf(const ILevel& level)
{
    QStringList ticks{QString::number(level.Minimum()), QString::number(level.Maximum())};
    // Zero is added only when strictly inside, so it never doubles an end: -60 to 12 gives
    // "-60,12,0", while -60 to 0 gives "-60,0".
    if (level.Minimum() < 0 && level.Maximum() > 0)
        ticks.append(QStringLiteral("0"));
    return ticks.join(u',');
}

/// The meter shows whole dB; a level that is no number shows as the bottom of any scale.
qint32 meterValueOf(double level)
{
    // Infinities of either sign take this path too, not just NaN.
    if (!std::isfinite(level))
        return std::numeric_limits<qint32>::min();
    // Clamping comes before the cast because converting a double outside the range of qint32 is
    // undefined. Rounding goes to the nearest whole number: -12.4 shows as -12 and -12.6 as -13.
    return qint32(std::clamp(std::nearbyint(level), double(std::numeric_limits<qint32>::min()),
                             double(std::numeric_limits<qint32>::max())));
}

} // namespace

// Several widgets start without a parent and get one when they are put into a tab or layout below,
// which then also settles their deletion.
ZoneControl::ZoneControl(QWidget* parent)
    : QWidget(parent), m_tcMain(new QTabWidget(this)), m_tbOutputLevels(new QWidget), m_tbInputLevels(new QWidget),
      m_pnlMonitorPoints(new QWidget), m_monitorPoints(new QButtonGroup(this)),
      m_cmbMicStations(new GUI::Controls::QivComboBox), m_monitorMeter(new VUMeter)
{
    using Types::ApplicationStrings;
    m_tcMain->setObjectName(QStringLiteral("TcMain"));
    m_tbOutputLevels->setObjectName(QStringLiteral("TbOutputLevels"));
    m_tbInputLevels->setObjectName(QStringLiteral("TbInputLevels"));
    m_pnlMonitorPoints->setObjectName(QStringLiteral("pnlMonitorPoints"));
    m_monitorPoints->setObjectName(QStringLiteral("MonitorPoints"));
    m_cmbMicStations->setObjectName(QStringLiteral("CmbMicStations"));
    m_monitorMeter->setObjectName(QStringLiteral("MonitorMeter"));
    for (QWidget* tab : {m_tbOutputLevels, m_tbInputLevels}) {
        auto* row = new QHBoxLayout(tab);
        row->setContentsMargins(4, 4, 4, 4);
        // This stretch must stay the last item of the row: fillLevels counts on it when it inserts
        // sliders.
        row->addStretch();
    }
    m_tcMain->addTab(m_tbOutputLevels, ApplicationStrings::OutputLevels());
    m_tcMain->addTab(m_tbInputLevels, ApplicationStrings::InputLevels());

    auto* points = new QVBoxLayout(m_pnlMonitorPoints);
    points->setContentsMargins(0, 0, 0, 0);
    m_cmbMicStations->SetDisplayMemberPath(QStringLiteral("DisplayString"));
    m_cmbMicStations->SetFilter(MonitorMicFilter());
    m_cmbMicStations->setMinimumContentsLength(16);
    m_monitorMeter->SetShowValue(true);

    auto* monitor = new GUI::Controls::GroupBox;
    monitor->SetHeader(ApplicationStrings::Monitor());
    auto* monitorRow = new QHBoxLayout;
    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(ApplicationStrings::SelectMonitorPointC()));
    choices->addWidget(m_pnlMonitorPoints);
    choices->addSpacing(8);
    choices->addWidget(new QLabel(ApplicationStrings::MonitorMicC()));
    choices->addWidget(m_cmbMicStations);
    choices->addStretch();
    monitorRow->addLayout(choices);
    monitorRow->addWidget(m_monitorMeter);
    monitor->Panel()->addLayout(monitorRow);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tcMain, 1);
    layout->addWidget(monitor);

    // The group reports the button that goes off as well as the one that goes on; the handler
    // drops the first kind.
    connect(m_monitorPoints, &QButtonGroup::buttonToggled, this, &ZoneControl::monitorPointToggled);
    // The activated signal comes only from a choice by the user, so the preselection in
    // fillStations announces no station.
    connect(m_cmbMicStations, &QComboBox::activated, this,
            [this](int index) { ChooseMonitorStation(m_cmbMicStations->Model().ItemAt(index)); });
    // Hands the property defaults to the meter, as no setter has run yet to do so.
    showMeterRange();
    showMonitorLevel();
    // Both tabs stay until the first zone: a zone decides which of them show.
}

ZoneControl::~ZoneControl() = default;

const GUI::DataGrid::ItemFilter& ZoneControl::MonitorMicFilter()
{
    // Built once and handed out by reference. An item that stands for no device fails the test, so
    // it is not offered.
    static const GUI::DataGrid::ItemFilter filter = [](const SourceItem& item) {
        const auto device = deviceOf(item);
        return device && device->MonitorEnabled() == true;
    };
    return filter;
}

ZoneControl::DevicePtr ZoneControl::LastSelectedMonitorStation() { return lastStation().lock(); }

// Runs with no zone as well: the lists passed on are then empty, which clears the rows, buttons
// and stations of the zone before. The output tab takes its levels from the zone, the input tab
// from the device that owns it, provided that device has levels of its own.
void ZoneControl::applyZone()
{
    if (!m_tcMain)
        return;
    showTabs();
    const auto& zone = m_EditZone;
    IDevice* device = zone ? zone->AudioOwner() : nullptr;
    auto* deviceLevels = dynamic_cast<ILevelOwner*>(device);
    fillLevels(*m_tbOutputLevels, zone ? zone->Levels() : QList<std::shared_ptr<ILevel>>());
    fillLevels(*m_tbInputLevels, deviceLevels ? deviceLevels->Levels() : QList<std::shared_ptr<ILevel>>());
    fillMonitorPoints();
    fillStations();
    SetAllAudioSources(monitorableSources());
}

void ZoneControl::showTabs()
{
    const auto& zone = m_EditZone;
    auto* deviceLevels = dynamic_cast<ILevelOwner*>(zone ? zone->AudioOwner() : nullptr);
    const bool input = deviceLevels && !deviceLevels->Levels().isEmpty();
    const bool output = zone && !zone->Levels().isEmpty();
    // A tab that comes back goes behind the one that stayed.
    const std::pair<QWidget*, bool> tabs[] = {{m_tbInputLevels, input}, {m_tbOutputLevels, output}};
    // Comparing with the present index leaves a tab alone when nothing changes for it, so the
    // user's current tab survives a change between similar zones. With neither tab in place, the
    // input tab is added first. Removing a tab does not delete its page, which is why the same
    // widget can be added again later.
    for (const auto& [tab, visible] : tabs) {
        const int index = m_tcMain->indexOf(tab);
        if (visible && index < 0)
            m_tcMain->addTab(tab, tab == m_tbInputLevels ? Types::ApplicationStrings::InputLevels()
                                                         : Types::ApplicationStrings::OutputLevels());
        else if (!visible && index >= 0)
            m_tcMain->removeTab(index);
    }
    m_tcMain->setVisible(input || output);
}

void ZoneControl::fillLevels(QWidget& tab, const QList<std::shared_ptr<ILevel>>& levels)
{
    // The cast relies on the constructor having given both tabs a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(tab.layout());
    // Unbind the old rows first: a correction one of their sliders still has queued then has
    // nowhere to go.
    qDeleteAll(tab.findChildren<GUI::DataForm::PropertyBinding*>());
    for (LevelSlider* old : tab.findChildren<LevelSlider*>(Qt::FindDirectChildrenOnly)) {
        // The slider leaves the row at once, so that the count used for inserting is right, and is
        // hidden because it lives on until the event loop deletes it. A second refill before that
        // finds it again and repeats these calls without effect.
        row->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    for (const auto& level : levels) {
        auto* object = dynamic_cast<GUI::QivViewModelBase*>(level.get());
        // A level that is no view model cannot be bound and gets no slider. A null entry ends here
        // too, before it is dereferenced below.
        if (!object)
            continue;
        auto* slider = new LevelSlider(&tab);
        slider->setObjectName(QStringLiteral("sld") + QString(level->Name()).remove(u' '));
        // The range is set before the binding, so the bound value meets the scale of this level
        // and not the slider's defaults.
        slider->SetMinimum(level->Minimum());
        slider->SetMaximum(level->Maximum());
        slider->SetSmallChange(1);
        slider->SetCaption(level->Name());
        slider->SetTicksCSV(ticksOf(*level));
        BindLevelSlider(*slider, *object, QStringLiteral("CurrentValue"));
        // The last index belongs to the stretch. With two sliders in place the count is 3, so the
        // third goes in at 2, after them and before the stretch.
        row->insertWidget(row->count() - 1, slider);
    }
}

void ZoneControl::fillMonitorPoints()
{
    for (QAbstractButton* old : m_monitorPoints->buttons()) {
        // Leaving the group first cuts the old button off from monitorPointToggled while it waits
        // for deletion.
        m_monitorPoints->removeButton(old);
        old->hide();
        old->deleteLater();
    }
    if (!m_EditZone)
        return;
    for (const QString& point : m_EditZone->MonitorPointTypes()) {
        auto* button = new QRadioButton(point, m_pnlMonitorPoints);
        // The handler reads the point from this property, not from the label. New buttons start
        // unchecked, so filling them announces nothing and SelectedMonitorPoint keeps its earlier
        // value.
        button->setProperty("Tag", point);
        m_monitorPoints->addButton(button);
        m_pnlMonitorPoints->layout()->addWidget(button);
    }
}

void ZoneControl::fillStations()
{
    IDevice* device = m_EditZone ? m_EditZone->AudioOwner() : nullptr;
    ConfigurationObjects::IMorv* root = device ? device->ParentSystem() : nullptr;
    std::shared_ptr<SourceList> source;
    if (root) {
        // The system's own list, followed as it changes; the source keeps the root while shown.
        auto* rootObject = dynamic_cast<GUI::QivViewModelBase*>(root);
        // Following the list needs shared ownership of the root. Where that cannot be had, the
        // chooser gets a snapshot of the devices that does not change until the next zone.
        if (auto held = rootObject ? rootObject->weak_from_this().lock() : nullptr)
            source = SourceList::Of(held, root->DeviceList());
        else
            source = FixedSourceList::Of(root->DeviceList().items());
    } else {
        // An empty source, rather than none, replaces the stations of the zone before.
        source = std::make_shared<FixedSourceList>(QList<SourceItem>());
    }
    m_cmbMicStations->SetBaseItemsSource(std::move(source));
    // The selection follows the new source, so it is made against the list of this system. With no
    // living station an empty item is selected.
    const auto station = lastStation().lock();
    m_cmbMicStations->SetSelectedItem(station ? SourceList::itemOf(station) : SourceItem());
}

ZoneControl::AudioSourceList ZoneControl::monitorableSources()
{
    AudioSourceList sources;
    IDevice* device = m_EditZone ? m_EditZone->AudioOwner() : nullptr;
    ConfigurationObjects::IMorv* root = device ? device->ParentSystem() : nullptr;
    if (!root)
        return sources;
    const auto bgmDevice = device->BGMDevice();
    for (const auto& source : root->AllAudioSources()) {
        // This is an equality, not a flag test: a source that combines background music with
        // another feed type is left out.
        if (!source || source->FeedType() != Types::AudioFeedTypes(Types::AudioFeedType::BGM))
            continue;
        auto* owner = dynamic_cast<IDevice*>(source->SourceDevice());
        // The device's own sources count with index 0 or below, those of its background-music
        // device with index 1 or above. A source with index 2 on the device itself is thus
        // dropped, unless the device is its own background-music device. A source without an owner
        // matches neither, since both pointers compared with are set.
        const bool local = owner == device && source->DeviceIndex() <= 0;
        const bool fromBgmDevice = bgmDevice && owner == bgmDevice.get() && source->DeviceIndex() > 0;
        if (local || fromBgmDevice)
            sources.append(source);
    }
    return sources;
}

void ZoneControl::monitorPointToggled(QAbstractButton* button, bool checked)
{
    if (!checked || !button)
        return;
    const QVariant tag = button->property("Tag");
    if (tag.metaType() != QMetaType::fromType<QString>() || !m_EditZone)
        return;
    QString point = tag.toString();
    // Listeners and the range lookup get the point without blanks: a tag "Amp 1 Out" becomes
    // "Amp1Out".
    point.removeIf([](QChar c) { return c.isSpace(); });
    m_selectedMonitorPoint = point;
    // A point without a range of its own leaves the meter as the previous point set it. The range
    // is set before the signal, so a listener finds the meter already prepared.
    if (const auto range = MonitorMeterRange::For(m_EditZone->AudioOwner(), point)) {
        SetMonitorMeterLowerBound(range->LowerBound);
        SetMonitorMeterUpperBound(range->UpperBound);
        SetMonitorMeterGreenCutoff(range->GreenCutoff);
        SetMonitorMeterYellowCutoff(range->YellowCutoff);
    }
    emit MonitorPointChanged(this, MonitorPointChangedEventArgs(m_EditZone, point));
}

void ZoneControl::ChooseMonitorStation(const SourceItem& item)
{
    const auto device = deviceOf(item);
    // Stored before the signal, so a handler that asks LastSelectedMonitorStation gets the new
    // device. An item without a device empties the weak pointer and sends no signal.
    lastStation() = device;
    if (device)
        emit MonitorMicChanged(this, MonitorMicChangedEventArgs(device));
}

void ZoneControl::showMonitorLevel() { m_monitorMeter->SetValue(meterValueOf(m_MonitorLevel)); }

// Pushes all four values whichever one changed, so the meter can hold a mix of old and new bounds
// until the last setter of a series has run.
void ZoneControl::showMeterRange()
{
    m_monitorMeter->SetLowerBound(m_MonitorMeterLowerBound);
    m_monitorMeter->SetUpperBound(m_MonitorMeterUpperBound);
    m_monitorMeter->SetGreenCutoff(m_MonitorMeterGreenCutoff);
    m_monitorMeter->SetYellowCutoff(m_MonitorMeterYellowCutoff);
}

} // namespace Controls::Devices

#include "moc_ZoneControl.cpp"
