#pragma once
// The one way any code talks to the operator without knowing the window: error and status texts,
// yes/no questions and list questions.
//
// Texts and list questions travel over the process-wide messenger; the main window and the status
// box subscribe. Yes/no questions go straight to the installed content-dialog host.
//
// An instance of Messages is the response holder of one pending list question. Answers go to the
// pending questions one each, oldest first, and complete a question as soon as they arrive.

#include "core/IContentDialogHost.h"
#include "core/ListPrompt.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace GUI {

class Messages : public QObject {
    Q_OBJECT

public:
    // Message tokens.
    static const QString Error;
    static const QString Status;
    static const QString ListSelection;
    static const QString ListSelectionResponse;

    static void SendError(const QString& error);
    static void SendStatus(const QString& message);
    static void RegisterErrorHandler(const QObject* target, std::function<void(const QString&)> callback);
    static void RegisterStatusHandler(const QObject* target, std::function<void(const QString&)> callback);
    static void RegisterListSelection(const QObject* target, std::function<void(const ListPrompt&)> callback);
    static void SendListSelection(const ListPrompt& prompt);
    /// An invalid QVariant is "no object": the question was cancelled.
    static void SendListSelectionResponse(const QVariant& response);
    static void RegisterListSelectionResponse(const QObject* target, std::function<void(const QVariant&)> callback);
    static void UnregisterListSelectionResponse(const QObject* target);

    /// Asks a yes/no question titled "Verify"; true only when the operator chose "Yes".
    static QCoro::Task<bool> UserVerifyAsync(QString prompt,
                                             std::optional<Platform::ContentDialogButton> defaultButton = std::nullopt);
    static QCoro::Task<bool> UserVerifyDeletionAsync(QString objectName);
    /// Asks the window to let the operator pick one value; no object when cancelled.
    static QCoro::Task<QVariant> SelectFromListAsync(ListPrompt prompt);

    /// The host that shows the yes/no dialog; the application installs the real one at start.
    static void SetDialogHost(std::shared_ptr<Platform::IContentDialogHost> host);

    // Response holder.
    Messages() = default;
    ~Messages() override;
    const QVariant& SelectionResponse() const { return m_selectionResponse; }
    bool HasSelected() const { return m_hasSelected; }
    void InstanceRegisterForListSelection();
    void InstanceListSelectionResponse(const QVariant& response);

signals:
    void Answered();

private:
    QVariant m_selectionResponse;
    bool m_hasSelected = false;
};

} // namespace GUI
