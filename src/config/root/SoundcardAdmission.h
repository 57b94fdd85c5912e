#pragma once
// Which device types the system's sound card can serve. A CobraNet card serves the CobraNet types,
// a Dante card the Dante types, both the IP-only ones; without a card every type is served.
//
// A device whose type the card does not serve is still loaded: dropping it would leave its actions
// behind as orphans and the next save would delete it on the controller. It carries the text as
// its admission failure, so its validation stops the next save instead. Reading the record says
// nothing (every known system is read at every start): the operator is told, naming the system,
// once the system is opened (ReportOf).

#include "core/types/DeviceEnumerations.h"
#include "core/types/SystemEnumerations.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Model {
struct Morv;
}

namespace ConfigurationObjects {

class IMorv;
class Morv;

class SoundcardAdmission {
public:
    SoundcardAdmission() = delete;

    /// A device without a type is tested as Unknown.
    static bool Admits(Types::SoundcardTypes card, std::optional<Types::DeviceTypes> type);
    /// "Device <name> is not a valid device type."
    static QString RefusalText(const QString& deviceDisplayString);
    /// The admission failures of `root`'s devices, each as "<system>: " + its text, in list order.
    static QStringList ReportOf(IMorv& root, const QString& systemName);

    /// Whether `card` would drop network-audio (Dante) modules that devices of `record` hold: it
    /// is no Dante card and a device of a Dante type that keeps its modules by the card holds some.
    /// A load then holds the modules as read (Morv::HoldNetworkAudioUnits) and says so.
    static bool DropsModulesOf(Types::SoundcardTypes card, const Model::Morv& record);
    /// The devices of `root` whose modules a hold keeps, by their display names, in list order.
    static QStringList DevicesWithHeldModules(Morv& root);
    /// What the user is told when such a site is opened: the system, the card, the devices (the
    /// first ten and how many more), and that the modules stay until the sound card is changed.
    static QString HeldModulesText(const QString& systemName, Types::SoundcardTypes card, const QStringList& devices);
};

} // namespace ConfigurationObjects
