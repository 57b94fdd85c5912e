/*
 * Gives each struct a Fields template that hands a visitor the name and a reference for every
 * member, so one listing serves reading, writing and comparing alike. Everything combines plain,
 * optional, list, map and nested members, while Holder puts whole records inside a list and a
 * nested member. A member missing from Fields would go unseen by all visitors, and the order of
 * the calls is the order in which the deep comparison lists differences.
 */
#pragma once
// Small records and enumerations that exercise every field kind of the JSON codec.
#include "model/records/DateTime.h"
#include "model/records/DayOfWeek.h"
#include "model/records/Record.h"
#include "model/records/TimeSpan.h"

#include <QObject>
#include <QUuid>

namespace JsonTest {
// Q_ENUM_NS and Q_FLAG_NS below need this macro, since it gives the namespace the meta-object that
// holds the names of the enumerators.
Q_NAMESPACE

enum class Colour : qint32 { Red = 0, Green = 1, DeepBlue = 2 };
Q_ENUM_NS(Colour)

enum class Role : qint32 { None = 0, BGM = 1, SoundMasking = 2, AnalogIn = 4 };
// Registered as a flag because the values are single bits that can be combined: BGM with AnalogIn
// is 1 | 4 = 5, which has no enumerator of its own.
Q_FLAG_NS(Role)

struct Inner {
    std::optional<QString> Name;
    qint32 Count = 0;
    template <class V> void Fields(V& v)
    {
        v("Name", Name);
        v("Count", Count);
    }
};

struct Everything {
    qint32 Number = 0;
    std::optional<qint32> MaybeNumber;
    quint8 Small = 0;
    qint64 Big = 0;
    quint64 Huge = 0;
    bool Flag = false;
    std::optional<bool> MaybeFlag;
    double Real = 0;
    float Single = 0;
    std::optional<double> MaybeReal;
    std::optional<QString> Text;
    Colour Hue = Colour::Red;
    std::optional<Colour> MaybeHue;
    Role Roles = Role::None;
    Model::DayOfWeek Day = Model::DayOfWeek::Sunday;
    QUuid Guid;
    std::optional<QUuid> MaybeGuid;
    Model::DateTime When;
    std::optional<Model::DateTime> MaybeWhen;
    Model::TimeSpan Span;
    // The optional keeps an absent list apart from one that is present and empty.
    std::optional<QList<qint32>> Ids;
    std::optional<QList<QString>> Names;
    std::optional<QList<Inner>> Items;
    Model::Nested<Inner> Child;
    std::optional<QMap<QString, qint32>> ByName;
    std::optional<QMap<qint32, Inner>> ById;
    std::optional<QByteArray> Bytes;

    template <class V> void Fields(V& v)
    {
        v("Number", Number);
        v("MaybeNumber", MaybeNumber);
        v("Small", Small);
        v("Big", Big);
        v("Huge", Huge);
        v("Flag", Flag);
        v("MaybeFlag", MaybeFlag);
        v("Real", Real);
        v("Single", Single);
        v("MaybeReal", MaybeReal);
        v("Text", Text);
        v("Hue", Hue);
        v("MaybeHue", MaybeHue);
        v("Roles", Roles);
        v("Day", Day);
        v("Guid", Guid);
        v("MaybeGuid", MaybeGuid);
        v("When", When);
        v("MaybeWhen", MaybeWhen);
        v("Span", Span);
        v("Ids", Ids);
        v("Names", Names);
        v("Items", Items);
        v("Child", Child);
        v("ByName", ByName);
        v("ById", ById);
        v("Bytes", Bytes);
    }
};

// A record that writes every field, absent ones as null.
struct WritesAll {
    static constexpr bool JsonWritesDefaults = true;
    std::optional<QString> Host;
    qint32 Port = 0;
    bool Enabled = false;
    Colour Hue = Colour::Red;
    template <class V> void Fields(V& v)
    {
        v("Host", Host);
        v("Port", Port);
        v("Enabled", Enabled);
        v("Hue", Hue);
    }
};

struct Holder {
    std::optional<QList<Everything>> Devices;
    Model::Nested<WritesAll> Sip;
    template <class V> void Fields(V& v)
    {
        v("Devices", Devices);
        v("Sip", Sip);
    }
};

} // namespace JsonTest
