/*
 * Declares view models whose state lies in public fields, so a test can put an object into a
 * wanted state by plain assignment. Most fields are also Qt properties, which lets annotations and
 * rules reach them by name. A controller owns its bus entries and each entry points back weakly,
 * while a trunk owns one location. The defaults mostly satisfy the rules registered for these
 * classes, so a test can break one rule at a time.
 */
#pragma once
// Small configuration classes annotated the way the console's own classes are: a controller with
// addresses, a DHCP range shown only while enabled, a transport chosen from a list, a password,
// grouped trunk settings and a list of bus entries; a host-and-port location; a trunk holding one.

#include "core/IMorv.h"
#include "core/QivViewModelBase.h"
#include "core/types/ActionEnumerations.h"
#include "core/types/ResourceType.h"
#include "core/types/SystemEnumerations.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace TestFixtures {

/// The catalogue these fixtures name their keys in.
extern const Types::ResourceType testStrings;

// The two classes refer to each other, so one has to be declared ahead. The list below needs only
// the name; code that creates entries needs the full class.
class BusEntry;

// The properties are bound to the fields with MEMBER and have no notify signal. Assigning a field
// therefore bypasses the base's tracking: it neither marks the object dirty nor raises a change.
class Controller : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(int SystemNumber MEMBER SystemNumber)
    Q_PROPERTY(bool IgnoreUniquenessCheck MEMBER IgnoreUniquenessCheck)
    Q_PROPERTY(QString IP MEMBER IP)
    Q_PROPERTY(QStringList AllIpAddresses MEMBER AllIpAddresses)
    Q_PROPERTY(bool EnableDhcpServer MEMBER EnableDhcpServer)
    Q_PROPERTY(QString DhcpLowRange MEMBER DhcpLowRange)
    Q_PROPERTY(QString Gateway MEMBER Gateway)
    Q_PROPERTY(Types::AudioTransportType AudioTransport MEMBER AudioTransport)
    Q_PROPERTY(QList<Types::AudioTransportType> AvailableAudioTransportTypes MEMBER AvailableAudioTransportTypes)
    Q_PROPERTY(QString LCDPassword MEMBER LCDPassword)
    Q_PROPERTY(bool HasBusRouter MEMBER HasBusRouter)
    Q_PROPERTY(QList<std::shared_ptr<TestFixtures::BusEntry>> BusEntries MEMBER BusEntries)
    Q_PROPERTY(int LocalBusPriority MEMBER LocalBusPriority)
    Q_PROPERTY(QString ProxyHost MEMBER ProxyHost)
    Q_PROPERTY(QString AuthUser MEMBER AuthUser)
    Q_PROPERTY(QString Registrar MEMBER Registrar)
    Q_PROPERTY(QString Realm MEMBER Realm)
    Q_PROPERTY(QString Untranslated MEMBER Untranslated)
    Q_PROPERTY(ConfigurationObjects::IMorv* ParentSystem MEMBER ParentSystem)
    Q_PROPERTY(QString DisplayString READ DisplayString)

public:
    // Objects made here are owned by a shared pointer, as AddBusEntry requires.
    static std::shared_ptr<Controller> Create(QString description = QStringLiteral("Controller"));

    QString Description;
    // Lies within the allowed 1 to 32; two controllers left at this default share a number.
    int SystemNumber = 1;
    bool IgnoreUniquenessCheck = false;
    QString IP = QStringLiteral("10.0.0.1");
    QStringList AllIpAddresses;
    // DhcpLowRange names this property as its visibility switch, so it starts out hidden.
    bool EnableDhcpServer = false;
    QString DhcpLowRange;
    QString Gateway;
    Types::AudioTransportType AudioTransport = Types::AudioTransportType::RTP;
    // Holds the default transport RTP, so the initial choice is among those offered.
    QList<Types::AudioTransportType> AvailableAudioTransportTypes{Types::AudioTransportType::RTP,
                                                                  Types::AudioTransportType::Dante};
    QString LCDPassword;
    bool HasBusRouter = false;
    // These are the owning references; the way back from an entry to its controller is weak.
    QList<std::shared_ptr<BusEntry>> BusEntries;
    int LocalBusPriority = 1;
    QString ProxyHost;
    QString AuthUser;
    QString Registrar;
    QString Realm;
    QString Untranslated;
    // A plain pointer without ownership: whoever sets it must keep the parent alive for as long as
    // the controller may use it. It stays null until a test assigns one.
    ConfigurationObjects::IMorv* ParentSystem = nullptr;

    std::shared_ptr<BusEntry> AddBusEntry(int busNumber);
    /// A member that rules may name although it is no property.
    QString BridgeDevice() const { return {}; }

    // Lists the bus entries only; the parent is referred to, not owned, and so is left out.
    GUI::ViewModelList OwnedObjects() override;
    QString DisplayString() override { return Description; }
    using GUI::QivViewModelBase::PropertyDisplayName;
};

