#pragma once
// One logic input of a logic device: its number, a description, whether it is supervised (only on
// the inputs that can be) and how long it latches. The actions it fires are the owner's slot
// actions with its logic ID, one for ON and one for OFF.

#include "config/Forward.h"
#include "config/devices/interfaces/ILogicInput.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/ActionEnumerations.h"
#include "model/records/LogicInput.h"

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

namespace Interfaces {
class ILogicInputOwner;
}

class LogicInput : public GUI::QivViewModelBase,
                   public Interfaces::ILogicInput,
                   public ConfigurationObjects::Interfaces::IModelParser<Model::Devices::LogicInput> {
    Q_OBJECT
    QIV_PROPERTY(qint32, ID, DisplayStringProperty)
    QIV_PROPERTY(std::optional<QString>, Description, DisplayStringProperty)
    /// None when the input cannot be supervised; otherwise false until set (stored on first read).
    QIV_SHOWN(NONCONST, TRACKED, std::optional<bool>, IsSupervised)
    QIV_WRITABLE(std::optional<double>, LatchSeconds)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// `owner` is non-owning: the device holds its inputs.
    LogicInput(Interfaces::ILogicInputOwner* owner, bool canBeSupervised);
    ~LogicInput() override;

    Interfaces::ILogicInputOwner* Owner() const { return m_owner; }
    /// Never negative; unset reads 0 (stored on first read).
    std::optional<double> LatchSeconds();
    void SetLatchSeconds(const std::optional<double>& value);

    /// What the input's number is shifted by to give the logic ID of its actions.
    qint32 InputOffset() const;
    /// The owner's action that fires when the input turns on; none when it has none.
    std::shared_ptr<MorvAction> OnAction();
    /// The owner's action that fires when the input turns off; none when it has none.
    std::shared_ptr<MorvAction> OffAction();

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::Devices::LogicInput& record) override;
    void ApplyToModel(Model::Devices::LogicInput& record) override;

private:
    std::shared_ptr<MorvAction> actionFor(Types::LogicStates state);

    Interfaces::ILogicInputOwner* m_owner;
    bool m_canBeSupervised;
    std::optional<double> m_latchSeconds;
};

} // namespace ConfigurationObjects::Devices
