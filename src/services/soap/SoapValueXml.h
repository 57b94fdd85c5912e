/*
 * Converts C++ values to and from pugixml elements with one pair of templates, Write and Read,
 * whose branch is chosen at compile time from the static type. Both recurse: an optional unwraps
 * to its value, a list to its items, a contract to its members, until a scalar becomes text.
 * Contracts are walked through their Fields method, which hands each name and field to a visitor;
 * membersInOrder relates that declaration order to the written order for both directions. Read
 * errors collect member names and list indexes on their way out.
 */
#pragma once
// The values of the SOAP messages, in the controller's data-contract form, written into and read
// from one element (a parameter, a result, a contract member or a list item):
//   texts, numbers, booleans and dates in their XML schema forms; an absent value (an empty
//   optional, a null QString, an empty XElement) as nil; bytes in Base64; lists as one item
//   element per item ("b:int", "b:string", or the contract's name); an XElement as the single
//   child; enumerations by member name; contracts as one element per member in ordinal order of
//   the names, a base contract's members first, members marked omitted-when-default left out
//   at their default.
// Every prefix used here is declared on the envelope (Namespaces::Declared). Reading resolves
// namespaces properly, whatever the prefixes, follows the contracts' rules (members in the
// written order, unknown ones skipped, missing ones at their default) and throws SoapReadError
// naming the member. Writing a text XML cannot carry throws std::invalid_argument.
#include "core/types/EnumNames.h"
#include "model/records/DateTime.h"
#include "model/records/Record.h"
#include "model/records/TransferLimits.h"
#include "services/soap/SoapNamespaces.h"
#include "services/soap/SoapReadError.h"
#include "services/soap/XElement.h"
#include "services/soap/contracts/ArrayOfXElement.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVarLengthArray>

#include <algorithm>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

namespace DomainServices {

class SoapValueXml {
public:
    // Expects an element that is already named and in place, and only fills it. Lists and
    // contracts append children, so writing twice into one element would double them.
    template <class T> static void Write(pugi::xml_node element, const T& value);
    // Replaces the old value: lists are cleared and contract fields reset first. After a throw the
    // value may be half filled, since earlier members and items are already stored.
    template <class T> static void Read(pugi::xml_node element, T& value);

    /// The prefix declared for `uri`; throws std::logic_error for an undeclared one.
    static const char* PrefixOf(const char* uri);
    static void SetNil(pugi::xml_node element);
    static bool IsNil(pugi::xml_node element);
    /// The namespace of an element's name, from the declarations on it and above it.
    static std::string_view NamespaceOf(pugi::xml_node element);
    static std::string_view LocalName(pugi::xml_node element);
    static pugi::xml_node FirstElement(pugi::xml_node parent);
    static pugi::xml_node NextElement(pugi::xml_node element);

private:
    // Has no general definition, so an integer type or a scalar list item without a specialization
    // below fails to compile.
    template <class T> struct ItemName;
    // Types that fit into one text. Write and Read test QString before this, and Write also
    // QByteArray, as those need their own handling.
    template <class T> static constexpr bool IsScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, QString>
                                                        || std::is_same_v<T, QByteArray> || std::is_same_v<T, Model::DateTime>;

    // Scalars as text and back; the readers throw SoapReadError with the problem alone.
    static void setText(pugi::xml_node element, const QString& text);
    static QString textOf(pugi::xml_node element);
    static QString realText(double value, bool single);
    static bool readBool(const QString& text);
    // The bounds are the limits of the target type, for qint32 -2147483648 and 2147483647.
    // scalarValue casts the result straight to that type, so nothing outside them may be returned.
    static qint64 readSigned(const QString& text, qint64 low, qint64 high, const char* type);
    static quint64 readUnsigned(const QString& text, quint64 high, const char* type);
    static double readReal(const QString& text, bool single);
    static QByteArray readBase64(const QString& text);
    static Model::DateTime readDateTime(const QString& text);
    // Called by Read for a nil where the C++ type has no absent state. It must not return, or Read
    // would go on to parse the element.
    [[noreturn]] static void failNil();
    static void appendCopy(pugi::xml_node parent, pugi::xml_node element);
    static XElement copyInScope(pugi::xml_node element);