class BusEntry : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(int BusNumber MEMBER BusNumber)
    Q_PROPERTY(std::weak_ptr<TestFixtures::Controller> Owner READ owner)

public:
    // Matches the lower end of the allowed range of 1 to 32.
    int BusNumber = 1;
    // Weak on purpose of the cycle: a strong pointer here and the controller's list would keep
    // each other alive. It is empty for an entry made without AddBusEntry and expires with the
    // controller.
    std::weak_ptr<Controller> Owner;
    // Serves as the read function of the property Owner, which has no write function, so the owner
    // can be set through the field but not by property name.
    std::weak_ptr<Controller> owner() const { return Owner; }

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QStringLiteral("Bus ") + QString::number(BusNumber); }
};

/// A host and port, the way a SIP location is edited.
class Location : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(QString HostName MEMBER HostName)
    Q_PROPERTY(int Port MEMBER Port)

public:
    QString HostName = QStringLiteral("pbx.example");
    // Within the range of 1 to 65535 that the port's rule allows.
    int Port = 5060;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return HostName; }
};

class Trunk : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<TestFixtures::Location> OutboundProxy MEMBER OutboundProxy)
    Q_PROPERTY(QStringList Messages MEMBER Messages)
    Q_PROPERTY(QString UserDomain MEMBER UserDomain)

public:
    // Each trunk makes a location of its own, so changing one trunk's proxy does not affect
    // another's.
    std::shared_ptr<Location> OutboundProxy = std::make_shared<Location>();
    // One message is enough to satisfy the rule that the list must not be empty; clearing it
    // breaks that rule.
    QStringList Messages{QStringLiteral("Welcome")};
    QString UserDomain;

    // The location is the trunk's one owned object, so the list has exactly one element.
    GUI::ViewModelList OwnedObjects() override { return {OutboundProxy}; }
    QString DisplayString() override { return QStringLiteral("Trunk"); }
};

/// One property per kind of editor, and lookups that cannot be built.
class EditorSample : public GUI::QivViewModelBase {
    Q_OBJECT
    Q_PROPERTY(double Level MEMBER Level)
    Q_PROPERTY(std::optional<int> Limit MEMBER Limit)
    Q_PROPERTY(qint64 Big MEMBER Big)
    Q_PROPERTY(Types::AudioVisual Kind MEMBER Kind)
    Q_PROPERTY(QString Summary READ Summary)
    Q_PROPERTY(QStringList Choices MEMBER Choices)
    Q_PROPERTY(QString Chosen MEMBER Chosen)
    Q_PROPERTY(QString RequiredChoice MEMBER RequiredChoice)
    Q_PROPERTY(QString Broken MEMBER Broken)
    Q_PROPERTY(QString NotAList MEMBER NotAList)
    Q_PROPERTY(QString ValueBound MEMBER ValueBound)
    Q_PROPERTY(QString Tail MEMBER Tail)

public:
    double Level = 0;
    // Starts without a value, which is distinct from a limit of 0.
    std::optional<int> Limit;
    qint64 Big = 0;
    Types::AudioVisual Kind = Types::AudioVisual::Audio;
    // The property has a read function only, so it cannot be written by name.
    QString Summary() const { return QStringLiteral("summary"); }
    // The source for Chosen, RequiredChoice and ValueBound. Those start empty, which is neither of
    // the two choices, so nothing is selected at first and RequiredChoice lacks its required
    // value.
    QStringList Choices{QStringLiteral("a"), QStringLiteral("b")};
    QString Chosen;
    QString RequiredChoice;
    // Its lookup names a source that this class does not have.
    QString Broken;
    // Its lookup names Tail, which exists but is a string and not a list.
    QString NotAList;
    QString ValueBound;
    QString Tail;

    GUI::ViewModelList OwnedObjects() override { return {}; }
    QString DisplayString() override { return QStringLiteral("Editors"); }
};

} // namespace TestFixtures
