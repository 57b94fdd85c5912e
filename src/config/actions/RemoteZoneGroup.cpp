#include "config/actions/RemoteZoneGroup.h"

#include "config/actions/ObjectValidation.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QVariant>

namespace ConfigurationObjects {

namespace {

const QString kDisplayString = QStringLiteral("DisplayString");

QString numberText(const std::optional<qint32>& value)
{
    return value ? QString::number(*value) : QString();
}

const GUI::DataAnnotations::AnnotationRegistration<RemoteZoneGroup> annotations{GUI::DataAnnotations::AnnotationTable{
    {"Description", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Description")}},
    {"RemoteZoneGroupID", {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("RemoteZoneGroupID")}},
    {"RemoteSystemID", {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
}};

} // namespace

RemoteZoneGroup::RemoteZoneGroup(ZoneGroup* parent) : m_parentZoneGroup(parent) {}

void RemoteZoneGroup::SetDescription(const std::optional<QString>& value)
{
    SetProperty(m_description, value, QStringLiteral("Description"), {kDisplayString});
}

void RemoteZoneGroup::SetRemoteSystemID(const std::optional<qint32>& value)
{
    if (m_remoteSystemID == value)
        return;
    m_remoteSystemID = value;
    TrackPropertyChanged(false, QStringLiteral("RemoteSystem"));
    TrackPropertyChanged(true, QStringLiteral("RemoteSystemID"));
    TrackPropertyChanged(false, kDisplayString);
}

void RemoteZoneGroup::SetRemoteZoneGroupID(const std::optional<qint32>& value)
{
    SetProperty(m_remoteZoneGroupID, value, QStringLiteral("RemoteZoneGroupID"), {kDisplayString});
}

GUI::ViewModelPtr RemoteZoneGroup::RemoteSystem() const
{
    if (!m_parentZoneGroup || !m_parentZoneGroup->ParentSystem() || !m_remoteSystemID)
        return nullptr;
    for (const auto& controller : m_parentZoneGroup->ParentSystem()->Controllers()) {
        auto* asController = dynamic_cast<Controllers::IController*>(controller.get());
        if (asController && asController->ID() == *m_remoteSystemID)
            return controller;
    }
    return nullptr;
}

void RemoteZoneGroup::SetRemoteSystem(const GUI::ViewModelPtr& controller)
{
    // Choosing the controller already in effect keeps the ID, even one that matches nothing (a
    // copy of the entry writes this property after the ID).
    if (controller == RemoteSystem())
        return;
    auto* asController = dynamic_cast<Controllers::IController*>(controller.get());
    SetRemoteSystemID(asController ? std::optional<qint32>(asController->ID()) : std::nullopt);
}

QString RemoteZoneGroup::RemoteSystemName() const
{
    const auto system = RemoteSystem();
    return system ? system->DisplayString() : QStringLiteral("None...");
}

QString RemoteZoneGroup::DisplayString()
{
    const auto system = RemoteSystem();
    if (system && !IsBlank(m_description))
        return system->DisplayString() + QStringLiteral(": ") + *m_description;
    return (system ? system->DisplayString() : numberText(m_remoteSystemID)) + QStringLiteral(": ") + numberText(m_remoteZoneGroupID);
}

void RemoteZoneGroup::ParseModel(const Model::RemoteZoneGroup& m)
{
    SetDescription(m.Name);
    SetRemoteSystemID(m.SystemNumber);
    SetRemoteZoneGroupID(m.ZoneGroupID);
}

void RemoteZoneGroup::ApplyToModel(Model::RemoteZoneGroup& m) const
{
    m.Name = m_description;
    m.SystemNumber = m_remoteSystemID;
    m.ZoneGroupID = m_remoteZoneGroupID;
}

std::shared_ptr<RemoteZoneGroup> RemoteZoneGroup::Clone()
{
    return DeepCopy<RemoteZoneGroup>([this] { return std::make_shared<RemoteZoneGroup>(m_parentZoneGroup); });
}

} // namespace ConfigurationObjects