    template <class T> static QString scalarText(const T& value)
    {
        // bool has to come before the integral branch, because it is an integral type too and
        // would be written as 1 or 0. What is left at the end is an enumeration.
        if constexpr (std::is_same_v<T, QString>)
            return value;
        else if constexpr (std::is_same_v<T, bool>)
            return value ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_floating_point_v<T>)
            return realText(double(value), std::is_same_v<T, float>);
        else if constexpr (std::is_integral_v<T>)
            return QString::number(value);
        else if constexpr (std::is_same_v<T, QByteArray>)
            return QString::fromLatin1(value.toBase64());
        else if constexpr (std::is_same_v<T, Model::DateTime>)
            return value.toIsoString();
        else
            return Types::EnumNames::toName(value);
    }
    template <class T> static T scalarValue(const QString& text)
    {
        if constexpr (std::is_same_v<T, QString>)
            return text;
        else if constexpr (std::is_same_v<T, bool>)
            return readBool(text);
        else if constexpr (std::is_floating_point_v<T>)
            return T(readReal(text, std::is_same_v<T, float>));
        else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
            return T(readSigned(text, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ItemName<T>::value));
        else if constexpr (std::is_integral_v<T>)
            return T(readUnsigned(text, std::numeric_limits<T>::max(), ItemName<T>::value));
        else if constexpr (std::is_same_v<T, QByteArray>)
            return readBase64(text);
        else if constexpr (std::is_same_v<T, Model::DateTime>)
            return readDateTime(text);
        else {
            const Types::EnumTable& table = Types::enumTable<T>();
            // The name must match in exact case; one the table does not know is an error and does
            // not fall back to a default.
            const auto value = table.parse(text, false, Qt::CaseSensitive);
            if (!value)
                throw SoapReadError(table.notAMember(text));
            return static_cast<T>(*value);
        }
    }

    // ---- contracts ----
    struct Member {
        // Only a view of the name passed to Fields, kept for the life of the program, so Fields
        // must pass string literals or other static text.
        std::string_view name;
        qsizetype field;         // index in declaration order
        // Compared with the namespace of an element by its characters, not by address.
        const char* contractNamespace;
        std::string element;     // prefixed name to write
        bool omittedWhenDefault;
        bool anyType;
    };
    struct NameCollector {
        QList<std::string_view> names;
        template <class T> void operator()(std::string_view name, T&) { names.append(name); }
    };
    // Looks in the contract's AnyTypeMembers when `any` is true, otherwise in its
    // OmittedWhenDefault. Both lists are optional: a contract that declares neither still compiles
    // and gets false.
    template <class R> static bool listed(std::string_view name, bool any)
    {
        if (any) {
            if constexpr (requires { R::AnyTypeMembers; })
                return std::ranges::find(R::AnyTypeMembers, name) != R::AnyTypeMembers.end();
            return false;
        }
        if constexpr (requires { R::OmittedWhenDefault; })
            return std::ranges::find(R::OmittedWhenDefault, name) != R::OmittedWhenDefault.end();
        return false;
    }
    template <class R> static qsizetype fieldCount()
    {
        NameCollector collector;
        // A throwaway record serves to list the names, so a contract must be default constructible
        // and its Fields must make the same calls whatever the values are.
        R probe{};
        probe.Fields(collector);
        return collector.names.size();
    }
    // The members in written order, once per contract: the base's first, each part by name.
    template <class R> static const QList<Member>& membersInOrder()
    {
        // Built at the first use of each contract and only read afterwards; C++ makes the
        // initialization of a local static thread-safe.
        static const QList<Member> members = [] {
            NameCollector collector;
            R probe{};
            probe.Fields(collector);
            qsizetype baseCount = 0;
            const char* baseNamespace = R::DataContractNamespace;
            if constexpr (requires { typename R::DataContractBase; }) {
                // Fields of a derived contract must visit the base's members first, because the
                // first baseCount names are taken as the base's. With a base of 3 members and 5
                // names in all, indexes 0 to 2 get the base's namespace, 3 and 4 the contract's
                // own.
                baseCount = fieldCount<typename R::DataContractBase>();
                baseNamespace = R::DataContractBase::DataContractNamespace;
            }
            QList<Member> list;
            for (qsizetype i = 0; i < collector.names.size(); ++i) {
                const char* ns = i < baseCount ? baseNamespace : R::DataContractNamespace;
                const std::string_view name = collector.names[i];
                list.append({name, i, ns, std::string(PrefixOf(ns)) + ':' + std::string(name), listed<R>(name, false), listed<R>(name, true)});
            }
            // Two separate sorts keep the base's block in front. They compare character codes, so
            // "ID" comes before "IpAddresses": 'D' is 68 and 'p' is 112.
            std::sort(list.begin(), list.begin() + baseCount, [](const Member& a, const Member& b) { return a.name < b.name; });
            std::sort(list.begin() + baseCount, list.end(), [](const Member& a, const Member& b) { return a.name < b.name; });
            return list;
        }();
        return members;
    }

