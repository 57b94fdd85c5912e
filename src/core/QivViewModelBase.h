#pragma once

#include "core/PropertyName.h"
// Base of every configuration object and of several view models.
//
// Objects are QObjects without a QObject parent, created with std::make_shared and owned through
// std::shared_ptr by their owner's lists; the tree walks below follow OwnedObjects(), parents before
// children. Every object lives on the UI thread once anything can reach it (a tree may be built on
// a worker thread and handed over as one: ObjectHandOver); nothing here takes a lock.
//
// Setter convention (through SetProperty): return when the value is unchanged; otherwise store it,
// TrackPropertyChanged(true, own name), then TrackPropertyChanged(false, ...) for each computed
// property that depends on it.

#include "core/IQivViewModelBase.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <any>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace GUI {

class QivViewModelBase;

/// Something an edit snapshot keeps and a merge copies besides the properties, such as a child
/// list: read from an object of the class, written back into one. A class lists its parts once
/// (QivViewModelBase::EditedParts); the base keeps, restores and merges them after the properties.
struct EditedPart {
    /// The part of `object`; empty when `object` is not of the class.
    std::function<std::any(QivViewModelBase& object)> Read;
    /// Puts `value` (from Read) into `object`; nothing when the object already holds it.
    std::function<void(QivViewModelBase& object, const std::any& value)> Write;

    /// A part read by the member function `read` of the class and written by its `write`.
    template <class Object, class Read, class Write>
    static EditedPart Of(Read Object::*read, Write Object::*write)
    {
        using T = std::decay_t<std::invoke_result_t<Read Object::*, Object&>>;
        EditedPart part;
        part.Read = [read](QivViewModelBase& object) -> std::any {
            auto* typed = dynamic_cast<Object*>(&object);
            return typed ? std::any(std::invoke(read, *typed)) : std::any();
        };
        part.Write = [read, write](QivViewModelBase& object, const std::any& value) {
            auto* typed = dynamic_cast<Object*>(&object);
            const T* held = std::any_cast<T>(&value);
            if (!typed || !held)
                return;
            if constexpr (std::equality_comparable<T>) {
                if (std::invoke(read, *typed) == *held)
                    return;
            } else {
                // A part without equality is always written back.
                (void)read;
            }
            std::invoke(write, *typed, *held);
        };
        return part;
    }
};

