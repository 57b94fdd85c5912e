#pragma once
// Which property of a configuration object holds which field of its record: one row per property,
// walked in row order by ParseModel (record → object, through the setters) and ApplyToModel
// (object → record, through the getters).
//
//     // In the class: static const GUI::RecordBinding<EmailList, Model::EmailList> recordBinding;
//     const GUI::RecordBinding<EmailList, Model::EmailList> EmailList::recordBinding{
//         GUI::Bind(DescriptionProperty, &Model::EmailList::Description),
//         GUI::Bind(IDProperty, &Model::EmailList::ID),
//         GUI::Step("addresses", &EmailList::parseAddresses, &EmailList::applyAddresses),
//     };
//     void EmailList::ParseModel(const Model::EmailList& m) { recordBinding.Parse(*this, m); }
//
// A field row names a Q_PROPERTY; when the property's type differs from the field's, a converter
// pair goes with it (`Bind<qint32>("ID", &Record::ID, toProperty, toField)`). `.WhenSet()` reads only
// a set field (an optional with a value, a number other than 0) and leaves the property as it is for
// an unset one; `.WithSample(value)` gives the generic round-trip test a valid value where the sampler's
// would not parse. `BindStored("Type", &Record::Type, &Class::m_type)` reads and writes the member
// behind a property without its setter and getter, for a value the record restores as it was (no
// side effects of the setter, no gate of the getter). A step is hand-written
// code for what a row cannot say (ID allocation, child lists, copies from other objects) and runs at
// its place among the rows. Each row is checked against the class's meta-object when the binding is
// built (a static object, so at start-up): a missing, read-only or differently typed property is a
// programming error and throws std::logic_error naming the class and the property.
//
// Constructing a binding also registers the class with BindingRegistry, which gives every bound
// class the generic tests (record round trip, cancel restores every property, every row names a
// real property). A class whose fields come back only in some states (the settings an action's type
// gates) gives the round trip record variants, and names the fields an object without an owner can
// never bring back, with the reason beside them:
//     RecordBinding<MorvAction, Model::MorvAction> binding{{rows...}, RoundTrip<Model::MorvAction>{
//         .Variants = {[](Model::MorvAction& m) { m.Type = ActionTypes::FaultSet; }, ...},
//         .Exempt = {"PromptForEvent"}}};

#include "core/BindingRegistry.h"
#include "core/PropertyName.h"
#include "core/Forward.h"
#include "core/QivViewModelBase.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <any>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GUI {

/// A bound property with the class that declares it and its index there, found once when the
/// binding is built: its getter and setter are then called without asking the meta-object at
/// every call (a record of a large site reads millions of properties). An invalid property (a
/// step's) calls nothing.
class BoundProperty : public QMetaProperty {
public:
    BoundProperty() = default;
    BoundProperty(const QMetaProperty& property) : QMetaProperty(property)
    {
        const QMetaObject* declaring = property.isValid() ? property.enclosingMetaObject() : nullptr;
        if (declaring && declaring->d.static_metacall) {
            m_call = declaring->d.static_metacall;
            m_index = property.relativePropertyIndex();
        }
    }

    /// Calls the getter or setter with `argv`, as BindingDetail::callProperty does.
    void Call(QObject& object, QMetaObject::Call call, void** argv) const
    {
        if (m_call)
            m_call(&object, call, m_index, argv);
        else
            QMetaObject::metacall(&object, call, propertyIndex(), argv);
    }

private:
    decltype(QMetaObject::d.static_metacall) m_call = nullptr;
    int m_index = -1;
};

template <class Record>
struct BindingRow {
    /// The property's name for a field row; the step's name for a step.
    const char* Name = "";
    bool IsStep = false;
    /// The type the property must have (field rows only).
    QMetaType PropertyType;
    /// The object is the binding's own class (steps cast to it).
    std::function<void(QObject&, const Record&, const BoundProperty&)> Parse;
    std::function<void(QObject&, Record&, const BoundProperty&)> Apply;
    /// Sets the field to a sample value unlike its default, for the generic round-trip test.
    std::function<void(Record&, int salt)> Sample;
    /// Whether the field holds the same value in both records.
    std::function<bool(const Record&, const Record&)> FieldEqual;
    /// Whether the field is set (an optional with a value, a value other than its type's default).
    std::function<bool(const Record&)> IsSet;
    /// Parse leaves the property alone for an unset field.
    bool ParseOnlyWhenSet = false;
};

/// A field row as Bind and BindStored give it, with its modifiers.
template <class Record, class Field>
struct FieldRow : BindingRow<Record> {
    Field Record::*Member = nullptr;

