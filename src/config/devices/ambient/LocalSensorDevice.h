#pragma once
// The entry that stands for a card frame itself among the devices a channel sensor may take its
// sensor from: ID 0, described by the catalogue's "None".

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"

#include <QString>

#include <memory>
#include <optional>

namespace ConfigurationObjects::Devices::Ambient {

class LocalSensorDevice : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_COMPUTED_AS(OWN, qint32, ID, 0)
    QIV_COMPUTED_AS(OWN, std::optional<QString>, Description, m_description)

public:
    LocalSensorDevice();
    ~LocalSensorDevice() override;

    /// The one entry, made on first use.
    static const std::shared_ptr<LocalSensorDevice>& Instance();

    QString DisplayString() override { return m_description.value_or(QString()); }
    GUI::ViewModelList OwnedObjects() override { return {}; }

private:
    std::optional<QString> m_description;
};

} // namespace ConfigurationObjects::Devices::Ambient
