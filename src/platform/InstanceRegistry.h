#pragma once
// Application instances keyed by text. One process owns a key: it holds the key's lock file and
// serves a local socket on which the other processes started for the same key hand it their
// activation and exit. The lock elects the owner; a lock left by a process that has died is
// taken over, and a socket left behind is replaced, so a crash never blocks a later start.
//
//   Platform::InstanceRegistry registry(key, lockFolder);
//   switch (registry.RegisterOrRedirect(arguments)) { case Outcome::Owner: ...; case Outcome::Redirected: return 0; ... }
//
// The socket is named by a hash of the user, the lock folder and the key, and lies in a folder only
// the user can enter (SocketFolder), never in the shared temporary folder, where another user could
// take the name first and keep the console from starting. Only the user may connect to it. A forwarded activation is one JSON line, {"morv-activation":[arguments...]},
// answered by {"morv-activation-received":true}; anything else that arrives is dropped.
//
// RegisterOrRedirect blocks (it runs before the event loop); the owner's server runs on the
// thread that made the registry, the UI thread.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

namespace Platform {

class InstanceRegistry : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        /// This process owns the key and serves it.
        Owner,
        /// The owner received the activation; this process has nothing more to do.
        Redirected,
        /// Neither: the owner did not take the activation in time, or the lock folder is unusable.
        Failed,
    };

    /// The largest forwarded message taken.
    static constexpr qsizetype MaxMessageBytes = 64 * 1024;

    /// The registry of `key` with its lock file in `lockFolder` (made when missing, user-only).
    InstanceRegistry(QString key, QString lockFolder);
    ~InstanceRegistry() override;

    /// Becomes the owner when no live process owns the key; otherwise hands `arguments` to the
    /// owner and waits for its acknowledgement, trying again until `timeout` while the owner is
    /// still starting (or the key comes free).
    Outcome RegisterOrRedirect(const QStringList& arguments, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool IsOwner() const { return m_server != nullptr; }
    const QString& Key() const { return m_key; }
    /// The local socket's path for `key` in `lockFolder`, in SocketFolder; empty when there is none.
    static QString ServerName(const QString& key, const QString& lockFolder);
    /// The folder of the sockets: the user's runtime folder (XDG_RUNTIME_DIR) when it is a folder
    /// of this user's with mode 0700, else "morv-console-instances" in the user's cache folder,
    /// made and kept at mode 0700; empty when neither is such a folder.
    static QString SocketFolder();
    /// Why the last RegisterOrRedirect failed, for the log.
    const QString& ErrorString() const { return m_error; }

signals:
    /// Another process handed this owner its activation.
    void ActivationForwarded(const QStringList& arguments);

private:
    bool tryOwn();
    bool tryRedirect(const QStringList& arguments, std::chrono::milliseconds timeout);
    void acceptConnections();
    void readMessage(QLocalSocket* socket);

    QString m_key;
    QString m_lockFolder;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace Platform
