/*
 * Completes a screen's sign, zone and display numbers and its alert-image entries on demand: a
 * getter that finds nothing stored works the value out, keeps it and returns it. While
 * ReadingStoredValues() holds, this completion is off and callers see what is really there.
 * Records pass through one binding table, in which the messages and the alert images have steps of
 * their own. Sibling screens, the sign group and the system are reached through the non-owning
 * m_owner, so each of those paths has an answer for a screen without one.
 */
#include "config/devices/endpoints/VisScreen.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/devices/interfaces/IVisScreenOwner.h"
#include "config/interfaces/IAlertImage.h"
#include "config/interfaces/IAlertImageCategory.h"
#include "config/tools/lists/SelectedItemRemoval.h"
#include "core/IMorv.h"
#include "core/AsyncExtensions.h"
#include "core/ChildListStep.h"
#include "core/ConsoleSettings.h"
#include "core/RecordBinding.h"
#include "core/ViewModelItems.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/NotEmptyAttribute.h"
#include "core/annotations/RequiredAttribute.h"

#include <algorithm>
#include <limits>

namespace ConfigurationObjects::Devices {

using namespace GUI::DataAnnotations;

namespace {

// The messages must be valid and at least one must exist, whereas the alert images need only be
// valid: a screen without a system, or a system without categories, has no entries.
const AnnotationRegistration<VisScreen> annotations{AnnotationTable{{
    {VisScreen::SignIDProperty, {.Display = DisplayAttribute::FromCatalogue("SignID"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreen::ZoneIDProperty, {.Display = DisplayAttribute::FromCatalogue("ZoneID"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreen::DisplayIDProperty,
     {.Display = DisplayAttribute::FromCatalogue("DisplayID"), .Resettable = ResettableAttribute(), .Rules = Rules(RequiredAttribute())}},
    {VisScreen::TopProperty, {.Display = DisplayAttribute::FromCatalogue("Top"), .Resettable = ResettableAttribute()}},
    {VisScreen::LeftProperty, {.Display = DisplayAttribute::FromCatalogue("Left"), .Resettable = ResettableAttribute()}},
    {VisScreen::WidthProperty, {.Display = DisplayAttribute::FromCatalogue("Width"), .Resettable = ResettableAttribute()}},
    {VisScreen::HeightProperty, {.Display = DisplayAttribute::FromCatalogue("Height"), .Resettable = ResettableAttribute()}},
    {VisScreen::CurrentlySelectedMessageProperty, {.Hidden = HiddenAttribute()}},
    {VisScreen::VisScreenMessageStringProperty, {.Hidden = HiddenAttribute()}},
    {VisScreen::DisplayStringProperty, {.Hidden = HiddenAttribute()}},
    {VisScreen::VisScreenMessagesProperty, {.Display = DisplayAttribute::FromCatalogue("Messages"), .Rules = Rules(AllValidAttribute(), NotEmptyAttribute())}},
    {VisScreen::AlertImageEntriesProperty, {.Display = DisplayAttribute::FromCatalogue("AlertImages"), .Rules = Rules(AllValidAttribute())}},
}}};

/// A record size is read as its magnitude. -2147483648 has none in 32 bits: it reads as 2147483648,
/// which the unsigned property holds, and is written back as the record had it.
quint32 sizeFromRecord(qint32 value) { return quint32(value < 0 ? -qint64(value) : qint64(value)); }

// The narrowing wraps, so 2147483648 goes back as -2147483648. Other negative sizes do not regain
// their sign: -600 is read as 600 and written as 600.
qint32 sizeToRecord(quint32 value) { return qint32(value); }

} // namespace

// The lists first, then the numbers and the place in the order the record is read.
const GUI::RecordBinding<VisScreen, Model::VisScreen> VisScreen::recordBinding{
    // A record without the list keeps the messages the screen has; a screen without messages writes none.
    GUI::ChildListStep("Messages", &VisScreen::m_messages, &Model::VisScreen::Messages,
                       {.Make = [](VisScreen& screen) { return std::make_shared<VisScreenMessage>(&screen); }, .EmptyAbsent = true}),
    GUI::Step("AlertImageCategoryToImageID", &VisScreen::parseAlertImages, &VisScreen::applyAlertImages),
    GUI::Bind(DisplayIDProperty, &Model::VisScreen::DisplayID),
    GUI::Bind(LeftProperty, &Model::VisScreen::Left),
    GUI::Bind(SignIDProperty, &Model::VisScreen::SignID),
    GUI::Bind(TopProperty, &Model::VisScreen::Top),
    GUI::Bind<quint32>(WidthProperty, &Model::VisScreen::Width, sizeFromRecord, sizeToRecord).WithSample(1024),
    GUI::Bind<quint32>(HeightProperty, &Model::VisScreen::Height, sizeFromRecord, sizeToRecord).WithSample(600),
    GUI::Bind(ZoneIDProperty, &Model::VisScreen::ZoneID),
};

VisScreen::VisScreen(Interfaces::IVisScreenOwner* owner) : m_owner(owner)
{
    // Assigned to the fields, past the setters, so a new screen's default size is not tracked as a
    // change.
    m_Width = 1360;
    m_Height = 768;
    m_messages.List().Subscribe(this, [this](const GUI::ListChange<MessagePtr>& change) {
        // The list reports a change in more than one phase. Only the one after it counts, because
        // the properties announced below are read from the list's new content.
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        TrackPropertyChanged(false, VisScreenMessagesProperty);
        TrackPropertyChanged(false, VisScreenMessageStringProperty);
        // The command exists only once someone has asked for it. Its condition depends on the
        // message count, so going from two messages to one has to disable it.
        if (m_removeMessageCommand)
            m_removeMessageCommand->RaiseCanExecuteChanged();
    });
}

// Delegating first puts the default size and the list subscription in place. The numbers given are
// then stored, so the getters return them instead of counting positions; even 0 counts as stored.
VisScreen::VisScreen(Interfaces::IVisScreenOwner* owner, qint32 signID, qint32 zoneID, qint32 displayID) : VisScreen(owner)
{
    SetSignID(signID);
    SetZoneID(zoneID);
    SetDisplayID(displayID);
}

std::optional<qint32> VisScreen::SignID()
{
    // The number is kept from the first read on, so it does not shift when screens are later added
    // or removed ahead of this one.
    if (!m_SignID && !ReadingStoredValues())
        m_SignID = GetScreenIndex();
    return m_SignID;
}

std::optional<qint32> VisScreen::ZoneID()
{
    // Starts from the same count as the sign number but is stored apart: setting one leaves the
    // other alone.
    if (!m_ZoneID && !ReadingStoredValues())
        m_ZoneID = GetScreenIndex();
    return m_ZoneID;
}

std::optional<qint32> VisScreen::DisplayID()
{
    // Counted within the owner only. With two displays of two screens each, the first screen of
    // the second display gets sign 3, zone 3 and display 1.
    if (!m_DisplayID && !ReadingStoredValues())
        m_DisplayID = GetDisplayIndex();
    return m_DisplayID;
}

namespace {

// Counts are kept in 64 bits and capped at 2147483647 here, so a narrowing can never turn a
// position negative.
qint32 position(qint64 count) { return qint32(std::min<qint64>(count, std::numeric_limits<qint32>::max())); }

} // namespace

qint32 VisScreen::GetScreenIndex()
{
    // Screens are numbered across the display devices of the sign group, in list order.
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    // A null owner, or one that is not a device, also ends up here as no group, since dynamic_cast
    // gives null for both.
    const auto group = device ? device->OwnerDevice() : nullptr;
    if (!group)
        return 1;
    // The lists hold interface pointers, so the screen looks for itself by identity. Comparing
    // numbers would not do: they are what is being worked out.
    const auto* self = static_cast<Interfaces::IVisScreen*>(this);
    qint64 counted = 0;
    for (const auto& member : group->DeviceList()) {
        if (!member || member->Type() != Types::DeviceTypes::Display)
            continue;
        // A display that owns no screens is passed over and uses up no number.
        auto* owner = dynamic_cast<Interfaces::IVisScreenOwner*>(member.get());
        if (!owner)
            continue;
        for (const auto& screen : owner->VisScreens()) {
            ++counted;
            if (screen.get() == self)
                return position(counted);
        }
    }
    // A screen that is not in any list yet, for example while it is being built, takes the number
    // after the last: with three screens counted it gets 4.
    return position(counted + 1);
}

qint32 VisScreen::GetDisplayIndex()
{
    if (!m_owner)
        return 1;
    const auto* self = static_cast<Interfaces::IVisScreen*>(this);
    const auto& screens = m_owner->VisScreens();
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (screens.at(i).get() == self)
            return position(i + 1);
    // Not yet among the owner's screens: it is numbered as if appended, so the first screen of an
    // empty owner gets 1.
    return position(screens.size() + 1);
}

qint32 VisScreen::NextMessageID()
{
    // Starting at 0 makes the first ID 1 and lets the -1 of a message being numbered drop out.
    // Gaps are not filled: IDs 1, 2 and 7 give 8.
    qint32 largest = 0;
    // StoredID() is asked rather than ID(), because ID() on an unnumbered message calls back into
    // this method.
    for (const auto& message : m_messages)
        largest = std::max(largest, message->StoredID());
    // At the largest 32-bit value the same number is returned again, as adding one would overflow.
    return largest == std::numeric_limits<qint32>::max() ? largest : largest + 1;
}

QString VisScreen::VisScreenMessageString()
{
    QStringList lines;
    // A message without an address still adds an empty line, so line n belongs to message n.
    // Outside a stored read, MessageURL() fills in and keeps the blank page first.
    for (const auto& message : m_messages)
        lines.append(message->MessageURL().value_or(QString()));
    return lines.join(QStringLiteral("\r\n"));
}

void VisScreen::SetCurrentlySelectedMessage(const MessagePtr& value)
{
    if (!SetViewState(m_currentlySelectedMessage, value, CurrentlySelectedMessageProperty))
        return;
    // Told only after the new selection is stored, because the command's condition reads it.
    if (m_removeMessageCommand)
        m_removeMessageCommand->RaiseCanExecuteChanged();
}

GUI::RelayCommand& VisScreen::AddMessageCommand()
{
    if (!m_addMessageCommand) {
        // The lambda holds a plain pointer to the screen, which owns the command, so the command
        // ends with the screen.
        m_addMessageCommand = std::make_unique<GUI::RelayCommand>([this] {
            auto message = std::make_shared<VisScreenMessage>(this);
            // The address is set before the message joins the list, so whoever hears of the
            // addition already finds it there. An empty default is replaced by the blank page when
            // MessageURL() is read.
            message->SetMessageURL(Helpers::ConsoleSettings::Current().DefaultVisScreenMessageUrl());
            AddVisScreenMessage(message);
            // Selected last, so the selection is a message the list already holds.
            SetCurrentlySelectedMessage(message);
        });
    }
    return *m_addMessageCommand;
}

GUI::RelayCommand& VisScreen::RemoveMessageCommand()
{
    if (!m_removeMessageCommand) {
        // The command starts the removal and does not wait for its end. It is enabled only with a
        // selection and more than one message, which keeps the list from becoming empty through
        // it.
        m_removeMessageCommand = std::make_unique<GUI::RelayCommand>(
            [this] { Extensions::AsyncExtensions::Forget(RemoveSelectedMessageAsync()); },
            [this] { return m_currentlySelectedMessage && m_messages.size() > 1; });
    }
    return *m_removeMessageCommand;
}

QCoro::Task<> VisScreen::RemoveSelectedMessageAsync()
{
    const Tools::SelectedItemRemoval<Interfaces::IVisScreenMessage> removal{
        [this] { return m_messages.items(); },
        [this](const MessagePtr& message) { RemoveVisScreenMessage(message); },
        [this](const MessagePtr& message) { SetCurrentlySelectedMessage(message); },
        QStringLiteral("Error removing message"),
    };
    // The selection is copied once, so the message passed on and the text naming it belong
    // together even if the selection changes later. Without a selection the text is empty.
    // weak_from_this().lock() gives null, where shared_from_this() would throw, for a screen no
    // shared_ptr owns.
    const MessagePtr asked = m_currentlySelectedMessage;
    return Tools::SelectedItemRemoval<Interfaces::IVisScreenMessage>::RunAsync(removal, weak_from_this().lock(), asked,
                                                                               asked ? asked->DisplayString() : QString());
}

// Reads through the getters, so showing a screen also settles its numbers: a new one without an
// owner gives "Sign: 1, Zone: 1, Display: 1". A 0 stands in for a number missing during a stored
// read.
QString VisScreen::DisplayString()
{
    return QStringLiteral("Sign: %1, Zone: %2, Display: %3").arg(SignID().value_or(0)).arg(ZoneID().value_or(0)).arg(DisplayID().value_or(0));
}

GUI::ViewModelList VisScreen::OwnedObjects()
{
    // The entries as stored: a walk over the tree completes nothing.
    GUI::ViewModelList owned = GUI::OwnedChildren(m_messages);
    owned.append(GUI::ViewModelItems(m_alertImageEntries));
    return owned;
}

GUI::ViewModelList VisScreen::VisScreenMessagesItems() { return GUI::ViewModelItems(m_messages); }

// Unlike OwnedObjects(), this goes through the completing getter, so the validator also sees
// entries for categories the screen had none for.
GUI::ViewModelList VisScreen::AlertImageEntriesItems() { return GUI::ViewModelItems(AlertImageEntries()); }

IMorv* VisScreen::parentSystem() const
{
    // Null for a screen without an owner or with one that is not a device; callers must check the
    // result.
    auto* device = dynamic_cast<Interfaces::IDevice*>(m_owner);
    return device ? device->ParentSystem() : nullptr;
}

const GUI::ReadOnlyObservableList<VisScreen::AlertImageEntryPtr>& VisScreen::AlertImageEntries()
{
    IMorv* root = parentSystem();
    if (!root || ReadingStoredValues())
        return m_alertImageEntriesView;
    // The loop runs over its own copy of the category list, so it does not depend on that list
    // staying unchanged while entries are appended.
    const auto categories = root->AlertImageCategories().items();
    for (const auto& category : categories) {
        if (!category)
            continue;
        const qint32 id = category->ID();
        // Matching is by category ID, which makes a second read add nothing. With categories 1, 2
        // and 3 and entries for 2 and 9, the entries become 2, 9, 1, 3.
        const bool present = std::any_of(m_alertImageEntries.begin(), m_alertImageEntries.end(),
                                         [id](const AlertImageEntryPtr& entry) { return entry->CategoryID() == id; });
        if (!present)
            m_alertImageEntries.Append(std::make_shared<DeviceAlertImageEntry>(root, id, std::nullopt));
    }
    return m_alertImageEntriesView;
}

void VisScreen::SetAlertImageEntry(qint32 categoryID, std::optional<qint32> imageID)
{
    // Going through the getter first creates the entry of a category that is new to the screen, so
    // its image can be set at once. An empty imageID clears the image.
    for (const auto& entry : AlertImageEntries()) {
        if (entry->CategoryID() == categoryID) {
            entry->SetAlertImageID(imageID);
            return;
        }
    }
}

void VisScreen::ParseModel(const Model::VisScreen& record) { recordBinding.Parse(*this, record); }

void VisScreen::ApplyToModel(Model::VisScreen& record) { recordBinding.Apply(*this, record); }

void VisScreen::parseAlertImages(const Model::VisScreen& record)
{
    // The addresses are the controller's to work out: only the chosen images are read. A category
    // the system no longer has keeps its entry.
    if (!record.AlertImageCategoryToImageID)
        return;
    IMorv* root = parentSystem();
    QList<AlertImageEntryPtr> entries;
    for (auto it = record.AlertImageCategoryToImageID->begin(); it != record.AlertImageCategoryToImageID->end(); ++it) {
        // The record writes "no image" as 0, and applyAlertImages turns it back: a record of 4 to
        // 0 and 5 to 12 gives category 4 no image and category 5 image 12.
        const std::optional<qint32> image = it.value() == 0 ? std::nullopt : std::optional<qint32>(it.value());
        entries.append(std::make_shared<DeviceAlertImageEntry>(root, it.key(), image));
    }
    // Replaces the whole list. A record with an empty map therefore clears the entries, while one
    // without the map, handled above, leaves them alone.
    m_alertImageEntries.Reset(entries);
}

void VisScreen::applyAlertImages(Model::VisScreen& record)
{
    // Completed before writing, so the record names every current category, including those nobody
    // has chosen an image for. During a stored read only the existing entries are written.
    const auto& entries = AlertImageEntries();
    if (entries.isEmpty())
        return;
    AlertImageIDs images;
    AlertImageUris addresses;
    for (const auto& entry : entries) {
        const auto image = entry->Image();
        const QUrl address = image ? image->ImageUri() : QUrl();
        images.insert(entry->CategoryID(), entry->AlertImageID().value_or(0));
        // Both maps get the same keys. An entry without an image is written as 0 with no address;
        // one whose image has an empty address keeps its ID and also has no address.
        addresses.insert(entry->CategoryID(), address.isEmpty() ? std::nullopt : std::optional<QString>(address.toString()));
    }
    record.AlertImageCategoryToImageID = images;
    record.AlertImageCategoryToImageUri = addresses;
}

const QList<GUI::EditedPart>& VisScreen::EditedParts() const
{
    // Built once and shared by all screens: it names the member, not one screen's list.
    static const QList<GUI::EditedPart> parts{GUI::ChildListPart(&VisScreen::m_messages)};
    return parts;
}

void VisScreen::BeginEdit()
{
    QivViewModelBase::BeginEdit();
    for (const auto& message : m_messages)
        message->BeginEdit();
    // The getter adds missing entries before the loop starts, so entries created here take part in
    // the edit too.
    for (const auto& entry : AlertImageEntries())
        entry->BeginEdit();
}

void VisScreen::CancelEdit()
{
    QivViewModelBase::CancelEdit();
    // Messages removed during the edit are back now: their own edits end as well.
    for (const auto& message : m_messages)
        message->CancelEdit();
}

std::shared_ptr<VisScreen> VisScreen::cloneFor(Interfaces::IVisScreenOwner* owner)
{
    // The factory builds the copy with the new owner, so the constructor subscribes the copy to
    // its own message list, not to this one's.
    auto copy = DeepCopy<VisScreen>([owner] { return std::make_shared<VisScreen>(owner); });
    // The copies belong to the copy: they number themselves and find their controller through it.
    QList<MessagePtr> messages;
    // Only messages of this class can be cloned for a new parent; any other implementation is left
    // out of the copy. The entries below are treated alike.
    for (const auto& message : m_messages)
        if (auto* own = dynamic_cast<VisScreenMessage*>(message.get()))
            messages.append(own->Clone(copy.get()));
    copy->m_messages.Restore(messages);
    // The entries as stored, not completed first: the copy completes its own on reading.
    QList<AlertImageEntryPtr> entries;
    for (const auto& entry : m_alertImageEntries)
        if (auto* own = dynamic_cast<DeviceAlertImageEntry*>(entry.get()))
            entries.append(own->Clone());
    // Entries of categories that have gone are copied as well, so the copy also keeps their
    // images.
    copy->m_alertImageEntries.Reset(entries);
    return copy;
}

} // namespace ConfigurationObjects::Devices

#include "moc_VisScreen.cpp"