class QivViewModelBase : public QObject,
                         public virtual IQivViewModelBase,
                         public std::enable_shared_from_this<QivViewModelBase> {
    Q_OBJECT
    Q_PROPERTY(bool IsDirty READ IsDirty WRITE setIsDirty)
    Q_PROPERTY(bool IsEditing READ IsEditing WRITE setIsEditing)
    Q_PROPERTY(bool HasErrors READ HasErrors)
    Q_PROPERTY(QString Error READ Error)

public:
    ~QivViewModelBase() override;

    // Change tracking.
    bool IsDirty() const { return m_isDirty; }
    void MarkDirty() { setIsDirty(true); }
    bool GetIsDirty() override;
    ViewModelList GetDirtyObjects() override;
    void MarkClean() override;
    /// MarkClean's part for this object alone: its flag and its pending deletions, not its
    /// children's (a walk that marks the children in turns ends with it).
    void MarkOwnClean();
    void TrackPropertyChanged(bool makeDirty, const QString& propertyName) override;

    // Pending deletions.
    /// The objects' equality: identity, unless a class defines an equality of its own. The deletion
    /// list holds equal objects once. A class that defines one also answers ComparesByValue.
    virtual bool Equals(const QivViewModelBase& other) const { return this == &other; }
    /// True for a class whose Equals is more than identity: the deletion list compares only such
    /// objects with each other, and finds the others by identity without a walk.
    virtual bool ComparesByValue() const { return false; }
    void AddDeletedObject(const ViewModelPtr& deleted);
    void AddDeletedObjects(const ViewModelList& deleted);
    const ViewModelList& MyDeletedObjects() const { return m_myDeletedObjects; }
    /// Whether the pending deletions hold `deleted` itself.
    bool HoldsDeletedObject(const ViewModelPtr& deleted) const { return deleted && m_deletedHeld.contains(deleted.get()); }
    ViewModelList DeletedObjects() override;
    /// Takes `deleted` back off this object's pending deletions (a removal a cancel undid); false
    /// when it was not there.
    bool RemoveDeletedObject(const ViewModelPtr& deleted);

    // Value cache for derived properties.
    bool HasCachedValue(const QString& name) const { return m_cache.contains(name); }
    template <class T>
    T GetCachedValue(const QString& name) const;
    template <class T>
    T GetCachedValueStrict(const QString& name) const;
    template <class T>
    void SetCachedValue(const QString& name, T value);
    void InvalidateCache(const QString& name);

    // Editing. BeginEdit keeps the stored value of every edited property (EditedProperties, read
    // while ReadingStoredValues holds) and every edited part (EditedParts); CancelEdit writes back,
    // through the setters in declared order and after the owned objects have cancelled theirs, each
    // property whose stored value now differs from the kept one, then the parts that differ;
    // EndEdit forgets them. A second BeginEdit before either keeps the first snapshot.
    bool IsEditing() override;
    void BeginEdit() override;
    void CancelEdit() override;
    void EndEdit() override;
    /// Copies the stored value of every merged property of `other` (MergedProperties) into this
    /// object through the setters, in their order, where it differs from this object's, then the
    /// edited parts; properties `other` lacks, and parts of another class, are left alone.
    virtual void MergeFrom(QivViewModelBase& other);

    /// The properties an edit snapshot keeps: every readable and writable property declared below
    /// this base, base classes first, in declared order. Override to leave one out or to change the
    /// order where a setter's side effects need it.
    virtual QList<QMetaProperty> EditedProperties() const;
    /// The properties MergeFrom copies: the edited ones unless a class leaves some out (what makes
    /// an object itself, such as its ID, rather than a setting of it).
    virtual QList<QMetaProperty> MergedProperties() const { return EditedProperties(); }
    /// What edits and merges carry besides the properties (child lists); none unless a class
    /// lists some, once for the class.
    virtual const QList<EditedPart>& EditedParts() const;

    // Errors.
    const ErrorTable& Errors() const override { return m_errors; }
    void AddError(const QString& propertyName, const QString& errorMessage) override;
    void RemoveErrors(const QString& propertyName) override;
    void ClearErrors() override;
    QStringList GetErrors(const QString& propertyName) const override;
    bool HasErrors() const override;
    QString Error() const;
    /// The messages of one property joined by line breaks; nothing when it has no entry.
    std::optional<QString> operator[](const QString& propertyName) const;
    void OnErrorsChanged(const QString& propertyName);

    /// A new T from `constructor` with every readable and writable property of T copied from this
    /// object through T's setters, base class first, in declaration order. Values are shared, not
    /// cloned; properties typed with this object's own class or a class derived from it are skipped
    /// (a holder type's class is known once the class is registered with ObjectHolders).
    template <class T>
    std::shared_ptr<T> DeepCopy(const std::function<std::shared_ptr<T>()>& constructor);

signals:
    void PropertyChanged(const QString& propertyName);
    void ErrorsChanged(const QString& propertyName);

protected:
    QivViewModelBase();

    /// Stores `value` in `field` and tracks the change; false when the value was already there.
    template <class T, class U>
    bool SetProperty(T& field, U&& value, const QString& name, std::initializer_list<QString> dependents = {});

    /// Like SetProperty for view state (a selection): raised, but the object does not become dirty.
    template <class T, class U>
    bool SetViewState(T& field, U&& value, const QString& name, std::initializer_list<QString> dependents = {});

    /// `properties` with `name` moved to just before `before`, for an EditedProperties override whose
    /// setters must run in another order than the declared one.
    static QList<QMetaProperty> MovedBefore(QList<QMetaProperty> properties, const char* name, const char* before);

    /// Whether the base is reading this object's properties for an edit snapshot, a cancel or a
    /// merge. A getter that shows something other than what is stored (a value hidden outside the
    /// object's type, a default or a derived value shown in place of none) answers the stored value
    /// then, and changes nothing: cancelling and merging carry what is stored, not what shows.
    bool ReadingStoredValues() const { return m_readingStoredValues; }

    /// Whether the base is writing a kept or merged value back through a setter (a cancel or a
    /// merge). A setter that asks the operator or the root before it accepts a value stores it
    /// without asking then: the value was accepted once already.
    bool WritingStoredValues() const { return m_writingStoredValues; }

    /// The value `property` had when the edit began (read as BeginEdit read it); none outside an
    /// edit or for a property the snapshot does not keep.
    std::optional<QVariant> ValueAtBeginEdit(const char* property) const;

    /// The label a form shows for a property (its display annotation, else its name); the error
    /// table files it beside the messages.
    virtual QString PropertyDisplayName(const QString& propertyName) const;
public:
    /// Where PropertyDisplayName looks the label up. The annotation registry, which lies above this
    /// base, installs its lookup once while the program starts; until then a label is the name.
    using DisplayNameLookup = QString (*)(const QMetaObject& type, const QString& propertyName);
    static void SetDisplayNameLookup(DisplayNameLookup lookup);

private:
    void setIsDirty(bool value);
    void setIsEditing(bool value);
    /// Cancel and end: finish every owned object's edit the same way, then clear the own flag.
    void finishEdit(void (QivViewModelBase::*finish)());
    void copyPropertiesTo(QObject& target, const QMetaObject& type);
    /// `property` of this object as stored (ReadingStoredValues holds while it is read).
    QVariant readStored(const QMetaProperty& property);
    /// Writes `value` through the setter of `property` while WritingStoredValues holds.
    void writeStored(const QMetaProperty& property, const QVariant& value);
    [[noreturn]] static void throwMissingName(const char* operation);

    QHash<QString, std::any> m_cache;
    bool m_isEditing = false;
    bool m_readingStoredValues = false;
    bool m_writingStoredValues = false;
    struct EditSnapshot {
        /// The edited properties' stored values at BeginEdit, in EditedProperties order.
        QList<QVariant> Properties;
        /// The edited parts at BeginEdit, in EditedParts order.
        QList<std::any> Parts;
        /// The object's own mark at BeginEdit: a cancel gives back the state it started from.
        bool WasDirty = true;
    };
    std::optional<EditSnapshot> m_editSnapshot;
    ViewModelList m_myDeletedObjects;
    // Beside the pending deletions: the objects themselves, and those that compare by value.
    QSet<const QivViewModelBase*> m_deletedHeld;
    ViewModelList m_deletedByValue;
    bool m_isDirty = true;
    ErrorTable m_errors;

public:
    QIV_PROPERTY_NAME(IsDirty)
    QIV_PROPERTY_NAME(IsEditing)
};

