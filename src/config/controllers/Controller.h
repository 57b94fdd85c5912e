#pragma once
// What every controller of a configuration shares, the local one and those of other systems:
// identity, name, primary address, and the fields of the one controller record they all use.
// `FromModel` turns a record into the controller of its kind; the root keeps them in its
// `Controllers` list.

#include "config/Forward.h"
#include "config/controllers/IController.h"
#include "config/interfaces/IIPv4Device.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/RecordBinding.h"
#include "model/records/MorvController.h"

#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

namespace ConfigurationObjects::Controllers {

class Controller : public GUI::QivViewModelBase,
                   public virtual IController,
                   public virtual Interfaces::IIPv4Device,
                   public Interfaces::IModelParser<Model::MorvController> {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    /// The first read of an unset ID stores -1 while it asks the root for the next system ID.
    QIV_SHOWN(GET_OVERRIDE, TRACKED, qint32, ID, DisplayStringProperty)
    QIV_COMPUTED_AS(OVERRIDE, Types::AnnouncementControllerType, Type, ControllerType())
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Description, DisplayStringProperty)
    QIV_WRITABLE(std::optional<QString>, IP)
    QIV_COMPUTED_AS(OVERRIDE, bool, IsMe, false)
    Q_PROPERTY(QStringList AllIpAddresses READ AllIpAddresses)
    /// The description; the ID while the description is none or empty.
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    using Record = Model::MorvController;
    using Row = GUI::BindingRow<Record>;

    /// The number of RTP transmitters a new controller that sends RTP starts with.
    static constexpr qint32 DefaultRtpTransmitters = 8;
    /// The address of a controller whose address was never set.
    static const QString EmptyIP;

    /// The controller of the record's kind, filled from the record; the record marked `IsMe` gives
    /// the local controller whatever its type. None for a kind the console does not handle (the
    /// older `Drisk` kind is reported to the operator). The caller adds it to the root.
    static std::shared_ptr<Controller> FromModel(const Record& m, IMorv* system);

    virtual Types::AnnouncementControllerType ControllerType() const = 0;
    /// Stores and answers "0.0.0.0" on the first read while unset (no change notice).
    std::optional<QString> IP() override;
    void SetIP(const std::optional<QString>& value) override { SetIpAddress(value); }
    std::optional<Tools::IPv4Address> TypedIP() override;
    /// Stores a text other than the stored one (none differs from empty) and tracks the change.
    virtual void SetIpAddress(const std::optional<QString>& text);

    /// The root lets controllers share system numbers.
    bool IgnoreUniquenessCheck();
    /// Every device of the root (the choices of bridge devices).
    QList<std::shared_ptr<Devices::Interfaces::IDevice>> SystemDeviceList();

protected:
    /// `system` is a non-owning back-link: the root owns its controllers.
    explicit Controller(IMorv* system);

    /// `IP`, then `second` when set (and, unless `keepEmpty`, not empty).
    QStringList AddressesWith(const std::optional<QString>& second, bool keepEmpty);
    /// `TypedIP` when it parses, then `second` when present.
    QList<Tools::IPv4Address> TypedAddressesWith(const std::optional<Tools::IPv4Address>& second);
    /// None for none, an empty text or no IPv4 address.
    static std::optional<Tools::IPv4Address> TypedAddressOf(const std::optional<QString>& text);

    /// The rows every kind's binding starts with (its type checked against `kind`, then
    /// `Description`, `ID` and `IP`), followed by the kind's own.
    static std::vector<Row> BindingRows(Types::AnnouncementControllerType kind, std::initializer_list<Row> own);

private:
    void parseType(const Record& m);
    void applyType(Record& m);

    IMorv* m_parentSystem;
    std::optional<QString> m_ip;

public:
    QIV_PROPERTY_NAME(AllIpAddresses)
};

} // namespace ConfigurationObjects::Controllers
