/*
 * Keeps a line of text in step with an action's zone numbers and runs the pop-up that edits them.
 * Opening first matches the groups to the devices, then remembers the zones, then rebuilds the
 * panels and shows the frame. The tiles are attached to the action itself, so edits take effect
 * while the pop-up is open, and cancelling has to undo them from the remembered list. Text updates
 * arrive through the subscription to the action's list, whoever changes it.
 */
#include "ui/editors/zones/ZoneListPicker.h"

#include "config/devices/StubDevice.h"
#include "config/devices/interfaces/IDevice.h"
#include "core/Messages.h"
#include "ui/editors/zones/ZoneGroupPlan.h"
#include "ui/monitor/tiles/DeviceObjectPanel.h"
#include "ui/monitor/tiles/ZonesDeviceSelectionDataContext.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace Controls::Devices {

namespace DI = ConfigurationObjects::Devices::Interfaces;
using ViewModels::Devices::ZonesDeviceSelectionDataContext;

ZoneListPicker::ZoneListPicker(QWidget* parent)
    : QWidget(parent),
      m_openCommand([this] { open(); }),
      m_stationOutputs(std::make_shared<ConfigurationObjects::Devices::StubDevice>()),
      m_signOutputs(std::make_shared<ConfigurationObjects::Devices::StubDevice>()),
      m_text(new QLabel(this)),
      m_openButton(new QPushButton(QStringLiteral("..."), this)),
      m_zoneDialog(new QFrame(this, Qt::Popup)),
      m_groupsLayout(new QVBoxLayout)
{
    m_stationOutputs->SetType(Types::DeviceTypes::StationM33);
    m_stationOutputs->SetDescription(QStringLiteral("Mic Outputs"));
    m_signOutputs->SetType(Types::DeviceTypes::Glimsy);
    m_signOutputs->SetDescription(QStringLiteral("Glimsy Outputs"));

    m_text->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_openButton);
    connect(m_openButton, &QPushButton::clicked, this, [this] { m_openCommand.Execute(); });

    m_zoneDialog->setObjectName(QStringLiteral("ZoneDialog"));
    m_zoneDialog->setFrameShape(QFrame::StyledPanel);
    // Lets eventFilter see the keys of the frame, which is a plain QFrame with no key handling of
    // its own here.
    m_zoneDialog->installEventFilter(this);
    auto* dialogLayout = new QVBoxLayout(m_zoneDialog);
    auto* groups = new QWidget;
    groups->setLayout(m_groupsLayout);
    m_groupsLayout->setAlignment(Qt::AlignTop);
    auto* scroll = new QScrollArea(m_zoneDialog);
    scroll->setWidgetResizable(true);
    scroll->setWidget(groups);
    dialogLayout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), m_zoneDialog);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), m_zoneDialog);
    ok->setObjectName(QStringLiteral("BtnOk"));
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    dialogLayout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ZoneListPicker::BtnOk_OnClick);
    connect(cancel, &QPushButton::clicked, this, &ZoneListPicker::BtnCancel_OnClick);
}

ZoneListPicker::~ZoneListPicker() = default;

void ZoneListPicker::SetEditAction(const ActionPtr& action)
{
    if (m_action == action)
        return;
    m_action = action;
    // Only the current action's list is followed: the text is always the current action's.
    m_zoneSubscription.Disconnect();
    if (m_action) {
        m_zoneSubscription = m_action->ZoneNumbers().Subscribe(this, [this](const GUI::ListChange<qint32>& change) {
            // The list also reports a phase other than After; the text is rebuilt only once the
            // change is in place.
            if (change.Phase == GUI::ListChangePhase::After)
                matchZoneNumberString();
        });
    }
    matchZoneNumberString();
}

void ZoneListPicker::matchZoneNumberString()
{
    QString text;
    if (m_action) {
        // Sorts a copy, leaving the action's own order alone, and sorts numbers rather than text:
        // 12, 3, 7 gives "3,7,12", where text order would put 12 first.
        QList<qint32> numbers = m_action->ZoneNumbers().items();
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (const qint32 n : numbers)
            parts << QString::number(n);
        text = parts.join(QLatin1Char(','));
    }
    m_text->setText(text);
    // The signal is sent only when the text differs, so a mere reordering of the zones stays
    // silent.
    if (text == m_zoneNumberString)
        return;
    m_zoneNumberString = text;
    emit ZoneNumberStringChanged();
}

