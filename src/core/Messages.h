#pragma once
// The one way any code talks to the operator without knowing the window: error and status texts,
// yes/no questions and list questions.
//
// Texts and list questions travel over the process-wide messenger; the main window and the status
// box subscribe. Yes/no questions go straight to the installed content-dialog host.
//
// An instance of Messages is the response holder of one pending list question. Each question has
// a token of its own (ListPrompt::ResponseToken) and an answer sent with it completes that question
// alone, whichever of several open questions the operator answers first. An answer sent with the
// plain "ListSelectionResponse" token goes to the oldest pending question. A question completes
// with the first answer that reaches it.
//
// Handlers run on their target's thread (see Platform::Messenger). SelectFromListAsync waits on
// the event loop of the thread that calls it: the UI thread.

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
    /// An invalid QVariant is "no object": the question was cancelled. Goes to the oldest pending
    /// question.
    static void SendListSelectionResponse(const QVariant& response);
    /// Answers `question` itself, through its response token (the plain token when it has none).
    static void SendListSelectionResponse(const ListPrompt& question, const QVariant& response);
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
    /// The host installed, or none.
    static std::shared_ptr<Platform::IContentDialogHost> DialogHost();

    // Response holder.
    Messages();
    ~Messages() override;
    const QVariant& SelectionResponse() const { return m_selectionResponse; }
    bool HasSelected() const { return m_hasSelected; }
    /// The token of this holder's question, unique in the process.
    const QString& ResponseToken() const { return m_responseToken; }
    /// Registers for answers sent with this holder's token and, as the newest pending question,
    /// for plain answers.
    void InstanceRegisterForListSelection();
    /// Takes the first answer; later ones are ignored.
    void InstanceListSelectionResponse(const QVariant& response);

signals:
    void Answered();

private:
    QVariant m_selectionResponse;
    bool m_hasSelected = false;
    QString m_responseToken;
};

} // namespace GUI
