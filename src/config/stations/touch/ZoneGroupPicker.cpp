#include "config/stations/touch/ZoneGroupPicker.h"

#include "config/stations/touch/PickerText.h"
#include "config/stations/touch/TouchObjectBinding.h"
#include "core/IMorv.h"
#include "core/Messages.h"
#include "core/annotations/AnnotationRegistry.h"

#include <stdexcept>

namespace ConfigurationObjects::MicTemplates::Touch {

namespace {

using namespace GUI::DataAnnotations;

// What the object form of the touch tab shows of a picker; its groups are edited beside it.
const AnnotationRegistration<ZoneGroupPicker> annotations{AnnotationTable({
    {ZoneGroupPicker::HeaderTextProperty, {.Display = DisplayAttribute::FromCatalogue("HeaderTextC")}},
})};

} // namespace

const GUI::RecordBinding<ZoneGroupPicker, ZoneGroupPicker::Record> ZoneGroupPicker::recordBinding =
    ObjectBinding<ZoneGroupPicker, Record>(GUI::Step(ObjectIDsProperty, &ZoneGroupPicker::parseIds, &ZoneGroupPicker::applyIds),
                                           GUI::ApplyStep(DestinationTypeProperty, &ZoneGroupPicker::applyKind),
                                           GUI::Bind(HeaderTextProperty, &Record::HeaderText));

ZoneGroupPicker::ZoneGroupPicker(ITouchMicTemplatePage* page) : TouchMicTemplateObject(page)
{
    m_objectIds.List().Subscribe(this, [this](const GUI::ListChange<quint16>& change) {
        if (change.Phase != GUI::ListChangePhase::After)
            return;
        TrackPropertyChanged(true, ObjectIDsProperty);
        TrackPropertyChanged(true, ObjectsProperty);
    });
}

ZoneGroupPicker::~ZoneGroupPicker() = default;

QList<ZoneGroupPicker::ItemPtr> ZoneGroupPicker::Objects()
{
    QList<ItemPtr> groups;
    auto* system = ParentSystem();
    if (!system)
        return groups;
    for (const quint16 id : m_objectIds) {
        for (const auto& group : system->ZoneGroups()) {
            if (group && group->ID() == id) {
                groups.append(group);
                break;
            }
        }
    }
    return groups;
}

QString ZoneGroupPicker::DisplayString() { return PickerText::DisplayString(ID()); }

QString ZoneGroupPicker::ActionDescription()
{
    QStringList destinations;
    for (const auto& group : Objects())
        destinations.append(group->DisplayString());
    return PickerText::ActionDescription(m_HeaderText, destinations);
}

QString ZoneGroupPicker::ToString() const { return PickerText::Name(m_HeaderText); }

void ZoneGroupPicker::InsertObjectId(qsizetype index, quint16 id)
{
    if (m_objectIds.contains(id) || index < 0 || index > m_objectIds.size())
        return;
    m_objectIds.Mutable().Insert(index, id);
    MarkDirty();
}

void ZoneGroupPicker::ParseModel(const Record& record) { recordBinding.Parse(*this, record); }

void ZoneGroupPicker::ParseModel(const PageObjectRecord& record)
{
    if (!ParseOwn<Record>(*this, record))
        throw std::invalid_argument("Wrong model type (Parameter 'model')");
}

void ZoneGroupPicker::ApplyToModel(Record& record) { recordBinding.Apply(*this, record); }

void ZoneGroupPicker::parseIds(const Record& record)
{
    if (!record.ZoneGroupIDs)
        return;
    QList<quint16> ids;
    for (const qint32 id : *record.ZoneGroupIDs) {
        if (id < 0 || id > 0xFFFF) {
            GUI::Messages::SendError(QStringLiteral("Touch template object %1: the zone group ID %2 is not a 16-bit ID and is "
                                                    "left out of the picker")
                                         .arg(ID())
                                         .arg(id));
            continue;
        }
        ids.append(static_cast<quint16>(id));
    }
    m_objectIds.Mutable().Reset(ids);
    MarkDirty();
}

void ZoneGroupPicker::applyIds(Record& record)
{
    record.ZoneGroupIDs = QList<qint32>(m_objectIds.begin(), m_objectIds.end());
    const auto groups = Objects();
    if (groups.isEmpty())
        return;
    QList<QString> names;
    for (const auto& group : groups)
        names.append(group->DisplayString());
    record.ZoneGroupNames = names;
}

void ZoneGroupPicker::applyKind(Record& record)
{
    record.DestinationType = Model::MicTemplates::DestinationType::ZoneGroup;
    record.MultiSelect = true;
}

std::shared_ptr<TouchMicTemplateObject> ZoneGroupPicker::Clone(ITouchMicTemplatePage* page)
{
    auto copy = std::make_shared<ZoneGroupPicker>(page);
    CopyLayoutTo(*copy);
    copy->SetHeaderText(m_HeaderText);
    copy->m_objectIds.Mutable().Reset(m_objectIds.items());
    return copy;
}

void ZoneGroupPicker::BeginEdit()
{
    if (!m_idsAtEdit)
        m_idsAtEdit = m_objectIds.items();
    TouchMicTemplateObject::BeginEdit();
}

void ZoneGroupPicker::CancelEdit()
{
    TouchMicTemplateObject::CancelEdit();
    if (const auto ids = std::exchange(m_idsAtEdit, std::nullopt); ids && *ids != m_objectIds.items())
        m_objectIds.Mutable().Reset(*ids);
}

void ZoneGroupPicker::EndEdit()
{
    TouchMicTemplateObject::EndEdit();
    m_idsAtEdit.reset();
}

void ZoneGroupPicker::MergeFrom(GUI::QivViewModelBase& other)
{
    TouchMicTemplateObject::MergeFrom(other);
    if (auto* picker = qobject_cast<ZoneGroupPicker*>(&other); picker && picker->m_objectIds.items() != m_objectIds.items())
        m_objectIds.Mutable().Reset(picker->m_objectIds.items());
}

} // namespace ConfigurationObjects::MicTemplates::Touch

#include "moc_ZoneGroupPicker.cpp"
