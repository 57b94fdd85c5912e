#pragma once
// The dialog that asks for one caller ID of a paging-station login: "Enter a Caller ID" above a
// line editor, OK (the default) and Cancel. UI thread only.

#include "platform/ContentDialog.h"

class QLineEdit;

namespace Views::Configuration {

class CallerIdDialog : public Platform::ContentDialog {
    Q_OBJECT

public:
    explicit CallerIdDialog(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& value);
    QLineEdit* Editor() const { return m_editor; }

private:
    QLineEdit* m_editor;
};

} // namespace Views::Configuration
