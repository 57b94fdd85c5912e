#pragma once
// What one intercom button of an endpoint group does: an intercom request (normal or emergency),
// dialling numbers through the telephone interface, starting an event, or switching a global
// action. Each button record repeats the device's intercom class and acknowledgement tone.

#include "config/devices/endpoints/IIntercomButtonAction.h"
#include "core/Forward.h"
#include "core/IModelParser.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/types/TelephoneEnumerations.h"
#include "model/records/IntercomButtonAction.h"

#include <functional>
#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices {

class IntercomButtonAction : public GUI::QivViewModelBase,
                             public Interfaces::IIntercomButtonAction,
                             public ConfigurationObjects::Interfaces::IModelParser<Model::IntercomButtonAction> {
    Q_OBJECT
    QIV_STORED(OVERRIDE, TRACKED, qint32, ButtonNumber)
    QIV_STORED(OVERRIDE, TRACKED, Types::IntercomButtonActionType, ActionType, GlobalActionIDProperty, GlobalActionProperty, ActiveStateProperty)
    QIV_WRITABLE(std::optional<QString>, NumbersToDial)
    /// A changed event is a change of the button: it must reach the next save.
    QIV_STORED(OVERRIDE, TRACKED, std::optional<qint32>, EventIDToStart, EventToStartProperty)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>, EventToStart)
    /// The global action and its state count only while the button switches a global action; they
    /// are kept while it does something else.
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<qint32>, GlobalActionID, GlobalActionProperty)
    QIV_WRITABLE(std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>, GlobalAction)
    QIV_SHOWN(OVERRIDE, TRACKED, std::optional<Types::LogicStates>, ActiveState)
    QIV_COMPUTED(OVERRIDE, QString, DisplayString)

public:
    /// The characters a number to dial may hold: digits, the dial keys, "," (call one after the
    /// other until one answers) and "|" (call at the same time).
    static constexpr const char* DialCharacters = "1234567890*#,|";

    /// `device` is non-owning: the device holds its buttons.
    explicit IntercomButtonAction(Interfaces::IDevice* device);
    IntercomButtonAction(Interfaces::IDevice* device, qint32 buttonNumber);
    ~IntercomButtonAction() override;

    Interfaces::IDevice* ParentDevice() override { return m_parentDevice; }
    void SetParent(Interfaces::IDevice* device) override { m_parentDevice = device; }

    std::optional<QString> NumbersToDial() override { return m_numbersToDial; }
    /// Keeps only the dial characters, in order.
    void SetNumbersToDial(const std::optional<QString>& value) override;
    /// None for event 0 or an event the root does not hold.
    std::shared_ptr<ConfigurationObjects::Interfaces::IEvent> EventToStart() override;
    /// None stores 0.
    void SetEventToStart(const std::shared_ptr<ConfigurationObjects::Interfaces::IEvent>& value) override;
    std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction> GlobalAction() override;
    void SetGlobalAction(const std::shared_ptr<ConfigurationObjects::Interfaces::IGlobalAction>& value) override;

    GUI::ViewModelList OwnedObjects() override { return {}; }

    void ParseModel(const Model::IntercomButtonAction& record) override;
    void ApplyToModel(Model::IntercomButtonAction& record) override;
    std::shared_ptr<Interfaces::IIntercomButtonAction> Clone(Interfaces::IDevice* device) override;

    /// The device's check of its buttons that dial out: the first failure's text, none when all
    /// pass. `sipMode` is the system's SIP mode; `isDirectOrPrompting` tells whether a number is one
    /// of the system's direct or prompting extensions.
    static std::optional<QString> ValidateDialNumbers(Interfaces::IIntercomButtonAction& button, Types::SipConfigurationModes sipMode,
                                                      const std::function<bool(const QString&)>& isDirectOrPrompting);

private:
    static const GUI::RecordBinding<IntercomButtonAction, Model::IntercomButtonAction> recordBinding;
    bool switchesGlobalAction() const { return m_ActionType == Types::IntercomButtonActionType::ActivateDeactivateGlobalAction; }
    template <class T>
    std::optional<T> shown(const std::optional<T>& stored) const
    {
        return ReadingStoredValues() || switchesGlobalAction() ? stored : std::nullopt;
    }
    void applyDeviceSettings(Model::IntercomButtonAction& record);
    IMorv* root() const;

    Interfaces::IDevice* m_parentDevice;
    std::optional<QString> m_numbersToDial;
};

} // namespace ConfigurationObjects::Devices
