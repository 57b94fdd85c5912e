/*
 * Maintains an ordered list of action IDs and turns it into action objects by looking them up in
 * the root's action list on each read. The IDs are what is saved and edited; the object list is a
 * cache derived from them. Adding or removing an action therefore deals with both the root's list
 * and the IDs. The event also numbers itself on first read, derives a short letter and a colour
 * for display, and after an edit that changed its number redirects the actions that pointed to it.
 */
#include "config/actions/Event.h"

#include "config/actions/MorvAction.h"
#include "config/actions/ImageDecoding.h"
#include "config/actions/ObjectValidation.h"
#include "config/controllers/ILocalMorvController.h"
#include "config/tools/colours/ColorHelper.h"
#include "core/annotations/AllValidAttribute.h"
#include "core/RecordBinding.h"
#include "core/annotations/AnnotationRegistry.h"
#include "core/annotations/UniqueInOwnerAttribute.h"
#include "strings/ApplicationStrings.h"
#include "strings/StringFormat.h"

#include <QHash>


namespace ConfigurationObjects {

using namespace GUI::DataAnnotations;

namespace {


QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

const AnnotationRegistration<Event> annotations{AnnotationTable{
    {
        {Event::IDProperty, {.Display = DisplayAttribute::FromCatalogue("ID"),
                .Rules = Rules(UniqueInOwnerAttribute(Event::ParentSystemProperty, {QStringLiteral("Events")}))}},
        {Event::DescriptionProperty, {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {Event::ShowOnPagingConsoleProperty, {.Display = DisplayAttribute::FromCatalogue("ShowOnPagingConsole")}},
        {Event::RequiresAcknowledgementProperty, {.Display = DisplayAttribute::FromCatalogue("RequiresAcknowledgement")}},
        {Event::CurrentlySelectedActionProperty, {.Hidden = HiddenAttribute()}},
        {Event::ActionsProperty, {.Display = DisplayAttribute::FromCatalogue("Actions"), .Rules = Rules(AllValidAttribute())}},
        {Event::HostAbsoluteAddressProperty, {.Hidden = HiddenAttribute()}},
        {Event::FileNameProperty, {.Hidden = HiddenAttribute()}},
        {Event::IsLoadingProperty, {.Hidden = HiddenAttribute()}},
        {Event::ImageSourceProperty, {.Hidden = HiddenAttribute()}},
        {Event::DefaultShortIdentifierProperty, {.Hidden = HiddenAttribute()}},
        {Event::DefaultShortIdentifierColorProperty, {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<Event, &Event::ValidateEvent>())}};

} // namespace

const QString Event::ImageRootRelative = QStringLiteral("Images");

const GUI::RecordBinding<Event, Model::Event> Event::recordBinding{
    GUI::Bind(DescriptionProperty, &Model::Event::Description),
    GUI::Step("ActionIDs", &Event::parseActionIDs, &Event::applyActionIDs),
    GUI::Bind(FileNameProperty, &Model::Event::FileName),
    GUI::Bind(IDProperty, &Model::Event::ID),
    GUI::Bind(ShowOnPagingConsoleProperty, &Model::Event::ShowOnPagingConsole),
    GUI::Bind(RequiresAcknowledgementProperty, &Model::Event::RequiresAcknowledgement),
};

Event::Event(IMorv* system) : m_parentSystem(system) {}

// Null when there is no system or when it does not accept actions; callers then change only their
// own IDs.
Interfaces::IActionOwner* Event::rootOwner() const
{
    return dynamic_cast<Interfaces::IActionOwner*>(m_parentSystem);
}

QString Event::HostAbsoluteAddress()
{
    if (const auto local = m_parentSystem ? m_parentSystem->LocalSystem() : nullptr) {
        if (const auto ip = local->IP())
            return *ip;
    }
    return QStringLiteral("127.0.0.1");
}

qint32 Event::ID()
{
    if (m_ID == 0) {
        // -1 while the root scans keeps this event from allocating twice.
        m_ID = -1;
        m_ID = m_parentSystem ? m_parentSystem->NextEventID() : 0;
    }
    return m_ID;
}

std::optional<QString> Event::Description()
{
    if (!m_Description)
        m_Description = QString();
    return m_Description;
}

const GUI::ReadOnlyObservableList<Event::ActionPtr>& Event::Actions()
{
    QList<ActionPtr> resolved;
    if (m_parentSystem) {
        const auto& all = m_parentSystem->ActionList();
        // The order of the IDs decides the result, and unmatched IDs are skipped: with IDs 7, 3, 9
        // and a root that holds 3 and 7, the result is 7, 3. The unmatched ID stays listed, so its
        // action appears once the root has it.
        for (const qint32 id : m_actionIDs) {
            for (const auto& action : all) {
                if (action && action->ID() == id) {
                    resolved.append(action);
                    break;
                }
            }
        }
    }
    // Replaces the list only on a real difference, so repeated reads do not notify its observers
    // again.
    if (resolved != m_actions.items())
        m_actions.Reset(std::move(resolved));
    return m_actionsView;
}

void Event::SetFileName(const std::optional<QString>& value)
{
    if (SetProperty(m_fileName, value, FileNameProperty)) {
        SetImageSource(QImage());
        // SetImageSource stays silent if no picture was loaded, so the change is announced here in
        // any case: the file is a new one even though the picture is still empty.
        TrackPropertyChanged(false, ImageSourceProperty);
    }
}

void Event::SetImageSource(const QImage& value)
{
    if (SameImage(m_imageSource, value))
        return;
    m_imageSource = value;
    TrackPropertyChanged(false, ImageSourceProperty);
}

QCoro::Task<void> Event::LoadImageBytesAsync(QByteArray bytes)
{
    SetImageSource(DecodeImage(bytes));
    co_return;
}

QString Event::DefaultShortIdentifier()
{
    // The pool keeps duplicates, because the count of each word is what decides. This event's own
    // words are included when the root lists it.
    QStringList pool;
    if (m_parentSystem) {
        for (const auto& event : m_parentSystem->Events()) {
            if (auto* other = dynamic_cast<Interfaces::IEvent*>(event.get()))
                pool += wordsOf(other->Description().value_or(QString()));
        }
    }
    const QStringList candidates = wordsOf(Description().value_or(QString()));
    if (candidates.isEmpty())
        return QStringLiteral("?");
    QString kept;
    qsizetype fewest = -1;
    for (const auto& candidate : candidates) {
        const auto count = std::count_if(pool.cbegin(), pool.cend(), [&](const QString& word) {
            return word.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        // Strictly fewer, so the earlier word wins a tie. With events Fire Alarm and Fire Drill,
        // the second counts Fire twice and Drill once, and yields D.
        if (fewest < 0 || count < fewest) {
            fewest = count;
            kept = candidate;
        }
    }
    return kept.left(1);
}

QColor Event::DefaultShortIdentifierColor()
{
    const qint32 hash = qint32(qHash(DisplayString()));
    return Tools::ColorHelper::HsvToRgb(double(hash % 360), 0.5, 0.5);
}

void Event::AddAction(const ActionPtr& action)
{
    if (!action)
        return;
    // The root must hold the action before its ID is listed, or Actions() would skip it.
    if (auto* root = rootOwner(); root && !m_parentSystem->ActionList().contains(action))
        root->AddAction(action);
    // An ID already listed is not added again and keeps its place; the parent is set and the
    // change announced all the same.
    if (const qint32 id = action->ID(); !m_actionIDs.contains(id)) {
        m_actionIDs.Append(id);
        MarkDirty();
    }
    action->SetParent(this);
    TrackPropertyChanged(true, ActionsProperty);
}

void Event::RemoveAction(const ActionPtr& action)
{
    if (!action)
        return;
    // The ID goes first, so a read of Actions() during the root's removal no longer finds the
    // action here.
    m_actionIDs.Remove(action->ID());
    if (auto* root = rootOwner(); root && m_parentSystem->ActionList().contains(action))
        root->RemoveAction(action);
    TrackPropertyChanged(true, ActionsProperty);
}

QString Event::DisplayString()
{
    const QString description = Description().value_or(QString());
    if (description.isEmpty())
        return QString::number(ID());
    return Types::StringFormat::Format(u"{0} - {1}", ID(), description);
}

void Event::ParseModel(const Model::Event& m) { recordBinding.Parse(*this, m); }

void Event::ApplyToModel(Model::Event& m) { recordBinding.Apply(*this, m); }

void Event::parseActionIDs(const Model::Event& m)
{
    // A record without the list leaves the current IDs as they are, whereas an empty list clears
    // them.
    if (m.ActionIDs) {
        m_actionIDs.Reset(*m.ActionIDs);
        MarkDirty();
    }
}

void Event::applyActionIDs(Model::Event& m) { m.ActionIDs = m_actionIDs.items(); }

// Writes back only the IDs; the object list follows on the next read of Actions().
void Event::replaceActionIDs(const QList<qint32>& ids)
{
    m_actionIDs.Reset(ids);
    TrackPropertyChanged(true, ActionsProperty);
}

const QList<GUI::EditedPart>& Event::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&Event::actionIDs, &Event::replaceActionIDs)};
    return parts;
}

void Event::EndEdit()
{
    // The old number is fetched before the base class ends the edit. If there is none, nothing can
    // be compared and no action is touched.
    const auto idAtBegin = ValueAtBeginEdit(IDProperty.Latin1());
    QivViewModelBase::EndEdit();
    if (!idAtBegin || !m_parentSystem)
        return;
    const qint32 before = idAtBegin->value<qint32>();
    if (before == ID())
        return;
    for (const auto& action : m_parentSystem->ActionList()) {
        // For an event renumbered from 5 to 9, actions that start event 5 now start 9; actions of
        // another type are left alone, even with EventID 5.
        if (action && action->Type() == Types::ActionTypes::Event && action->EventID() == before)
            action->SetEventID(ID());
    }
}

ValidationResultPtr Event::ValidateEvent(Event& event)
{
    if (event.Description().value_or(QString()).trimmed().isEmpty())
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::errNoDescription(), QStringList{DescriptionProperty});
    const auto& actions = event.Actions();
    // Only resolved actions count, so IDs unknown to the root do not satisfy the rule. Actions()
    // leaves out null entries, so the pointer can be used directly.
    const bool anyInUse = std::any_of(actions.begin(), actions.end(), [](const ActionPtr& action) {
        return action->Type() != Types::ActionTypes::Unused;
    });
    if (!anyInUse)
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::errNoAction(), QStringList{ActionsProperty});
    return nullptr;
}

} // namespace ConfigurationObjects

#include "moc_Event.cpp"
