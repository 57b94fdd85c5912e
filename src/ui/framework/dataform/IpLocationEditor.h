#pragma once

#include "core/Forward.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace GUI::DataForm {

/// The built-in editor of a host-and-port value: the host, then ':', the port and a Reset button
/// that returns the port to its default. The port part shows only once there is a host.
class IpLocationEditor : public QWidget {
    Q_OBJECT

public:
    explicit IpLocationEditor(std::shared_ptr<Tools::IpLocation> location, QWidget* parent = nullptr);

    QLineEdit* HostEdit() const { return m_host; }
    QLineEdit* PortEdit() const { return m_port; }
    QPushButton* ResetButton() const { return m_reset; }
    QLabel* Separator() const { return m_separator; }

private:
    std::shared_ptr<Tools::IpLocation> m_location;
    QLineEdit* m_host;
    QLabel* m_separator;
    QLineEdit* m_port;
    QPushButton* m_reset;
};

} // namespace GUI::DataForm