    /// Reads only a set field; an unset one leaves the property as it is.
    FieldRow WhenSet() &&
    {
        this->ParseOnlyWhenSet = true;
        return std::move(*this);
    }
    /// The value the generic round-trip test puts in the field, where the sampler's would not parse.
    FieldRow WithSample(Field value) &&
    {
        this->Sample = [member = Member, value](Record& record, int) { record.*member = value; };
        return std::move(*this);
    }
};

/// What the generic round-trip test needs beyond the rows of a class.
template <class Record>
struct RoundTrip {
    /// Changes made to the sample record before it is parsed, one run each (a setting the object's
    /// type gates comes back only under a type that opens its gate): a field passes when it comes
    /// back in one of the runs. None: one run of the plain sample.
    std::vector<std::function<void(Record&)>> Variants;
    /// Bound properties an object the generic test makes (without an owner) can never bring back;
    /// the class says why beside each.
    QStringList Exempt;
};

/// The property a field row names: its name constant (`DescriptionProperty`) or, for a property
/// declared without a form, its literal name.
struct RowName {
    constexpr RowName(const char* name) : Name(name) {}
    constexpr RowName(const PropertyName& name) : Name(name.Latin1()) {}
    const char* Name;
};

/// A field row: property and field of one type.
template <class Record, class Field>
FieldRow<Record, Field> Bind(RowName property, Field Record::*field);
/// A field row with a converter pair where the types differ.
template <class Property, class Record, class Field, class ToProperty, class ToField>
FieldRow<Record, Field> Bind(RowName property, Field Record::*field, ToProperty toProperty, ToField toField);
/// A field row that reads and writes the member behind the property, past its setter and getter.
template <class Object, class Record, class Field>
FieldRow<Record, Field> BindStored(RowName property, Field Record::*field, Field Object::*member);

namespace BindingDetail {
template <class Object>
std::function<std::shared_ptr<QivViewModelBase>(ConfigurationObjects::IMorv*)> creator();
}

template <class Object, class Record>
class RecordBinding {
public:
    using Row = BindingRow<Record>;

    RecordBinding(std::initializer_list<Row> rows, RoundTrip<Record> roundTrip = {})
        : RecordBinding(std::vector<Row>(rows), std::move(roundTrip))
    {
    }
    /// Rows put together from parts: the rows a base class shares with its kinds, then the class's own.
    explicit RecordBinding(std::vector<Row> rows, RoundTrip<Record> roundTrip = {})
        : m_rows(std::move(rows)), m_roundTrip(std::move(roundTrip))
    {
        const QMetaObject& type = Object::staticMetaObject;
        for (auto& row : m_rows) {
            if (row.IsStep) {
                m_properties.emplace_back();
                continue;
            }
            const int index = type.indexOfProperty(row.Name);
            if (index < 0)
                fail(row.Name, "is not a property");
            const QMetaProperty property = type.property(index);
            if (!property.isReadable() || !property.isWritable())
                fail(row.Name, "is not readable and writable");
            if (property.metaType() != row.PropertyType)
                fail(row.Name, (std::string("has type ") + property.metaType().name() + ", the row binds " +
                                row.PropertyType.name())
                                   .c_str());
            m_properties.push_back(property);
        }
        for (const QString& exempt : m_roundTrip.Exempt) {
            const bool bound = std::any_of(m_rows.begin(), m_rows.end(), [&](const Row& row) {
                return !row.IsStep && exempt == QLatin1String(row.Name);
            });
            if (!bound)
                fail(exempt.toLatin1().constData(), "is exempt from the round trip but bound by no row");
        }
        BindingRegistry::Register(makeEntry());
    }

    /// Record → object, row by row.
    void Parse(Object& object, const Record& record) const
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const Row& row = m_rows[i];
            if (!row.ParseOnlyWhenSet || row.IsSet(record))
                row.Parse(object, record, m_properties[i]);
        }
    }

    /// Object → record, row by row.
    void Apply(Object& object, Record& record) const
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_rows[i].Apply(object, record, m_properties[i]);
    }

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    [[noreturn]] static void fail(const char* property, const char* problem)
    {
        throw std::logic_error(std::string("record binding of ") + Object::staticMetaObject.className() + ": `" +
                               property + "` " + problem);
    }

    BindingRegistry::Entry makeEntry() const
    {
        BindingRegistry::Entry entry;
        entry.Type = &Object::staticMetaObject;
        for (const auto& row : m_rows) {
            if (!row.IsStep)
                entry.BoundProperties.append(QString::fromLatin1(row.Name));
        }
        entry.Create = BindingDetail::creator<Object>();
        const RecordBinding* self = this;
        entry.RoundTrip = [self](QivViewModelBase& base) {
            auto& object = static_cast<Object&>(base);
            Record sample{};
            int salt = 1;
            for (const auto& row : self->m_rows) {
                if (row.Sample)
                    row.Sample(sample, salt++);
            }
            QStringList differing;
            for (const auto& row : self->m_rows) {
                if (row.FieldEqual && !self->m_roundTrip.Exempt.contains(QLatin1String(row.Name)))
                    differing.append(QString::fromLatin1(row.Name));
            }
            auto variants = self->m_roundTrip.Variants;
            if (variants.empty())
                variants.push_back([](Record&) {});
            for (const auto& variant : variants) {
                Record in = sample;
                variant(in);
                object.ParseModel(in);
                Record back{};
                object.ApplyToModel(back);
                for (const auto& row : self->m_rows) {
                    if (row.FieldEqual && row.FieldEqual(in, back))
                        differing.removeAll(QString::fromLatin1(row.Name));
                }
            }
            return differing;
        };
        entry.Written = [](QivViewModelBase& base) {
            Record record{};
            static_cast<Object&>(base).ApplyToModel(record);
            return std::any(std::move(record));
        };
        entry.DifferingFields = [self](const std::any& before, const std::any& after) {
            const auto& a = std::any_cast<const Record&>(before);
            const auto& b = std::any_cast<const Record&>(after);
            QStringList differing;
            for (const auto& row : self->m_rows) {
                if (row.FieldEqual && !row.FieldEqual(a, b))
                    differing.append(QString::fromLatin1(row.Name));
            }
            return differing;
        };
        return entry;
    }

    std::vector<Row> m_rows;
    RoundTrip<Record> m_roundTrip;
    std::vector<BoundProperty> m_properties;
};

