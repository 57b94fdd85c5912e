/*
 * Keeps a receiver's name and number as tracked properties and ties them to the record through
 * ParseModel and ApplyToModel.
 */
#pragma once
// One receive channel of a Dante module: a number and a Dante name.

#include "config/devices/endpoints/IDanteChannel.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "model/records/DanteReceiver.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

// A change of name also announces the display text, which is computed from it and not stored.
class DanteReceiver : public GUI::QivViewModelBase,
                      public Interfaces::IDanteReceiver,
                      public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::DanteReceiver> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, std::optional<QString>, Name, DisplayStringProperty)
    QIV_STORED(OVERRIDE, TRACKED, qint32, Number)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the module holds its channels.
    explicit DanteReceiver(Interfaces::IDanteReceiverOwner* owner = nullptr) : m_owner(owner) {}

    Interfaces::IDanteReceiverOwner* Owner() override { return m_owner; }
    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Devices::DanteReceiver& record) override;
    void ApplyToModel(Model::Devices::DanteReceiver& record) override;
    // The copy has the same owner, name and number, but is not added to the module's list; that is
    // left to the caller.
    std::shared_ptr<DanteReceiver> Clone();

private:
    // May be null. Otherwise the module must outlive the receiver, since the display text is read
    // through this pointer.
    Interfaces::IDanteReceiverOwner* m_owner;
};

} // namespace ConfigurationObjects::Devices
