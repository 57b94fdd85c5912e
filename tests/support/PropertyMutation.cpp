/*
 * Produces a different value for a property known only as a QVariant. A table maps each meta type
 * ID to a function that unpacks the variant, changes the value and packs it again in the same
 * type. Most entries come from the `changed` template, which picks its rule by type at compile
 * time; flag sets, lists and weekdays have their own. ChangedValue looks in the table first and
 * falls back to nulling object references.
 */
#include "support/PropertyMutation.h"

#include "config/stations/MicM33Colors.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/AudioEnumerations.h"
#include "core/types/DeviceEnumerations.h"
#include "core/types/ScheduleEnumerations.h"
#include "core/types/SystemEnumerations.h"
#include "core/types/TelephoneEnumerations.h"
#include "model/records/TimeSpan.h"
#include "model/records/DayOfWeek.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMetaEnum>

#include <functional>
#include <memory>

namespace TestSupport {

namespace {

using Change = std::function<QVariant(const QVariant&)>;

// The branch is chosen at compile time and there is no final else, so a type newly listed in the
// table needs a branch here unless an existing one covers it. Small unsigned numbers wrap and
// still differ: a quint8 of 255 becomes 256 as an int and 0 after the cast.
template <class T>
T changed(const T& value)
{
    if constexpr (std::is_same_v<T, bool>)
        return !value;
    else if constexpr (std::is_enum_v<T>) {
        // Needs the enumeration registered with Qt's meta-object system; one that is not fails to
        // compile here.
        const QMetaEnum members = QMetaEnum::fromType<T>();
        for (int i = 0; i < members.keyCount(); ++i) {
            // Steps to the next listed key and wraps at the end: with three keys, index 2 leads to
            // (2 + 1) % 3 = 0. Going by key index rather than adding 1 to the value keeps the
            // result a declared member even where the values have gaps.
            if (members.value(i) == static_cast<int>(value))
                return static_cast<T>(members.value((i + 1) % members.keyCount()));
        }
        // Reached when the value matches no listed key; the first key then differs from it by
        // definition.
        return static_cast<T>(members.value(0));
    } else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(value + 1);
    else if constexpr (std::is_same_v<T, QString>)
        return value + QStringLiteral(" changed");
    else if constexpr (std::is_same_v<T, QChar>)
        return QChar(char16_t(value.unicode() + 1));
    else if constexpr (std::is_same_v<T, QDateTime>)
        return value.isValid() ? value.addSecs(3600) : QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1), Qt::UTC);
    else if constexpr (std::is_same_v<T, Model::TimeSpan>)
        return Model::TimeSpan(value.Ticks() + 10'000'000);
    else if constexpr (std::is_same_v<T, QColor>)
        return value == QColor(Qt::red) ? QColor(Qt::blue) : QColor(Qt::red);
    else if constexpr (std::is_same_v<T, ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord>)
        return *ConfigurationObjects::MicTemplates::StationM33::MicM33Colors::GetColor(
            (value.QivColor() + 1) % ConfigurationObjects::MicTemplates::StationM33::MicM33Colors::ListedColors);
    else if constexpr (std::is_same_v<T, QByteArray>)
        return value + QByteArray("changed");
    else if constexpr (std::is_same_v<T, QImage>) {
        // The width alone makes the picture differ: a null image becomes 2 by 2, one 5 wide
        // becomes 6 wide.
        QImage image(value.isNull() ? 2 : value.width() + 1, 2, QImage::Format_ARGB32);
        // QImage leaves new pixels uninitialised, so without the fill the contents would be
        // arbitrary.
        image.fill(Qt::green);
        return image;
    }
}

// Registers two rules per type, because a property of std::optional<T> has a meta type ID of its
// own.
template <class T>
void add(QHash<int, Change>& table)
{
    table.insert(QMetaType::fromType<T>().id(), [](const QVariant& v) { return QVariant::fromValue(changed(v.value<T>())); });
    // The result always holds a value. An empty optional is changed from T{}, so an empty
    // optional<qint32> becomes 1, just as one holding 0 does.
    table.insert(QMetaType::fromType<std::optional<T>>().id(), [](const QVariant& v) {
        const auto value = v.value<std::optional<T>>();
        return QVariant::fromValue(std::optional<T>(changed(value.value_or(T{}))));
    });
}

// Folds over the comma operator, calling `add` once for each type in the list.
template <class... T>
void addAll(QHash<int, Change>& table)
{
    (add<T>(table), ...);
}