    struct FieldAddresses {
        QVarLengthArray<void*, 32> fields;
        template <class T> void operator()(std::string_view, T& field) { fields.append(&field); }
    };
    // A QString counts as default only when null, so an empty text that is not null is still
    // written. Plain lists, bytes and dates never count as default.
    template <class T> static bool isDefault(const T& value)
    {
        if constexpr (Model::IsOptional<T>::value || Model::IsNested<T>::value)
            return !value.has_value();
        else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            return value == T{};
        else if constexpr (std::is_same_v<T, QString>)
            return value.isNull();
        else
            return false;
    }
    struct MemberWriter {
        const Member* member;
        pugi::xml_node parent;
        template <class T> void operator()(const T& field) const
        {
            // Tested before the child is appended, so an omitted member leaves no element behind.
            if (member->omittedWhenDefault && isDefault(field))
                return;
            // append_child is not a const method, hence the copy of the handle; it still refers to
            // the same node.
            pugi::xml_node target = parent;
            pugi::xml_node element = target.append_child(member->element.c_str());
            // Only a field of this type can be a member of any type. Each string is then XML text,
            // parsed and copied in as a direct child without an item element around it; text that
            // is not XML makes Parse throw std::invalid_argument. An empty list leaves an element
            // without children, unlike the nil of an unset one.
            if constexpr (std::is_same_v<T, std::optional<QList<QString>>>) {
                if (member->anyType) {
                    if (!field)
                        SetNil(element);
                    else
                        for (const QString& item : *field)
                            appendCopy(element, XElement::Parse(item.toUtf8()).Root());
                    return;
                }
            }
            Write(element, field);
        }
    };
    // Good for a single pass over one record: it finds the element of a field by counting calls,
    // so Fields must visit in the same order as it did for membersInOrder.
    struct MemberReader {
        const QVarLengthArray<pugi::xml_node, 32>& elements; // by declaration index
        const QList<Member>& byField;                        // the member of each declaration index
        qsizetype index = 0;
        template <class T> void operator()(std::string_view name, T& field)
        {
            // Counted before any return; otherwise a missing member would shift all later fields
            // onto the wrong elements.
            const qsizetype at = index++;
            // Gives T{} and not the initializer written in the contract, and clears whatever a
            // reused record held.
            field = T{};
            const pugi::xml_node element = elements[at];
            if (!element)
                return;
            try {
                if constexpr (std::is_same_v<T, std::optional<QList<QString>>>) {
                    if (byField[at].anyType) {
                        // Nil leaves the optional unset, while emplace makes a list even if no
                        // child follows, which keeps empty apart from absent.
                        if (!IsNil(element)) {
                            field.emplace();
                            for (pugi::xml_node item = FirstElement(element); item; item = NextElement(item))
                                field->append(QString::fromUtf8(XElement(item).ToText()));
                        }
                        return;
                    }
                }
                Read(element, field);
            } catch (SoapReadError& error) {
                // The path grows from the inside out. A bad Name in the second item of
                // DanteModules gets "Name" here, then index 1 in Read, then "DanteModules" here
                // one level up. Catching by reference lets `throw;` pass on the same changed
                // error.
                error.prependMember(name);
                throw;
            }
        }
    };