void ZoneListPicker::open()
{
    try {
        matchGroups();
        // A copy, because the tiles change the action's list from here on. It also replaces a list
        // left over when the pop-up was closed by a click outside.
        m_zonesAtOpening = m_action ? std::optional<QList<qint32>>(m_action->ZoneNumbers().items()) : std::nullopt;
        syncPanels();
        m_zoneDialog->adjustSize();
        m_zoneDialog->move(mapToGlobal(QPoint(0, height())));
        m_zoneDialog->show();
    } catch (const std::exception&) {
        // Reached, for one, when the device list holds an empty entry, which ZoneGroupPlan::Of
        // answers with an exception.
        m_zoneDialog->hide();
        GUI::Messages::SendError(QStringLiteral("Error selecting zones"));
    }
}

void ZoneListPicker::matchGroups()
{
    // The pseudo devices get their zones first, as MatchContexts below has to find the new ones.
    m_stationOutputs->SetZones(ZoneGroupPlan::StationOutputZones(m_devices));
    m_signOutputs->SetZones(ZoneGroupPlan::SignOutputZones(m_devices));
    QList<ZoneGroupPlan::OwnerPtr> current;
    for (const auto& group : m_contexts)
        current.append(group->DeviceContext());
    const auto plan = ZoneGroupPlan::Of(m_devices, current, m_stationOutputs, m_signOutputs);
    // The gathering groups show the zones of this opening.
    for (const auto& group : m_contexts) {
        const auto device = group->DeviceContext();
        if (device == m_stationOutputs || device == m_signOutputs)
            group->MatchContexts();
    }
    // The positions in Remove refer to the list as it was before. Appending leaves them valid, and
    // removing from the back keeps the smaller ones right: with 0 and 2 to go, taking 0 first
    // would shift the group at 2 to 1.
    for (const auto& device : plan.Add)
        m_contexts.Append(std::make_shared<ZonesDeviceSelectionDataContext>(device));
    for (auto it = plan.Remove.crbegin(); it != plan.Remove.crend(); ++it)
        m_contexts.RemoveAt(*it);
    // Comes last so that it covers the groups just added as well as kept ones that still point at
    // an earlier action.
    for (const auto& group : m_contexts) {
        for (const auto& tile : group->TypedObjects()) {
            if (tile->AttachedObject() != m_action)
                tile->SetAttachedObject(m_action);
        }
    }
}

// Builds all panels anew from m_contexts, so matchGroups must have run before.
void ZoneListPicker::syncPanels()
{
    while (auto* item = m_groupsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const auto& group : m_contexts) {
        auto* panel = new DeviceObjectPanel;
        panel->SetPanel(group);
        m_groupsLayout->addWidget(panel);
    }
}

void ZoneListPicker::BtnOk_OnClick()
{
    // Forgetting the list is what accepts the edits: a later cancel finds nothing to restore.
    m_zonesAtOpening.reset();
    m_zoneDialog->hide();
}

void ZoneListPicker::BtnCancel_OnClick()
{
    // Taking the list out of the member makes a repeated cancel do nothing but hide the frame.
    const auto remembered = std::exchange(m_zonesAtOpening, std::nullopt);
    m_zoneDialog->hide();
    if (!remembered || !m_action)
        return;
    // Cleared first, so zones added since the opening go and those taken out come back: with 3, 7
    // remembered and 7, 9 now, the action ends with 3 and 7.
    m_action->ClearZoneNumbers();
    for (const qint32 n : *remembered)
        m_action->AddZone(n);
}

bool ZoneListPicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_zoneDialog && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        BtnCancel_OnClick();
        // Reporting the key as handled keeps the frame from processing Escape a second time.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Controls::Devices

#include "moc_ZoneListPicker.cpp"
