/*
 * Refers to a zone group on another controller by two numbers and resolves the controller only
 * when asked, by searching the parent group's system for the stored ID. Nothing is cached, so the
 * answer follows the controller list as it changes. SetRemoteSystem turns a chosen controller back
 * into its ID, and the display texts use the resolved controller when there is one.
 */
#include "config/actions/RemoteZoneGroup.h"

#include "config/actions/ObjectValidation.h"
#include "config/actions/ZoneGroup.h"
#include "config/controllers/IController.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"

#include <QVariant>

namespace ConfigurationObjects {

namespace {

QString numberText(const std::optional<qint32>& value)
{
    return value ? QString::number(*value) : QString();
}

const GUI::DataAnnotations::AnnotationRegistration<RemoteZoneGroup> annotations{GUI::DataAnnotations::AnnotationTable{
    {RemoteZoneGroup::DescriptionProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("Description")}},
    {RemoteZoneGroup::RemoteZoneGroupIDProperty, {.Display = GUI::DataAnnotations::DisplayAttribute::FromCatalogue("RemoteZoneGroupID")}},
    {RemoteZoneGroup::RemoteSystemIDProperty, {.Hidden = GUI::DataAnnotations::HiddenAttribute()}},
}};

} // namespace

// The record's Name is the Description here, and the remote controller is saved only as its
// number.
const GUI::RecordBinding<RemoteZoneGroup, Model::RemoteZoneGroup> RemoteZoneGroup::recordBinding{
    GUI::Bind(RemoteZoneGroup::DescriptionProperty, &Model::RemoteZoneGroup::Name),
    GUI::Bind(RemoteZoneGroup::RemoteSystemIDProperty, &Model::RemoteZoneGroup::SystemNumber),
    GUI::Bind(RemoteZoneGroup::RemoteZoneGroupIDProperty, &Model::RemoteZoneGroup::ZoneGroupID),
};

RemoteZoneGroup::RemoteZoneGroup(ZoneGroup* parent) : m_parentZoneGroup(parent) {}

GUI::ViewModelPtr RemoteZoneGroup::RemoteSystem() const
{
    if (!m_parentZoneGroup || !m_parentZoneGroup->ParentSystem() || !m_RemoteSystemID)
        return nullptr;
    for (const auto& controller : m_parentZoneGroup->ParentSystem()->Controllers()) {
        // An entry that is null or not an IController gives null from the cast and is skipped.
        auto* asController = dynamic_cast<Controllers::IController*>(controller.get());
        if (asController && asController->ID() == *m_RemoteSystemID)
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
    // Null, or an object that is not a controller, clears the ID. Null gets this far only while
    // the current ID resolves; otherwise it equals RemoteSystem() and the method has already
    // returned.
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
    if (system && !IsBlank(m_Description))
        return system->DisplayString() + QStringLiteral(": ") + *m_Description;
    // Numbers stand in for what is missing: system 4 and group 12 read as "4: 12" when no
    // controller has ID 4. An absent number leaves its side empty.
    return (system ? system->DisplayString() : numberText(m_RemoteSystemID)) + QStringLiteral(": ") + numberText(m_RemoteZoneGroupID);
}

void RemoteZoneGroup::ParseModel(const Model::RemoteZoneGroup& m) { recordBinding.Parse(*this, m); }

void RemoteZoneGroup::ApplyToModel(Model::RemoteZoneGroup& m) { recordBinding.Apply(*this, m); }

std::shared_ptr<RemoteZoneGroup> RemoteZoneGroup::Clone()
{
    return DeepCopy<RemoteZoneGroup>([this] { return std::make_shared<RemoteZoneGroup>(m_parentZoneGroup); });
}

} // namespace ConfigurationObjects

#include "moc_RemoteZoneGroup.cpp"
