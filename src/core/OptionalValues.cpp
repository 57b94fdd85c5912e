#include "core/OptionalValues.h"

#include "core/types/Enumerations.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QTime>
#include <QUrl>
#include <QUuid>

namespace GUI {

namespace {

struct Entry {
    QMetaType type;
    QMetaType inner;
    OptionalValues::Unwrap unwrap;
    OptionalValues::Wrap wrap;
};
using Table = QHash<int, Entry>; // by the meta-type id of the std::optional

template <class... T>
void addAll(Table& table)
{
    (table.insert(QMetaType::fromType<std::optional<T>>().id(),
                  Entry{QMetaType::fromType<std::optional<T>>(), QMetaType::fromType<T>(), &OptionalValues::unwrap<T>,
                        &OptionalValues::wrap<T>}),
     ...);
}

Table builtIns()
{
    Table table;
    addAll<qint8, quint8, qint16, quint16, qint32, quint32, qint64, quint64, float, double, bool, QString, QByteArray,
           QChar, QDate, QTime, QDateTime, QUuid, QUrl>(table);
    using namespace ::Types;
    addAll<DeviceTypes, ActionTypes, ActionDestinationTypes, AudioVisual, LogicStates, AnnouncementControllerType,
           AudioTransportType, SoundcardTypes, WEMBOType, PalloType, MicModels, MicLanguages, QUELMChannelNumber,
           RtpCodec, ExternalPointsConfiguration, AmpTypes, RelayTypes, IntercomButtonActionType, IconVisualTypes,
           AudioFeedType, AudioFeedTypes, EQType, EQClass, NoiseTypes, AmbientMode, CobranetReceiverTypes,
           CobranetTransmitterTypes, ScheduleMode, BellStatus, ToneChangeActions, TakeTypes, FaultDescriptionType,
           Genders, CalderixNumberingScheme, SipConfigurationModes, SipTransportTypes, DtmfTypes,
           TrunkCodecNegotiationStrategies, TrunkAuthenticationSchema, TrunkAuthenticationRegisterTransports,
           TrunkAuthenticationChallengeRealmTypes, TrunkMultipleRegistrationTypes, CallerIdTypes, Trunk3pccModes,
           TakeTextColor, TakeTextStyle, TakeTextStyles, ExternalSupervisionMethod>(table);
    return table;
}

Table& table()
{
    static Table entries = builtIns();
    return entries;
}

} // namespace

void OptionalValues::add(QMetaType optionalType, QMetaType innerType, Unwrap unwrap, Wrap wrap)
{
    table().insert(optionalType.id(), Entry{optionalType, innerType, unwrap, wrap});
}

QMetaType OptionalValues::Inner(QMetaType optionalType)
{
    const auto found = table().constFind(optionalType.id());
    return found == table().constEnd() ? QMetaType() : found->inner;
}

QVariant OptionalValues::Wrapped(QMetaType optionalType, const QVariant& value)
{
    const auto found = table().constFind(optionalType.id());
    return found == table().constEnd() ? QVariant() : found->wrap(value);
}

QVariant OptionalValues::Unwrapped(QVariant value)
{
    if (!value.isValid())
        return value;
    const auto found = table().constFind(value.metaType().id());
    if (found == table().constEnd())
        return value;
    return found->unwrap(value.constData());
}

bool OptionalValues::Unwraps(QMetaType type)
{
    return type.isValid() && table().contains(type.id());
}

QList<QMetaType> OptionalValues::Types()
{
    QList<QMetaType> types;
    for (const Entry& entry : table())
        types.append(entry.type);
    return types;
}

} // namespace GUI