    // The fields of one record with the writer of each one's type, in declaration order.
    struct ErasedField {
        // Not owned: the address is valid only while the record being written lives.
        const void* field;
        void (*write)(const Member&, pugi::xml_node, const void*);
    };
    // Fields runs in declaration order but the elements are due in written order, so the fields
    // are first gathered without their types and then picked by index.
    struct FieldEraser {
        QVarLengthArray<ErasedField, 32> fields;
        template <class T> void operator()(std::string_view, T& field)
        {
            // A lambda without captures converts to a plain function pointer. T is fixed inside
            // it, so the cast back matches the type whose address was stored.
            fields.append({&field, [](const Member& member, pugi::xml_node parent, const void* value) {
                               MemberWriter{&member, parent}(*static_cast<const T*>(value));
                           }});
        }
    };
    template <class R> static void writeContract(pugi::xml_node element, const R& record)
    {
        FieldEraser eraser;
        Model::visitFields(record, eraser);
        // member.field leads from the written position back to the declaration index under which
        // the eraser stored the field.
        for (const Member& member : membersInOrder<R>())
            eraser.fields[member.field].write(member, element, eraser.fields[member.field].field);
    }
    template <class R> static void readContract(pugi::xml_node element, R& record)
    {
        const QList<Member>& members = membersInOrder<R>();
        // Slots start as null nodes; one that stays null tells MemberReader that the member is
        // missing.
        QVarLengthArray<pugi::xml_node, 32> byField(members.size());
        // The copy only provides the size. The loop overwrites every slot, since the field indexes
        // cover 0 to size - 1 once each.
        QList<Member> memberOfField(members);
        for (const Member& member : members)
            memberOfField[member.field] = member;
        // Matching only moves forward. For DeviceLevel (Level, Name, Zone) and the children Name,
        // Level, Zone, Name sets next to 2, Level is then passed over and stays 0, and Zone is
        // read. Of two equal elements the first counts.
        qsizetype next = 0; // members before this one can no longer be read
        bool anyMember = false;
        pugi::xml_node foreign; // the first element in a namespace no member uses
        for (pugi::xml_node child = FirstElement(element); child; child = NextElement(child)) {
            const std::string_view name = LocalName(child);
            const std::string_view childNamespace = NamespaceOf(child);
            for (qsizetype i = next; i < members.size(); ++i)
                if (members[i].name == name && childNamespace == members[i].contractNamespace) {
                    byField[members[i].field] = child;
                    next = i + 1;
                    anyMember = true;
                    break;
                }
            // Checks all members, not just those from next on, so an unknown or misplaced name in
            // a known namespace is not foreign. An element without children sets neither flag and
            // reads as all defaults.
            if (!foreign && std::none_of(members.cbegin(), members.cend(), [&](const Member& m) { return childNamespace == m.contractNamespace; }))
                foreign = child;
        }
        // Skipping unknown members is for a newer contract; an answer in which none of this
        // contract's members is found but elements of another namespace are is another contract.
        if (!anyMember && foreign && !members.isEmpty())
            throw SoapReadError(QStringLiteral("none of the members of `%1` is in the answer, which holds `%2` of the namespace \"%3\" instead")
                                    .arg(QLatin1String(R::DataContractName), QString::fromUtf8(foreign.name()),
                                         QString::fromUtf8(NamespaceOf(foreign).data(), qsizetype(NamespaceOf(foreign).size()))));
        MemberReader reader{byField, memberOfField};
        // Runs even if no element matched, so that each field is reset.
        record.Fields(reader);
    }
};

// These names serve as item elements and, for integers, as the type name given to the readers. A
// specialization must precede the first use that instantiates it, so new ones belong here, above
// Write and Read.
template <> struct SoapValueXml::ItemName<QString> { static constexpr const char* value = "string"; };
template <> struct SoapValueXml::ItemName<qint32> { static constexpr const char* value = "int"; };
template <> struct SoapValueXml::ItemName<qint64> { static constexpr const char* value = "long"; };
template <> struct SoapValueXml::ItemName<quint8> { static constexpr const char* value = "unsignedByte"; };
template <> struct SoapValueXml::ItemName<quint32> { static constexpr const char* value = "unsignedInt"; };
template <> struct SoapValueXml::ItemName<bool> { static constexpr const char* value = "boolean"; };
template <> struct SoapValueXml::ItemName<double> { static constexpr const char* value = "double"; };
template <> struct SoapValueXml::ItemName<float> { static constexpr const char* value = "float"; };
template <> struct SoapValueXml::ItemName<QByteArray> { static constexpr const char* value = "base64Binary"; };
template <> struct SoapValueXml::ItemName<Model::DateTime> { static constexpr const char* value = "dateTime"; };