// Built on the first call and shared afterwards. Entries inserted directly instead of through
// addAll cover only the plain type, so an optional of one of them has no rule.
const QHash<int, Change>& rules()
{
    static const QHash<int, Change> table = [] {
        QHash<int, Change> t;
        addAll<bool, qint32, qint64, quint8, quint16, quint32, double, float, QString, QChar, QDateTime, QColor, QImage, QByteArray,
               Model::TimeSpan, ConfigurationObjects::MicTemplates::StationM33::MicM33ColorRecord>(t);
        // Enumerations the configuration objects hold; an enumeration missing here makes the generic
        // tests say so.
        addAll<Types::LogicStates, Types::Genders, Types::DeviceTypes, Types::AudioVisual,
               Types::ActionDestinationTypes, Types::ScheduleMode, Types::ActionTypes, Types::TakeTypes,
               Types::AmpTypes, Types::IconVisualTypes, Types::BellStatus, Types::ToneChangeActions,
               Types::FaultDescriptionType, Types::RelayTypes, Types::AudioTransportType>(t);
        // CobraNet bundles.
        addAll<Types::CobranetTransmitterTypes, Types::CobranetReceiverTypes>(t);
        // Audio inputs: a feed-type flag set.
        t.insert(QMetaType::fromType<Types::AudioFeedTypes>().id(),
                 [](const QVariant& v) { return QVariant::fromValue(v.value<Types::AudioFeedTypes>() ^ Types::AudioFeedType::BGM); });
        // SIP configuration and trunk settings.
        addAll<Types::SipConfigurationModes, Types::DtmfTypes, Types::SipTransportTypes, Types::TrunkCodecNegotiationStrategies,
               Types::TrunkAuthenticationSchema, Types::TrunkAuthenticationRegisterTransports,
               Types::TrunkAuthenticationChallengeRealmTypes, Types::TrunkMultipleRegistrationTypes, Types::CallerIdTypes>(t);
        // Device record: the device's own enumerations and its address list.
        addAll<Types::PalloType, Types::WEMBOType, Types::MicLanguages, Types::QUELMChannelNumber,
               Types::ExternalSupervisionMethod, Types::RtpCodec>(t);
        // Equalisers, ambient control, the root's sound card and telephone extensions.
        addAll<Types::EQType, Types::EQClass, Types::NoiseTypes, Types::AmbientMode, Types::SoundcardTypes, quint64>(t);
        // Intercom buttons.
        addAll<Types::IntercomButtonActionType>(t);
        // Appends one more than the last element: 3, 7 becomes 3, 7, 8, and an empty list becomes
        // 1.
        t.insert(QMetaType::fromType<QList<qint32>>().id(), [](const QVariant& v) {
            QList<qint32> changedList = v.value<QList<qint32>>();
            changedList.append(changedList.isEmpty() ? 1 : changedList.last() + 1);
            return QVariant::fromValue(changedList);
        });
        // The longer list differs even if it already held this address.
        t.insert(QMetaType::fromType<QStringList>().id(), [](const QVariant& v) {
            QStringList changedList = v.toStringList();
            changedList.append(QStringLiteral("10.99.0.1"));
            return QVariant::fromValue(changedList);
        });
        // The modulo keeps the day within 0 to 6, so 6 goes back to 0.
        t.insert(QMetaType::fromType<Model::DayOfWeek>().id(), [](const QVariant& v) {
            return QVariant::fromValue(static_cast<Model::DayOfWeek>((static_cast<int>(v.value<Model::DayOfWeek>()) + 1) % 7));
        });
        return t;
    }();
    return table;
}

} // namespace

// Recognises raw pointers to QObject classes by their meta type flag and other pointers by the
// spelling of the type name.
bool IsObjectReference(QMetaType type)
{
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return true;
    // An invalid type has a null name, which becomes an empty array and matches none of the
    // patterns.
    const QByteArray name = type.name();
    return name.startsWith("std::shared_ptr<") || name.startsWith("std::weak_ptr<") || name.endsWith('*');
}

std::optional<QVariant> ChangedValue(const QVariant& current)
{
    const QMetaType type = current.metaType();
    // The table goes first, so a rule added for a reference type would take precedence over
    // nulling it.
    if (const auto rule = rules().constFind(type.id()); rule != rules().constEnd())
        return (*rule)(current);
    if (IsObjectReference(type)) {
        // A null reference of the same type: constructed default.
        const QVariant null(type, nullptr);
        // A reference that is already null has no other value that could be made up here. The
        // caller gets the same std::nullopt as for a type without a rule and can tell the two
        // apart with IsObjectReference.
        if (null == current)
            return std::nullopt;
        return null;
    }
    return std::nullopt;
}

} // namespace TestSupport
