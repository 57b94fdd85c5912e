#pragma once
// The question for a controller's address when a system goes online: one text box, and a primary
// button enabled only while the text is an address the controller can be reached at
// (GoOnlineSequence::IsControllerAddress). Lives on the UI thread.

#include "platform/ContentDialog.h"

class QLineEdit;

namespace Shell {

class ControllerAddressDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    explicit ControllerAddressDialog(const QString& initial, QWidget* parent = nullptr);

    QString Address() const;
    QLineEdit* AddressTextBox() const { return m_address; }

private:
    void enablePrimary();

    QLineEdit* m_address;
};

} // namespace Shell