namespace BindingDetail {

/// How the generic tests make an object of the class: from a system, else by default; empty when
/// neither constructor exists.
template <class Object>
std::function<std::shared_ptr<QivViewModelBase>(ConfigurationObjects::IMorv*)> creator()
{
    if constexpr (std::is_constructible_v<Object, ConfigurationObjects::IMorv*>)
        return [](ConfigurationObjects::IMorv* system) { return std::make_shared<Object>(system); };
    else if constexpr (std::is_default_constructible_v<Object>)
        return [](ConfigurationObjects::IMorv*) { return std::make_shared<Object>(); };
    else
        return {};
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// A value of T unlike T's default, different for each salt: what the generic round-trip test
/// puts in a field. Types the sampler does not know are left at their default (and so skipped).
template <class T>
bool sampleValue(T& value, int salt)
{
    if constexpr (IsOptional<T>::value) {
        typename T::value_type inner{};
        if (!sampleValue(inner, salt))
            return false;
        value = std::move(inner);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = true;
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // Enumerations of the records start at 0; 1 is a member of every one of them that has two.
        value = static_cast<T>(1);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(salt + 1);
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(salt) + static_cast<T>(0.5);
        return true;
    } else if constexpr (std::is_same_v<T, QString>) {
        value = QStringLiteral("Sample %1").arg(salt);
        return true;
    } else if constexpr (requires(const T& held) { T(qint64{}); held.Ticks(); }) {
        // A time or a duration kept in ticks of 100 ns: whole seconds.
        value = T(qint64(salt) * 10'000'000);
        return true;
    } else {
        return false;
    }
}

} // namespace BindingDetail

namespace BindingDetail {

/// The parts of a field row that depend only on the field: its sample, its comparison and whether
/// it is set.
template <class Record, class Field>
FieldRow<Record, Field> fieldRow(RowName property, QMetaType propertyType, Field Record::*field)
{
    FieldRow<Record, Field> row;
    row.Name = property.Name;
    row.PropertyType = propertyType;
    row.Member = field;
    row.Sample = [field](Record& record, int salt) { sampleValue(record.*field, salt); };
    row.FieldEqual = [field](const Record& a, const Record& b) { return a.*field == b.*field; };
    row.IsSet = [field](const Record& record) {
        if constexpr (IsOptional<Field>::value)
            return (record.*field).has_value();
        else
            return !(record.*field == Field{});
    };
    return row;
}

} // namespace BindingDetail

namespace BindingDetail {

/// Calls the getter or setter of `meta` with `argv`. The call goes straight to the class that
/// declares the property: QMetaObject::metacall would hand it down every class of the object's
/// hierarchy, each counting its properties, and a record of a large site reads millions.
inline void callProperty(QObject& object, const QMetaProperty& meta, QMetaObject::Call call, void** argv)
{
    const QMetaObject* declaring = meta.enclosingMetaObject();
    if (declaring && declaring->d.static_metacall)
        declaring->d.static_metacall(&object, call, meta.relativePropertyIndex(), argv);
    else
        QMetaObject::metacall(&object, call, meta.propertyIndex(), argv);
}

inline void callProperty(QObject& object, const BoundProperty& meta, QMetaObject::Call call, void** argv)
{
    meta.Call(object, call, argv);
}

/// The property's value, read by its getter straight into a value of its type (the row checked
/// the type when the binding was built): no variant between getter and field.
template <class T, class Meta>
T readProperty(QObject& object, const Meta& meta)
{
    static_assert(std::is_base_of_v<QMetaProperty, Meta>);
    T value{};
    int status = -1;
    void* argv[] = {&value, nullptr, &status};
    callProperty(object, meta, QMetaObject::ReadProperty, argv);
    return value;
}

/// Writes `value` through the property's setter, as QMetaProperty::write does with a value of the
/// property's own type.
template <class T, class Meta>
void writeProperty(QObject& object, const Meta& meta, T value)
{
    static_assert(std::is_base_of_v<QMetaProperty, Meta>);
    int status = -1;
    int flags = 0;
    void* argv[] = {&value, nullptr, &status, &flags};
    callProperty(object, meta, QMetaObject::WriteProperty, argv);
}

} // namespace BindingDetail

template <class Record, class Field>
FieldRow<Record, Field> Bind(RowName property, Field Record::*field)
{
    return Bind<Field>(
        property, field, [](const Field& value) { return value; }, [](const Field& value) { return value; });
}

template <class Property, class Record, class Field, class ToProperty, class ToField>
FieldRow<Record, Field> Bind(RowName property, Field Record::*field, ToProperty toProperty, ToField toField)
{
    auto row = BindingDetail::fieldRow(property, QMetaType::fromType<Property>(), field);
    row.Parse = [field, toProperty](QObject& object, const Record& record, const BoundProperty& meta) {
        BindingDetail::writeProperty<Property>(object, meta, toProperty(record.*field));
    };
    row.Apply = [field, toField](QObject& object, Record& record, const BoundProperty& meta) {
        record.*field = toField(BindingDetail::readProperty<Property>(object, meta));
    };
    return row;
}

template <class Object, class Record, class Field>
FieldRow<Record, Field> BindStored(RowName property, Field Record::*field, Field Object::*member)
{
    auto row = BindingDetail::fieldRow(property, QMetaType::fromType<Field>(), field);
    row.Parse = [field, member](QObject& object, const Record& record, const QMetaProperty&) {
        static_cast<Object&>(object).*member = record.*field;
    };
    row.Apply = [field, member](QObject& object, Record& record, const QMetaProperty&) {
        record.*field = static_cast<Object&>(object).*member;
    };
    return row;
}

/// A hand-written step among the rows, for what a field row cannot say; either part may be null.
/// The object and record types come from the member functions:
///     Step("addresses", &EmailList::parseAddresses, &EmailList::applyAddresses)
template <class Object, class Record>
BindingRow<Record> Step(RowName name, void (Object::*parse)(const Record&),
                        std::type_identity_t<void (Object::*)(Record&)> apply)
{
    BindingRow<Record> row;
    row.Name = name.Name;
    row.IsStep = true;
    row.Parse = [parse](QObject& object, const Record& record, const QMetaProperty&) {
        if (parse)
            (static_cast<Object&>(object).*parse)(record);
    };
    row.Apply = [apply](QObject& object, Record& record, const QMetaProperty&) {
        if (apply)
            (static_cast<Object&>(object).*apply)(record);
    };
    return row;
}

/// A field row whose generic round-trip sample is left at the record's default: for one of two
/// fields that exclude each other (e.g. the functions of a button), where the later
/// row clears the earlier one, so a record with both set does not come back whole.
template <class Record>
BindingRow<Record> Unsampled(BindingRow<Record> row)
{
    row.Sample = nullptr;
    return row;
}

/// A field row with its own generic round-trip sample: for a field whose getter repairs the
/// values the generic sampler would pick.
template <class Record, class Sampler>
BindingRow<Record> SampledWith(BindingRow<Record> row, Sampler sample)
{
    row.Sample = std::move(sample);
    return row;
}

/// A step that only writes the record (a copy of values the object does not hold itself).
template <class Object, class Record>
BindingRow<Record> ApplyStep(RowName name, void (Object::*apply)(Record&))
{
    return Step<Object, Record>(name, nullptr, apply);
}

/// A step that only reads the record.
template <class Object, class Record>
BindingRow<Record> ParseStep(RowName name, void (Object::*parse)(const Record&))
{
    return Step<Object, Record>(name, parse, nullptr);
}

/// Registers a configuration class that has no record of its own (a form over values that other
/// objects keep) for the generic tests of cancel, merge and annotation rows; its round trip is
/// empty. A static object in the class's source file:
///     const GUI::UnboundClassRegistration<DialoutViewModel> registration;
template <class Object>
class UnboundClassRegistration {
public:
    UnboundClassRegistration()
    {
        BindingRegistry::Entry entry;
        entry.Type = &Object::staticMetaObject;
        entry.Create = BindingDetail::creator<Object>();
        entry.RoundTrip = [](QivViewModelBase&) { return QStringList(); };
        BindingRegistry::Register(std::move(entry));
    }
};

} // namespace GUI
