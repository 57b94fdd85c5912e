#pragma once
// Which property of a configuration object holds which field of its record: one row per property,
// walked in row order by ParseModel (record → object, through the setters) and ApplyToModel
// (object → record, through the getters).
//
//     // In the class: static const GUI::RecordBinding<EmailList, Model::EmailList> recordBinding;
//     const GUI::RecordBinding<EmailList, Model::EmailList> EmailList::recordBinding{
//         GUI::Bind("Description", &Model::EmailList::Description),
//         GUI::Bind("ID", &Model::EmailList::ID),
//         GUI::Step("addresses", &EmailList::parseAddresses, &EmailList::applyAddresses),
//     };
//     void EmailList::ParseModel(const Model::EmailList& m) { recordBinding.Parse(*this, m); }
//
// A field row names a Q_PROPERTY; when the property's type differs from the field's, a converter
// pair goes with it (`Bind<qint32>("ID", &Record::ID, toProperty, toField)`). A step is hand-written
// code for what a row cannot say (ID allocation, child lists, copies from other objects) and runs at
// its place among the rows. Each row is checked against the class's meta-object when the binding is
// built (a static object, so at start-up): a missing, read-only or differently typed property is a
// programming error and throws std::logic_error naming the class and the property.
//
// Constructing a binding also registers the class with BindingRegistry, which gives every bound
// class the generic tests (record round trip, cancel restores every property, every row names a
// real property).

#include "core/BindingRegistry.h"
#include "core/QivViewModelBase.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ConfigurationObjects {
class IMorv;
}

namespace GUI {

template <class Record>
struct BindingRow {
    /// The property's name for a field row; the step's name for a step.
    const char* Name = "";
    bool IsStep = false;
    /// The type the property must have (field rows only).
    QMetaType PropertyType;
    /// The object is the binding's own class (steps cast to it).
    std::function<void(QObject&, const Record&, const QMetaProperty&)> Parse;
    std::function<void(QObject&, Record&, const QMetaProperty&)> Apply;
    /// Sets the field to a sample value unlike its default, for the generic round-trip test.
    std::function<void(Record&, int salt)> Sample;
    /// Whether the field holds the same value in both records.
    std::function<bool(const Record&, const Record&)> FieldEqual;
};

/// A field row: property and field of one type.
template <class Record, class Field>
BindingRow<Record> Bind(const char* property, Field Record::*field);
/// A field row with a converter pair where the types differ.
template <class Property, class Record, class Field, class ToProperty, class ToField>
BindingRow<Record> Bind(const char* property, Field Record::*field, ToProperty toProperty, ToField toField);

template <class Object, class Record>
class RecordBinding {
public:
    using Row = BindingRow<Record>;

    RecordBinding(std::initializer_list<Row> rows) : RecordBinding(std::vector<Row>(rows)) {}
    /// Rows put together from parts: the rows a base class shares with its kinds, then the class's own.
    explicit RecordBinding(std::vector<Row> rows) : m_rows(std::move(rows))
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
        BindingRegistry::Register(makeEntry());
    }

    /// Record → object, row by row.
    void Parse(Object& object, const Record& record) const
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            m_rows[i].Parse(object, record, m_properties[i]);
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
        if constexpr (std::is_constructible_v<Object, ConfigurationObjects::IMorv*>)
            entry.Create = [](ConfigurationObjects::IMorv* system) { return std::make_shared<Object>(system); };
        else if constexpr (std::is_default_constructible_v<Object>)
            entry.Create = [](ConfigurationObjects::IMorv*) { return std::make_shared<Object>(); };
        const RecordBinding* self = this;
        entry.RoundTrip = [self](QivViewModelBase& base) {
            auto& object = static_cast<Object&>(base);
            Record sample{};
            int salt = 1;
            for (const auto& row : self->m_rows) {
                if (row.Sample)
                    row.Sample(sample, salt++);
            }
            object.ParseModel(sample);
            Record back{};
            object.ApplyToModel(back);
            QStringList differing;
            for (const auto& row : self->m_rows) {
                if (row.FieldEqual && !row.FieldEqual(sample, back))
                    differing.append(QString::fromLatin1(row.Name));
            }
            return differing;
        };
        return entry;
    }

    std::vector<Row> m_rows;
    std::vector<QMetaProperty> m_properties;
};

namespace BindingDetail {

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
    } else {
        return false;
    }
}

} // namespace BindingDetail

template <class Record, class Field>
BindingRow<Record> Bind(const char* property, Field Record::*field)
{
    return Bind<Field>(
        property, field, [](const Field& value) { return value; }, [](const Field& value) { return value; });
}

template <class Property, class Record, class Field, class ToProperty, class ToField>
BindingRow<Record> Bind(const char* property, Field Record::*field, ToProperty toProperty, ToField toField)
{
    BindingRow<Record> row;
    row.Name = property;
    row.PropertyType = QMetaType::fromType<Property>();
    row.Parse = [field, toProperty](QObject& object, const Record& record, const QMetaProperty& meta) {
        meta.write(&object, QVariant::fromValue<Property>(toProperty(record.*field)));
    };
    row.Apply = [field, toField](QObject& object, Record& record, const QMetaProperty& meta) {
        record.*field = toField(meta.read(&object).template value<Property>());
    };
    row.Sample = [field](Record& record, int salt) { BindingDetail::sampleValue(record.*field, salt); };
    row.FieldEqual = [field](const Record& a, const Record& b) { return a.*field == b.*field; };
    return row;
}

/// A hand-written step among the rows, for what a field row cannot say; either part may be null.
/// The object and record types come from the member functions:
///     Step("addresses", &EmailList::parseAddresses, &EmailList::applyAddresses)
template <class Object, class Record>
BindingRow<Record> Step(const char* name, void (Object::*parse)(const Record&),
                        std::type_identity_t<void (Object::*)(Record&)> apply)
{
    BindingRow<Record> row;
    row.Name = name;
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
BindingRow<Record> ApplyStep(const char* name, void (Object::*apply)(Record&))
{
    return Step<Object, Record>(name, nullptr, apply);
}

/// A step that only reads the record.
template <class Object, class Record>
BindingRow<Record> ParseStep(const char* name, void (Object::*parse)(const Record&))
{
    return Step<Object, Record>(name, parse, nullptr);
}

} // namespace GUI
