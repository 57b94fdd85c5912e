#pragma once
// The data-contract XML form of a record, as the controller's own serializer writes it:
//   <Trunk xmlns="Qiv.Calderix.Model" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
//     <AcceptBlindRegistration>false</AcceptBlindRegistration> ... <Realm i:nil="true"/> ...
//   </Trunk>
// One element per field, in ordinal order of the field names, every field written; absent values
// are nil. The record names its contract with `DataContractName` and `DataContractNamespace`.
//   DataContractXml::Append(parent, trunk);
//   Model::Trunk trunk = DataContractXml::Read<Model::Trunk>(element); // throws XmlReadError
// Reading follows the contract's rules: the root must have the contract's name and namespace;
// members are taken in the written order, so one that comes after a later member is skipped and,
// like a missing one, reads as its type's default; unknown elements are skipped. A value that
// does not convert, or nil for a field that cannot be absent, fails the read.
#include "core/types/EnumNames.h"
#include "model/records/Record.h"
#include "model/xml/common/XmlReadError.h"

#include <QList>
#include <QString>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <string_view>
#include <type_traits>

namespace Model::Serialization {

class DataContractXml {
public:
    static constexpr const char* InstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

    template <Record R> static pugi::xml_node Append(pugi::xml_node parent, const R& record);
    template <Record R> static R Read(pugi::xml_node element);

    // The namespace an element's name is in, from the xmlns declarations on it and above it.
    static QString NamespaceOf(pugi::xml_node element);
    // The element's name without its prefix.
    static std::string_view LocalName(pugi::xml_node element);
    // Whether the element carries nil="true" in the schema-instance namespace.
    static bool IsNil(pugi::xml_node element);

private:
    struct Member {
        std::string_view name;
        qsizetype field; // index in declaration order
    };
    struct NameCollector {
        QList<Member> members;
        template <class T> void operator()(std::string_view name, T&) { members.append({name, members.size()}); }
    };
    // The fields in written order, once per record type.
    template <Record R> static const QList<Member>& membersInOrder()
    {
        static const QList<Member> members = [] {
            NameCollector collector;
            R probe{};
            probe.Fields(collector);
            std::ranges::sort(collector.members, {}, &Member::name);
            return collector.members;
        }();
        return members;
    }

    struct Written {
        QString text;
        bool nil = false;
    };
    struct ValueWriter {
        QVarLengthArray<Written, 96> values;
        template <class T> void operator()(std::string_view, const T& field) { values.append(write(field)); }
    };
    template <class T> static Written write(const T& value)
    {
        if constexpr (IsOptional<T>::value) {
            return value ? write(*value) : Written{QString(), true};
        } else if constexpr (std::is_same_v<T, QString>) {
            return {value};
        } else if constexpr (std::is_same_v<T, bool>) {
            return {value ? QStringLiteral("true") : QStringLiteral("false")};
        } else if constexpr (std::is_integral_v<T>) {
            return {QString::number(value)};
        } else if constexpr (std::is_enum_v<T>) {
            return {Types::EnumNames::toName(value)};
        } else {
            static_assert(sizeof(T) == 0, "this field type has no data-contract form here");
        }
    }

    struct ValueReader {
        const QVarLengthArray<pugi::xml_node, 96>& elements; // by declaration index, null when not read
        const char* contract;
        qsizetype index = 0;
        template <class T> void operator()(std::string_view name, T& field)
        {
            const pugi::xml_node element = elements[index++];
            field = T{};
            if (element)
                read(element, name, field);
        }
        template <class T> void read(pugi::xml_node element, std::string_view name, T& field) const
        {
            if constexpr (IsOptional<T>::value) {
                if (IsNil(element))
                    return;
                read(element, name, field.emplace());
            } else {
                if (IsNil(element))
                    fail(name, QStringLiteral("nil is no value for this member"));
                const QString text = textOf(element);
                if constexpr (std::is_same_v<T, QString>) {
                    field = text;
                } else if constexpr (std::is_same_v<T, bool>) {
                    const auto value = parseBool(text);
                    if (!value)
                        fail(name, QStringLiteral("'%1' is not a boolean").arg(text));
                    field = *value;
                } else if constexpr (std::is_same_v<T, qint32>) {
                    const auto value = parseInt(text);
                    if (!value)
                        fail(name, QStringLiteral("'%1' is not an integer").arg(text));
                    field = *value;
                } else if constexpr (std::is_enum_v<T>) {
                    const auto value = Types::EnumNames::parse<T>(text, false);
                    if (!value)
                        fail(name, QStringLiteral("'%1' is not a member of the enumeration").arg(text));
                    field = *value;
                } else {
                    static_assert(sizeof(T) == 0, "this field type has no data-contract form here");
                }
            }
        }
        [[noreturn]] void fail(std::string_view name, const QString& why) const
        {
            throw XmlReadError(QStringLiteral("element `%1` of `%2`: %3")
                                   .arg(QString::fromLatin1(name.data(), qsizetype(name.size())),
                                        QString::fromLatin1(contract), why));
        }
    };

    static pugi::xml_node appendRoot(pugi::xml_node parent, const char* name, const char* contractNamespace);
    static void checkRoot(pugi::xml_node element, const char* name, const char* contractNamespace);
    static void appendValue(pugi::xml_node root, std::string_view name, const Written& value);
    static QString textOf(pugi::xml_node element);
    static std::optional<bool> parseBool(const QString& text);
    static std::optional<qint32> parseInt(const QString& text);
};

template <Record R> pugi::xml_node DataContractXml::Append(pugi::xml_node parent, const R& record)
{
    ValueWriter writer;
    visitFields(record, writer);
    pugi::xml_node root = appendRoot(parent, R::DataContractName, R::DataContractNamespace);
    for (const Member& member : membersInOrder<R>())
        appendValue(root, member.name, writer.values[member.field]);
    return root;
}

template <Record R> R DataContractXml::Read(pugi::xml_node element)
{
    checkRoot(element, R::DataContractName, R::DataContractNamespace);
    const QList<Member>& members = membersInOrder<R>();
    QVarLengthArray<pugi::xml_node, 96> byField(members.size());
    const QString contractNamespace = QString::fromLatin1(R::DataContractNamespace);
    qsizetype next = 0; // members before this one can no longer be read
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || NamespaceOf(child) != contractNamespace)
            continue;
        const std::string_view name = LocalName(child);
        for (qsizetype i = next; i < members.size(); ++i)
            if (members[i].name == name) {
                byField[members[i].field] = child;
                next = i + 1;
                break;
            }
    }
    R record{};
    ValueReader reader{byField, R::DataContractName};
    record.Fields(reader);
    return record;
}

} // namespace Model::Serialization
