#include "ui/framework/dataform/CommandBinding.h"

#include "core/Messages.h"
#include "core/RelayCommand.h"
#include "logging/Logger.h"

#include <QAbstractButton>
#include <QPointer>

#include <exception>

namespace GUI::DataForm {

void BindCommand(QAbstractButton& button, RelayCommand& command)
{
    QPointer<RelayCommand> target(&command);
    button.setEnabled(command.CanExecute());
    QObject::connect(&command, &RelayCommand::CanExecuteChanged, &button,
                     [&button, target] { button.setEnabled(target && target->CanExecute()); });
    QObject::connect(&button, &QAbstractButton::clicked, &button, [target] {
        if (!target)
            return;
        try {
            target->Execute();
        } catch (const std::exception& failure) {
            Logging::Logger::Error(failure, "A command of {Button} failed", QStringLiteral("data form"));
            Messages::SendError(QString::fromUtf8(failure.what()));
        }
    });
}

} // namespace GUI::DataForm
