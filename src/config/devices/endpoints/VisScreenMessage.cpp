/*
 * Supplies one message of a screen with its ID, address, format and numbers, each filled in by its
 * getter on first read and kept from then on. While ReadingStoredValues() holds, the getters
 * return the fields untouched. The ID comes from the parent screen, which looks through its other
 * messages, and the default address from the system behind that screen's owner. A message without
 * a parent still works: it gets ID 1 and an address without a host.
 */
#include "config/devices/endpoints/VisScreenMessage.h"

#include "config/controllers/ILocalMorvController.h"
#include "config/devices/endpoints/IVisScreen.h"
#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IVisScreenOwner.h"
#include "core/IMorv.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/RequiredAttribute.h"

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

// The values whose default is a constant can be reset. The ID and the address, whose defaults
// depend on the screen and its system, cannot.
const AnnotationRegistration<VisScreenMessage> annotations{AnnotationTable{{
    {VisScreenMessage::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID"), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::MessageURLProperty, {.Display = DisplayAttribute::FromCatalogue("MessageUrl"), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::FormatProperty, {.Display = DisplayAttribute::FromCatalogue("Format"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::CountProperty, {.Display = DisplayAttribute::FromCatalogue("Count"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::PriorityProperty, {.Display = DisplayAttribute::FromCatalogue("Priority"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::HoldTimeProperty, {.Display = DisplayAttribute::FromCatalogue("HoldTime"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::RefreshRateProperty,
     {.Display = DisplayAttribute::FromCatalogue("RefreshRate"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreenMessage::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
}}};

} // namespace

// In the order the record is read: the format first, the stored ID past its allocator.
const GUI::RecordBinding<VisScreenMessage, Model::VisScreenMessage> VisScreenMessage::recordBinding{
    GUI::Bind(VisScreenMessage::FormatProperty, &Model::VisScreenMessage::Format),
    GUI::Bind(VisScreenMessage::CountProperty, &Model::VisScreenMessage::Count),
    GUI::Bind(VisScreenMessage::HoldTimeProperty, &Model::VisScreenMessage::HoldTime),
    GUI::Step(IDProperty, &VisScreenMessage::parseID, &VisScreenMessage::applyID),
    GUI::Bind(VisScreenMessage::MessageURLProperty, &Model::VisScreenMessage::MessageUrl),
    GUI::Bind(VisScreenMessage::PriorityProperty, &Model::VisScreenMessage::Priority),
    GUI::Bind(VisScreenMessage::RefreshRateProperty, &Model::VisScreenMessage::RefreshRate),
};

qint32 VisScreenMessage::ID()
{
    // 0 means not numbered yet. On a screen holding IDs 1 and 4, a new message reads as 5 and
    // keeps it, even if the others are removed later.
    if (m_ID == 0 && !ReadingStoredValues()) {
        // -1 while the screen scans keeps this message out of its count.
        m_ID = -1;
        m_ID = m_parentScreen ? m_parentScreen->NextMessageID() : 1;
    }
    return m_ID;
}

QString VisScreenMessage::blankPage()
{
    QString address;
    // Every link from message to system may be missing: no parent, no owner, an owner that is not
    // a device, or no system. Each leaves the host part empty and does not fail.
    auto* device = m_parentScreen ? dynamic_cast<Interfaces::IDevice*>(m_parentScreen->Owner()) : nullptr;
    if (IMorv* system = device ? device->ParentSystem() : nullptr) {
        if (const auto local = system->LocalSystem())
            address = local->IP().value_or(QString());
    }
    return QStringLiteral("http://") + address + QStringLiteral("/Orn/blank.html");
}

std::optional<QString> VisScreenMessage::MessageURL()
{
    // An empty address counts as missing, just like an absent one. The result is stored, so a
    // later change of the system's IP does not alter it.
    if ((!m_messageURL || m_messageURL->isEmpty()) && !ReadingStoredValues())
        m_messageURL = blankPage();
    return m_messageURL;
}

void VisScreenMessage::SetMessageURL(const std::optional<QString>& value)
{
    // Compares with the field, not the getter, which would first fill in the blank page. An
    // unchanged value returns before anything is announced.
    if (value == m_messageURL)
        return;
    // DisplayString() is taken from the address, so it has to be announced whenever the address
    // changes.
    TrackPropertyChanged(false, DisplayStringProperty);
    SetProperty(m_messageURL, value, MessageURLProperty);
}

std::optional<QString> VisScreenMessage::Format()
{
    // Only an absent format gets the default; an empty string stays as it is, unlike in
    // MessageURL().
    if (!m_Format && !ReadingStoredValues())
        m_Format = QStringLiteral("HTML");
    return m_Format;
}

// Takes the field by reference so that the fallback is written into the member itself: an unset
// priority reads as 6, and m_Priority holds 6 afterwards. A stored 0 counts as set and is kept.
std::optional<qint32> VisScreenMessage::stored(std::optional<qint32>& field, qint32 fallback)
{
    if (!field && !ReadingStoredValues())
        field = fallback;
    return field;
}

QString VisScreenMessage::DisplayString()
{
    const auto url = MessageURL();
    // The fallback text can appear only during a stored read, as MessageURL() otherwise always has
    // a value.
    return url ? *url : QStringLiteral("Empty message");
}

void VisScreenMessage::ParseModel(const Model::VisScreenMessage& record) { recordBinding.Parse(*this, record); }

void VisScreenMessage::ApplyToModel(Model::VisScreenMessage& record) { recordBinding.Apply(*this, record); }

std::shared_ptr<VisScreenMessage> VisScreenMessage::Clone(Interfaces::IVisScreen* parent)
{
    auto copy = DeepCopy<VisScreenMessage>([parent] { return std::make_shared<VisScreenMessage>(parent); });
    // The field is copied, since ID() would number the original as a side effect. An unnumbered
    // message stays at 0 in the copy and gets its ID from the new parent on first read.
    copy->m_ID = m_ID;
    return copy;
}

std::optional<qint32> VisScreenMessage::Count() { return stored(m_Count, 0); }

std::optional<qint32> VisScreenMessage::Priority() { return stored(m_Priority, 6); }

std::optional<qint32> VisScreenMessage::HoldTime() { return stored(m_HoldTime, 0); }

std::optional<qint32> VisScreenMessage::RefreshRate() { return stored(m_RefreshRate, 3); }

} // namespace ConfigurationObjects::Devices

#include "moc_VisScreenMessage.cpp"
