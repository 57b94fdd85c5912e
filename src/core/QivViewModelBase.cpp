#include "core/QivViewModelBase.h"

#include "core/ChangeCount.h"
#include "core/ObjectHandOver.h"
#include "core/ObjectHolders.h"

#include <QMetaProperty>

#include <algorithm>
#include <utility>

namespace GUI {

namespace {

const QString kIsDirty = QStringLiteral("IsDirty");
const QString kIsEditing = QStringLiteral("IsEditing");
const QString kHasErrors = QStringLiteral("HasErrors");
const QString kError = QStringLiteral("Error");

// Whether a property's declared type is `type` or derives from it: a QObject pointer or a registered
// holder names its class; an unregistered smart pointer is matched by the spelling of the class.
bool isTypedWith(const QMetaProperty& property, const QMetaObject* type)
{
    const QMetaType metaType = property.metaType();
    if (const QMetaObject* held = ObjectHolders::HeldClass(metaType))
        return held->inherits(type);
    const QByteArray name = metaType.name();
    const QByteArray className = type->className();
    for (const char* holder : {"std::shared_ptr<", "std::weak_ptr<", "QPointer<", "QSharedPointer<"}) {
        if (name == QByteArray(holder) + className + '>')
            return true;
    }
    return false;
}

// Whether `list` holds an object equal to `object` by the listed objects' own equality.
bool holdsEqual(const ViewModelList& list, const QivViewModelBase& object)
{
    return std::any_of(list.begin(), list.end(), [&](const ViewModelPtr& held) { return held && held->Equals(object); });
}

} // namespace

QivViewModelBase::QivViewModelBase() { ObjectHandOver::Note(this); }
QivViewModelBase::~QivViewModelBase() = default;

void QivViewModelBase::setIsDirty(bool value)
{
    if (m_isDirty == value)
        return;
    m_isDirty = value;
    TrackPropertyChanged(false, kIsDirty);
}

void QivViewModelBase::setIsEditing(bool value)
{
    if (m_isEditing == value)
        return;
    m_isEditing = value;
    TrackPropertyChanged(false, kIsEditing);
}

void QivViewModelBase::TrackPropertyChanged(bool makeDirty, const QString& propertyName)
{
    if (propertyName.isNull())
        throwMissingName("TrackPropertyChanged");
    if (makeDirty)
        setIsDirty(true);
    CountChange();
    m_cache.remove(propertyName);
    const ListenersCount listeners;
    emit PropertyChanged(propertyName);
}

bool QivViewModelBase::GetIsDirty()
{
    if (m_isDirty || !m_myDeletedObjects.isEmpty())
        return true;
    for (const auto& child : OwnedObjects()) {
        if (child && child->GetIsDirty())
            return true;
    }
    return false;
}

ViewModelList QivViewModelBase::GetDirtyObjects()
{
    ViewModelList result;
    if (!GetIsDirty())
        return result;
    result.append(shared_from_this());
    for (const auto& child : OwnedObjects()) {
        if (child)
            result.append(child->GetDirtyObjects());
    }
    return result;
}

void QivViewModelBase::MarkClean()
{
    // Children first: reading OwnedObjects runs the getters that complete an object (a device's
    // first receivers, a root's built-in members), and what they mark belongs to the state that
    // is now the clean one.
    const ViewModelList children = OwnedObjects();
    for (const auto& child : children) {
        if (child)
            child->MarkClean();
    }
    MarkOwnClean();
}

void QivViewModelBase::MarkOwnClean()
{
    setIsDirty(false);
    m_myDeletedObjects.clear();
    m_deletedHeld.clear();
    m_deletedByValue.clear();
}

void QivViewModelBase::AddDeletedObject(const ViewModelPtr& deleted)
{
    // An object equals a held one of another class only by identity; objects that compare by
    // value meet only each other. A root that removes thousands of objects walks no list.
    if (!deleted || m_deletedHeld.contains(deleted.get()))
        return;
    const bool byValue = deleted->ComparesByValue();
    if (byValue && holdsEqual(m_deletedByValue, *deleted))
        return;
    m_myDeletedObjects.append(deleted);
    m_deletedHeld.insert(deleted.get());
    if (byValue)
        m_deletedByValue.append(deleted);
}

void QivViewModelBase::AddDeletedObjects(const ViewModelList& deleted)
{
    // An object the list held before the call is not added; of equal objects given together, the
    // first is kept.
    for (const auto& object : deleted)
        AddDeletedObject(object);
}

bool QivViewModelBase::RemoveDeletedObject(const ViewModelPtr& deleted)
{
    if (!deleted || m_myDeletedObjects.removeAll(deleted) == 0)
        return false;
    m_deletedHeld.remove(deleted.get());
    m_deletedByValue.removeAll(deleted);
    return true;
}

ViewModelList QivViewModelBase::DeletedObjects()
{
    ViewModelList result = m_myDeletedObjects;
    for (const auto& child : OwnedObjects()) {
        if (child)
            result.append(child->DeletedObjects());
    }
    return result;
}

void QivViewModelBase::InvalidateCache(const QString& name)
{
    if (name.isNull())
        throwMissingName("InvalidateCache");
    m_cache.remove(name);
}

bool QivViewModelBase::IsEditing()
{
    if (m_isEditing)
        return true;
    for (const auto& child : OwnedObjects()) {
        if (child && child->IsEditing())
            return true;
    }
    return false;
}

void QivViewModelBase::BeginEdit()
{
    if (!m_editSnapshot) {
        EditSnapshot snapshot;
        for (const QMetaProperty& property : EditedProperties())
            snapshot.Properties.append(readStored(property));
        for (const EditedPart& part : EditedParts())
            snapshot.Parts.append(part.Read(*this));
        snapshot.WasDirty = m_isDirty;
        m_editSnapshot = std::move(snapshot);
    }
    if (!IsEditing())
        setIsEditing(true);
}

void QivViewModelBase::CancelEdit()
{
    finishEdit(&QivViewModelBase::CancelEdit);
    if (!m_editSnapshot)
        return;
    // The snapshot is let go once everything is back: when a setter throws, a later cancel or end
    // still finds it.
    const EditSnapshot snapshot = *m_editSnapshot;
    // Only what differs is written back: a setter with side effects (a text form that marks the
    // object changed, a type that clears lists) must not run for a value that is already there.
    const QList<QMetaProperty> properties = EditedProperties();
    bool restored = false;
    for (qsizetype i = 0; i < properties.size() && i < snapshot.Properties.size(); ++i) {
        if (!(readStored(properties[i]) == snapshot.Properties.at(i))) {
            writeStored(properties[i], snapshot.Properties.at(i));
            restored = true;
        }
    }
    // A setter may change another value as it goes (a source flag sets the channel count): what
    // such a write moved again is written back once more, until nothing differs or a few rounds
    // have not settled it. The parts come after: what they bring back is theirs.
    for (int round = 0; restored && round < 3; ++round) {
        bool rewritten = false;
        for (qsizetype i = 0; i < properties.size() && i < snapshot.Properties.size(); ++i) {
            if (!(readStored(properties[i]) == snapshot.Properties.at(i))) {
                writeStored(properties[i], snapshot.Properties.at(i));
                rewritten = true;
            }
        }
        if (!rewritten)
            break;
    }
    const QList<EditedPart>& parts = EditedParts();
    for (qsizetype i = 0; i < parts.size() && i < snapshot.Parts.size(); ++i)
        parts[i].Write(*this, snapshot.Parts.at(i));
    // With no value to write back the object holds what it held then, and is as changed as it was
    // then, whatever its parts' restore marked.
    if (!restored && !snapshot.WasDirty)
        setIsDirty(false);
    m_editSnapshot.reset();
}

void QivViewModelBase::EndEdit()
{
    finishEdit(&QivViewModelBase::EndEdit);
    m_editSnapshot.reset();
}

std::optional<QVariant> QivViewModelBase::ValueAtBeginEdit(const char* property) const
{
    if (!m_editSnapshot)
        return std::nullopt;
    const QList<QMetaProperty> properties = EditedProperties();
    for (qsizetype i = 0; i < properties.size() && i < m_editSnapshot->Properties.size(); ++i) {
        if (qstrcmp(properties[i].name(), property) == 0)
            return m_editSnapshot->Properties.at(i);
    }
    return std::nullopt;
}

void QivViewModelBase::MergeFrom(QivViewModelBase& other)
{
    const QMetaObject* sourceType = other.metaObject();
    for (const QMetaProperty& property : MergedProperties()) {
        const int sourceIndex = sourceType->indexOfProperty(property.name());
        if (sourceIndex < 0)
            continue;
        const QVariant value = other.readStored(sourceType->property(sourceIndex));
        if (!(readStored(property) == value))
            writeStored(property, value);
    }
    for (const EditedPart& part : EditedParts())
        part.Write(*this, part.Read(other));
}

const QList<EditedPart>& QivViewModelBase::EditedParts() const
{
    static const QList<EditedPart> none;
    return none;
}

namespace {

/// Holds a flag of the object set for one read or write and puts it back, also when a setter throws.
struct FlagScope {
    bool& flag;
    bool before = std::exchange(flag, true);
    ~FlagScope() { flag = before; }
};

} // namespace

void QivViewModelBase::writeStored(const QMetaProperty& property, const QVariant& value)
{
    FlagScope writing{m_writingStoredValues};
    property.write(this, value);
}

QVariant QivViewModelBase::readStored(const QMetaProperty& property)
{
    FlagScope reading{m_readingStoredValues};
    return property.read(this);
}

QList<QMetaProperty> QivViewModelBase::EditedProperties() const
{
    const QMetaObject* type = metaObject();
    QList<QMetaProperty> properties;
    for (int i = QivViewModelBase::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (property.isReadable() && property.isWritable())
            properties.append(property);
    }
    return properties;
}

QList<QMetaProperty> QivViewModelBase::MovedBefore(QList<QMetaProperty> properties, const char* name, const char* before)
{
    const auto named = [](const char* wanted) {
        return [wanted](const QMetaProperty& property) { return qstrcmp(property.name(), wanted) == 0; };
    };
    const auto moved = std::find_if(properties.begin(), properties.end(), named(name));
    if (moved == properties.end())
        return properties;
    const QMetaProperty property = *moved;
    properties.erase(moved);
    const auto target = std::find_if(properties.begin(), properties.end(), named(before));
    properties.insert(target, property);
    return properties;
}

void QivViewModelBase::finishEdit(void (QivViewModelBase::*finish)())
{
    if (!IsEditing())
        return;
    for (const auto& child : OwnedObjects()) {
        if (child)
            ((*child).*finish)();
    }
    setIsEditing(false);
}

namespace {

// Set once, before main runs, by the annotation registry's start-up.
constinit QivViewModelBase::DisplayNameLookup displayNameLookup = nullptr;

} // namespace

void QivViewModelBase::SetDisplayNameLookup(DisplayNameLookup lookup) { displayNameLookup = lookup; }

QString QivViewModelBase::PropertyDisplayName(const QString& propertyName) const
{
    return displayNameLookup ? displayNameLookup(*metaObject(), propertyName) : propertyName;
}

void QivViewModelBase::AddError(const QString& propertyName, const QString& errorMessage)
{
    const QString name = propertyName.trimmed().isEmpty() ? QString(QLatin1String("")) : propertyName;
    PropertyErrors& entry = m_errors.contains(name) ? *m_errors.find(name)
                                                     : m_errors.entry(name, PropertyDisplayName(name));
    if (!entry.Messages.contains(errorMessage))
        entry.Messages.append(errorMessage);
    TrackPropertyChanged(false, kHasErrors);
    TrackPropertyChanged(false, kError);
    OnErrorsChanged(name);
}

void QivViewModelBase::RemoveErrors(const QString& propertyName)
{
    if (propertyName.isNull())
        throwMissingName("RemoveErrors");
    m_errors.remove(propertyName);
    TrackPropertyChanged(false, kHasErrors);
    TrackPropertyChanged(false, kError);
    OnErrorsChanged(propertyName);
}

void QivViewModelBase::ClearErrors()
{
    const QStringList names = m_errors.names();
    m_errors.clear();
    for (const auto& name : names)
        OnErrorsChanged(name);
    TrackPropertyChanged(false, kHasErrors);
    TrackPropertyChanged(false, kError);
}

QStringList QivViewModelBase::GetErrors(const QString& propertyName) const
{
    if (propertyName.isNull())
        return {};
    if (const auto* entry = m_errors.find(propertyName))
        return entry->Messages;
    return {};
}

bool QivViewModelBase::HasErrors() const
{
    for (const auto& entry : m_errors) {
        if (!entry.Messages.isEmpty())
            return true;
    }
    return false;
}

QString QivViewModelBase::Error() const
{
    QStringList lines;
    for (const auto& entry : m_errors)
        lines.append(entry.PropertyName + QStringLiteral(": ") + entry.Messages.join(u'\n'));
    return lines.join(u'\n');
}

std::optional<QString> QivViewModelBase::operator[](const QString& propertyName) const
{
    if (propertyName.isNull())
        throwMissingName("the error indexer");
    if (const auto* entry = m_errors.find(propertyName))
        return entry->Messages.join(u'\n');
    return std::nullopt;
}

void QivViewModelBase::OnErrorsChanged(const QString& propertyName)
{
    emit ErrorsChanged(propertyName);
}

void QivViewModelBase::copyPropertiesTo(QObject& target, const QMetaObject& type)
{
    const QMetaObject* sourceType = metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (!property.isReadable() || !property.isWritable() || isTypedWith(property, sourceType))
            continue;
        // The source may be of a sibling class that lacks this property: copy what it has.
        const int sourceIndex = sourceType->indexOfProperty(property.name());
        if (sourceIndex < 0)
            continue;
        property.write(&target, sourceType->property(sourceIndex).read(this));
    }
}

void QivViewModelBase::throwMissingName(const char* operation)
{
    throw std::invalid_argument(std::string(operation) + " needs a property name");
}

} // namespace GUI