template <class T> void SoapValueXml::Write(pugi::xml_node element, const T& value)
{
    if constexpr (Model::IsOptional<T>::value || Model::IsNested<T>::value) {
        if (!value.has_value())
            SetNil(element);
        else
            Write(element, *value);
    } else if constexpr (std::is_same_v<T, QString>) {
        // An optional holding a null QString ends here as nil too, and therefore reads back as an
        // unset optional.
        if (value.isNull())
            SetNil(element);
        else
            setText(element, value);
    } else if constexpr (std::is_same_v<T, QByteArray>) {
        // Base64 is plain ASCII: written as it comes, without a round trip through UTF-16 (a
        // chunk of a file transfer is a megabyte).
        element.text().set(value.toBase64().constData());
    } else if constexpr (IsScalar<T>) {
        setText(element, scalarText(value));
    } else if constexpr (std::is_same_v<T, XElement>) {
        if (value.IsEmpty())
            SetNil(element);
        else
            appendCopy(element, value.Root());
    } else if constexpr (std::is_same_v<T, ArrayOfXElement>) {
        // An empty XElement still gets its item, marked nil, so the other items keep their
        // positions when read back.
        const std::string item = std::string(PrefixOf(ArrayOfXElement::DataContractNamespace)) + ':' + ArrayOfXElement::ItemName;
        for (const XElement& each : value.Items)
            Write(element.append_child(item.c_str()), each);
    } else if constexpr (Model::IsList<T>::value) {
        using Item = typename T::value_type;
        std::string item;
        // Records bring their own name and namespace, such as DanteModule in Namespaces::Entities;
        // scalars use the Arrays namespace with the schema name. An empty list adds no items and
        // is not nil.
        if constexpr (Model::Record<Item>)
            item = std::string(PrefixOf(Item::DataContractNamespace)) + ':' + Item::DataContractName;
        else
            item = std::string(PrefixOf(Namespaces::Arrays)) + ':' + ItemName<Item>::value;
        for (const Item& each : value)
            Write(element.append_child(item.c_str()), each);
    } else if constexpr (Model::Record<T>) {
        writeContract(element, value);
    } else {
        // The condition depends on T, so it fails only when a type really reaches this branch.
        static_assert(sizeof(T) == 0, "this type has no SOAP form");
    }
}

template <class T> void SoapValueXml::Read(pugi::xml_node element, T& value)
{
    if constexpr (Model::IsOptional<T>::value || Model::IsNested<T>::value) {
        // Has to come before the other branches: this is where nil becomes an absent value instead
        // of an error.
        if (IsNil(element))
            value.reset();
        else
            Read(element, value.emplace());
    } else if constexpr (std::is_same_v<T, QString>) {
        value = IsNil(element) ? QString() : textOf(element);
    } else if constexpr (IsScalar<T>) {
        // A plain number, boolean, date, enumeration or byte array cannot express absence.
        // Optional ones have already dealt with nil above.
        if (IsNil(element))
            failNil();
        value = scalarValue<T>(textOf(element));
    } else if constexpr (std::is_same_v<T, XElement>) {
        // Nil needs no test of its own, as an element without a child element gives an empty
        // XElement anyway.
        const pugi::xml_node child = FirstElement(element);
        value = child ? copyInScope(child) : XElement();
    } else if constexpr (std::is_same_v<T, ArrayOfXElement>) {
        value.Items.clear();
        qsizetype index = 0;
        for (pugi::xml_node item = FirstElement(element); item; item = NextElement(item), ++index)
            Read(item, value.Items.emplace_back());
    } else if constexpr (Model::IsList<T>::value) {
        value.clear();
        // Without an optional around it a list cannot tell nil from empty; both give no items.
        if (IsNil(element))
            return;
        qsizetype index = 0;
        for (pugi::xml_node item = FirstElement(element); item; item = NextElement(item), ++index) {
            try {
                // The item is appended before it is read, so after a failure the list still ends
                // with the incomplete one.
                Read(item, value.emplace_back());
            } catch (SoapReadError& error) {
                // Counted from 0: an error in the third item carries index 2.
                error.prependIndex(index);
                throw;
            }
        }
    } else if constexpr (Model::Record<T>) {
        if (IsNil(element))
            failNil();
        readContract(element, value);
    } else {
        static_assert(sizeof(T) == 0, "this type has no SOAP form");
    }
}

} // namespace DomainServices