template <class T>
T QivViewModelBase::GetCachedValue(const QString& name) const
{
    const auto it = m_cache.constFind(name);
    if (it == m_cache.constEnd())
        return T{};
    if (const auto* value = std::any_cast<T>(&*it))
        return *value;
    throw std::logic_error("Cached value of " + name.toStdString() + " has another type");
}

template <class T>
T QivViewModelBase::GetCachedValueStrict(const QString& name) const
{
    if (!m_cache.contains(name))
        throw std::out_of_range("Object did not exist in cache");
    return GetCachedValue<T>(name);
}

template <class T>
void QivViewModelBase::SetCachedValue(const QString& name, T value)
{
    // A default value is never kept: derived getters compute it again on each read.
    if constexpr (std::equality_comparable<T>) {
        if (value == T{}) {
            m_cache.remove(name);
            return;
        }
    }
    m_cache.insert(name, std::any(std::move(value)));
}

template <class T, class U>
bool QivViewModelBase::SetProperty(T& field, U&& value, const QString& name, std::initializer_list<QString> dependents)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    TrackPropertyChanged(true, name);
    for (const auto& dependent : dependents)
        TrackPropertyChanged(false, dependent);
    return true;
}

template <class T, class U>
bool QivViewModelBase::SetViewState(T& field, U&& value, const QString& name, std::initializer_list<QString> dependents)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    TrackPropertyChanged(false, name);
    for (const auto& dependent : dependents)
        TrackPropertyChanged(false, dependent);
    return true;
}

template <class T>
std::shared_ptr<T> QivViewModelBase::DeepCopy(const std::function<std::shared_ptr<T>()>& constructor)
{
    auto copy = constructor();
    copyPropertiesTo(*copy, T::staticMetaObject);
    return copy;
}

} // namespace GUI
