#pragma once
#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QMetaEnum>
#include <QString>
#include <QStringView>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <type_traits>

namespace Types {

// The members of one enumeration, by name and value, as the documents and the JSON form store
// them: a member by its name, a flag combination as names in ascending value joined by ", ",
// and a value that no member (or combination) covers as its number.
class EnumTable {
public:
    struct Member {
        int value;
        QByteArray name;
    };

    EnumTable(QList<Member> members, bool isFlag, QString description);
    // From the meta-object of a Q_ENUM_NS / Q_FLAG_NS enumeration.
    explicit EnumTable(const QMetaEnum& meta);

    bool isFlag() const { return m_isFlag; }
    // In declaration order.
    const QList<Member>& members() const { return m_members; }
    // What a member is, for error texts: "device type" for DeviceTypes.
    const QString& description() const { return m_description; }
    // "'Foo' is not a device type".
    QString notAMember(QStringView text) const;

    // The name of the one member whose value this is (the first declared of equal values); absent
    // for a flag combination and for a value no member has.
    std::optional<QByteArray> memberName(int value) const;
    // The member's name, or the flag combination's names; absent when only a number can say it.
    std::optional<QByteArray> name(int value) const;
    // The name, or the number in decimal.
    QString toString(int value) const;
    // A member name, a flag combination joined by "," with any spacing, and with `acceptNumbers`
    // also a decimal number in 32 bits; surrounding white space is ignored. Names match exactly
    // first, then, unless `nameCase` is Qt::CaseSensitive, in any case. Absent when the text says
    // no member.
    std::optional<int> parse(QStringView text, bool acceptNumbers = true,
                             Qt::CaseSensitivity nameCase = Qt::CaseInsensitive) const;

    // The same for UTF-8 text, without building a QString when the text is one member's name.
    std::optional<int> parseUtf8(const char* text, qsizetype length, bool acceptNumbers = true) const;

private:
    std::optional<int> parseOne(QStringView piece, bool acceptNumbers, Qt::CaseSensitivity nameCase) const;

    QList<Member> m_members;        // declaration order: the first of equal values names them
    QList<qsizetype> m_byValueDown; // indexes of the nonzero members, largest value first
    bool m_isFlag = false;
    QString m_description;
};

// The meta enum of E; for a flag set, the one registered under its QFlags type.
template <class E> QMetaEnum metaEnumOf()
{
    if constexpr (QtPrivate::IsQEnumHelper<E>::Value)
        return QMetaEnum::fromType<E>();
    else
        return QMetaEnum::fromType<QFlags<E>>();
}

// Where an enumeration's table comes from. Specialise for an enumeration without meta-object.
template <class E> struct EnumTableOf {
    static const EnumTable& table()
    {
        static const EnumTable instance{metaEnumOf<E>()};
        return instance;
    }
};

template <class E> const EnumTable& enumTable() { return EnumTableOf<E>::table(); }

// Typed front ends of the table.
template <class E> QString enumToString(E value) { return enumTable<E>().toString(int(value)); }
template <class E> std::optional<E> enumParse(QStringView text, bool acceptNumbers = true)
{
    const auto value = enumTable<E>().parse(text, acceptNumbers);
    return value ? std::optional<E>(E(*value)) : std::nullopt;
}

// The same for the UTF-8 text of a document.
template <class E> std::optional<E> enumParseUtf8(const char* text, bool acceptNumbers = true)
{
    const auto value = enumTable<E>().parseUtf8(text, qsizetype(std::strlen(text)), acceptNumbers);
    return value ? std::optional<E>(E(*value)) : std::nullopt;
}

} // namespace Types
