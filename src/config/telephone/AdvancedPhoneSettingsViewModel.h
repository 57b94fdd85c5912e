#pragma once
// Three audio and menu settings of the local telephone interface as one form: how often the menu
// repeats, the noise floor of intercom and monitor audio, and the echo-cancellation time. Nothing
// is stored here: every property reads and writes the telephone interface device, looked up again
// on every access. Without a telephone interface the properties read 5, 5000 and 500 and a write
// changes nothing; with one whose value is unset, the device answers its own default.
//
// The root keeps one for its lifetime; the back-link to it is non-owning.

#include "core/IMorv.h"
#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

namespace ConfigurationObjects::Telephone {

class AdvancedPhoneSettingsViewModel : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_COMPUTED_AS(OVERRIDE, QString, DisplayString, QStringLiteral("Advanced Phone Settings"))
    QIV_COMPUTED_AS(OWN, ConfigurationObjects::IMorv*, ParentSystem, m_parentSystem)
    QIV_WRITABLE(qint32, MenuRepeatCount)
    QIV_WRITABLE(qint32, NoiseFloorLevel)
    QIV_WRITABLE(qint32, EchoCancellationTimeMilliseconds)

public:
    /// What the settings read without a telephone interface.
    static constexpr qint32 FallbackMenuRepeatCount = 5;
    static constexpr qint32 FallbackNoiseFloorLevel = 5000;
    static constexpr qint32 FallbackEchoCancellationTimeMilliseconds = 500;

    explicit AdvancedPhoneSettingsViewModel(IMorv* system);

    qint32 MenuRepeatCount();
    void SetMenuRepeatCount(qint32 value);
    qint32 NoiseFloorLevel();
    void SetNoiseFloorLevel(qint32 value);
    qint32 EchoCancellationTimeMilliseconds();
    void SetEchoCancellationTimeMilliseconds(qint32 value);

    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    IMorv* m_parentSystem;
};

} // namespace ConfigurationObjects::Telephone
