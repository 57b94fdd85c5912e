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

const QString kActions = QStringLiteral("Actions");
const QString kImageSource = QStringLiteral("ImageSource");

QStringList wordsOf(const QString& text)
{
    return text.split(u' ', Qt::SkipEmptyParts);
}

const AnnotationRegistration<Event> annotations{AnnotationTable{
    {
        {"ID", {.Display = DisplayAttribute::FromCatalogue("ID"),
                .Rules = Rules(UniqueInOwnerAttribute(QStringLiteral("ParentSystem"), {QStringLiteral("Events")}))}},
        {"Description", {.Display = DisplayAttribute::FromCatalogue("Description")}},
        {"ShowOnPagingConsole", {.Display = DisplayAttribute::FromCatalogue("ShowOnPagingConsole")}},
        {"RequiresAcknowledgement", {.Display = DisplayAttribute::FromCatalogue("RequiresAcknowledgement")}},
        {"CurrentlySelectedAction", {.Hidden = HiddenAttribute()}},
        {"Actions", {.Display = DisplayAttribute::FromCatalogue("Actions"), .Rules = Rules(AllValidAttribute())}},
        {"HostAbsoluteAddress", {.Hidden = HiddenAttribute()}},
        {"FileName", {.Hidden = HiddenAttribute()}},
        {"IsLoading", {.Hidden = HiddenAttribute()}},
        {"ImageSource", {.Hidden = HiddenAttribute()}},
        {"DefaultShortIdentifier", {.Hidden = HiddenAttribute()}},
        {"DefaultShortIdentifierColor", {.Hidden = HiddenAttribute()}},
    },
    Rules(ObjectValidator<Event, &Event::ValidateEvent>())}};

} // namespace

const QString Event::ImageRootRelative = QStringLiteral("Images");

const GUI::RecordBinding<Event, Model::Event> Event::recordBinding{
    GUI::Bind("Description", &Model::Event::Description),
    GUI::Step("ActionIDs", &Event::parseActionIDs, &Event::applyActionIDs),
    GUI::Bind("FileName", &Model::Event::FileName),
    GUI::Bind("ID", &Model::Event::ID),
    GUI::Bind("ShowOnPagingConsole", &Model::Event::ShowOnPagingConsole),
    GUI::Bind("RequiresAcknowledgement", &Model::Event::RequiresAcknowledgement),
};

Event::Event(IMorv* system) : m_parentSystem(system) {}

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
        for (const qint32 id : m_actionIDs) {
            for (const auto& action : all) {
                if (action && action->ID() == id) {
                    resolved.append(action);
                    break;
                }
            }
        }
    }
    if (resolved != m_actions.items())
        m_actions.Reset(std::move(resolved));
    return m_actionsView;
}

void Event::SetFileName(const std::optional<QString>& value)
{
    if (SetProperty(m_fileName, value, QStringLiteral("FileName"))) {
        SetImageSource(QImage());
        TrackPropertyChanged(false, kImageSource);
    }
}

void Event::SetImageSource(const QImage& value)
{
    if (SameImage(m_imageSource, value))
        return;
    m_imageSource = value;
    TrackPropertyChanged(false, kImageSource);
}

QCoro::Task<void> Event::LoadImageBytesAsync(QByteArray bytes)
{
    SetImageSource(DecodeImage(bytes));
    co_return;
}

QString Event::DefaultShortIdentifier()
{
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
    if (auto* root = rootOwner(); root && !m_parentSystem->ActionList().contains(action))
        root->AddAction(action);
    if (const qint32 id = action->ID(); !m_actionIDs.contains(id)) {
        m_actionIDs.Append(id);
        MarkDirty();
    }
    action->SetParent(this);
    TrackPropertyChanged(true, kActions);
}

void Event::RemoveAction(const ActionPtr& action)
{
    if (!action)
        return;
    m_actionIDs.Remove(action->ID());
    if (auto* root = rootOwner(); root && m_parentSystem->ActionList().contains(action))
        root->RemoveAction(action);
    TrackPropertyChanged(true, kActions);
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
    if (m.ActionIDs) {
        m_actionIDs.Reset(*m.ActionIDs);
        MarkDirty();
    }
}

void Event::applyActionIDs(Model::Event& m) { m.ActionIDs = m_actionIDs.items(); }

void Event::replaceActionIDs(const QList<qint32>& ids)
{
    m_actionIDs.Reset(ids);
    TrackPropertyChanged(true, kActions);
}

const QList<GUI::EditedPart>& Event::EditedParts() const
{
    static const QList<GUI::EditedPart> parts{GUI::EditedPart::Of(&Event::actionIDs, &Event::replaceActionIDs)};
    return parts;
}

void Event::EndEdit()
{
    const auto idAtBegin = ValueAtBeginEdit("ID");
    QivViewModelBase::EndEdit();
    if (!idAtBegin || !m_parentSystem)
        return;
    const qint32 before = idAtBegin->value<qint32>();
    if (before == ID())
        return;
    for (const auto& action : m_parentSystem->ActionList()) {
        if (action && action->Type() == Types::ActionTypes::Event && action->EventID() == before)
            action->SetEventID(ID());
    }
}

ValidationResultPtr Event::ValidateEvent(Event& event)
{
    if (event.Description().value_or(QString()).trimmed().isEmpty())
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::errNoDescription(), QStringList{QStringLiteral("Description")});
    const auto& actions = event.Actions();
    const bool anyInUse = std::any_of(actions.begin(), actions.end(), [](const ActionPtr& action) {
        return action->Type() != Types::ActionTypes::Unused;
    });
    if (!anyInUse)
        return std::make_shared<ValidationResult>(Types::ApplicationStrings::errNoAction(), QStringList{kActions});
    return nullptr;
}

} // namespace ConfigurationObjects
