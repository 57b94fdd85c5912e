#pragma once
// The dialog that answers a list question: a drop-down of the values, "Select" and "Cancel".

#include "core/ListPrompt.h"

#include <QCoro/QCoroTask>
#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;

namespace GUI {

class ListSelectionDialog : public QDialog {
    Q_OBJECT
public:
    ListSelectionDialog(const ListPrompt& prompt, QWidget* parent = nullptr);

    /// Shows the dialog modally; the chosen value after "Select", nothing after "Cancel" or closing.
    QCoro::Task<QVariant> ChooseAsync();

    QComboBox* Choices() const { return m_choices; }
    QPushButton* SelectButton() const { return m_select; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    ListPrompt m_prompt;
    QComboBox* m_choices;
    QPushButton* m_select;
    QPushButton* m_cancel;
};

} // namespace GUI
