#pragma once
// The question which kind of member a group device gets: a drop-down of the offered device types
// and "OK" (the default button, enabled while a type is chosen) and "Cancel". UI thread only.

#include "core/types/DeviceEnumerations.h"
#include "platform/ContentDialog.h"

#include <QList>

#include <optional>

class QComboBox;

namespace Controls::Devices {

class DeviceTypeChoiceDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    DeviceTypeChoiceDialog(const QString& title, const QList<Types::DeviceTypes>& types, QWidget* parent = nullptr);

    /// The chosen type; none while nothing is chosen.
    std::optional<Types::DeviceTypes> SelectedType() const;
    QComboBox* TypePicker() const { return m_picker; }

private:
    QList<Types::DeviceTypes> m_types;
    QComboBox* m_picker;
};

} // namespace Controls::Devices
