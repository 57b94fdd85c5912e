/*
 * Elects one owner process per key through a lock file and lets later processes pass it their
 * arguments over a local socket. RegisterOrRedirect alternates between tryOwn and tryRedirect
 * until one succeeds, an error is recorded or the time runs out. Both sides derive the socket's
 * path with ServerName, so they meet without exchanging anything first. In the owner,
 * acceptConnections and readMessage run from the event loop, answer each valid message and emit
 * ActivationForwarded. The lock must be held before the socket is touched, because tryOwn removes
 * whatever socket already has that name.
 */
#include "platform/InstanceRegistry.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr auto ActivationMember = "morv-activation";
constexpr auto ReceivedMember = "morv-activation-received";

QString userName()
{
    const QString name = qEnvironmentVariable("USER");
    return name.isEmpty() ? QString::number(::getuid()) : name + u'/' + QString::number(::getuid());
}

/// The key as a file name: its hash, so that any text is a safe name.
QString keyDigest(const QString& key)
{
    // Half of the SHA-256 hex text, 32 characters, keeps the name at a fixed length however long
    // the key is.
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
}

/// Whether `path` is a folder (not a link to one) that only this user can enter: ours, mode 0700.
bool isPrivateFolder(const QString& path)
{
    // lstat looks at a link itself and not at its target, so a link fails the S_ISDIR test. The
    // mask 07777 also covers the setuid, setgid and sticky bits: 0700 passes, 01700 and 0750 do
    // not.
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 07777) == S_IRWXU;
}

} // namespace

QString InstanceRegistry::SocketFolder()
{
    // An unset variable reads as empty text, which is not an absolute path, so the cache folder is
    // tried next.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!QDir::isAbsolutePath(cache))
        return {};
    const QString own = QDir(cache).filePath(QStringLiteral("morv-console-instances"));
    QDir().mkpath(own);
    // Made by an earlier start with other bits, or by hand: ours again, or not used at all.
    if (QFileInfo(own).isDir() && !QFileInfo(own).isSymLink())
        ::chmod(QFile::encodeName(own).constData(), S_IRWXU);
    // Checked again after the chmod, whose result is not looked at: if the folder could not be
    // made or belongs to someone else, the answer is empty.
    return isPrivateFolder(own) ? QDir::cleanPath(own) : QString();
}
InstanceRegistry::InstanceRegistry(QString key, QString lockFolder) : m_key(std::move(key)), m_lockFolder(std::move(lockFolder)) {}

InstanceRegistry::~InstanceRegistry()
{
    // Closed while m_lock is still held. m_server is also declared after m_lock and so destroyed
    // before it; a successor can take the lock only once this socket is out of use.
    if (m_server)
        m_server->close();
}

QString InstanceRegistry::ServerName(const QString& key, const QString& lockFolder)
{
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return {};
    // The lock folder is made absolute so that a relative and a full spelling of it give the same
    // name. The line breaks keep the three parts apart in the hashed text.
    const QByteArray identity = (userName() + u'\n' + QDir(lockFolder).absolutePath() + u'\n' + key).toUtf8();
    return folder + QStringLiteral("/morv-console-")
           + QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(32));
}

InstanceRegistry::Outcome InstanceRegistry::RegisterOrRedirect(const QStringList& arguments, std::chrono::milliseconds timeout)
{
    // tryOwn reports through m_error too: false with an empty text means that another process
    // holds the lock, false with a text means that trying again is pointless. An old text left
    // here would end the loop at once.
    m_error.clear();
    if (!QDir().mkpath(m_lockFolder)) {
        m_error = QStringLiteral("The instance folder %1 cannot be made").arg(m_lockFolder);
        return Outcome::Failed;
    }
    QFile::setPermissions(m_lockFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDeadlineTimer deadline(timeout);
    // The owner may still be starting (lock taken, socket not yet served) or may just be ending
    // (socket gone, lock about to be freed): both settle within moments.
    for (;;) {
        if (tryOwn())
            return Outcome::Owner;
        if (!m_error.isEmpty())
            return Outcome::Failed;
        // The floor of 100 ms gives the last round a real chance. As the deadline is tested only
        // after this attempt, even a timeout of zero tries both ways once.
        if (tryRedirect(arguments, std::chrono::milliseconds(qMax<qint64>(100, deadline.remainingTime()))))
            return Outcome::Redirected;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("The instance that owns the key did not take the activation in time");
            return Outcome::Failed;
        }
        QThread::msleep(50);
    }
}

bool InstanceRegistry::tryOwn()
{
    // The lock stays in a local until the server listens. Each early return below destroys it,
    // which unlocks the file and leaves the key free for another process.
    auto lock = std::make_unique<QLockFile>(QDir(m_lockFolder).filePath(keyDigest(m_key) + QStringLiteral(".lock")));
    // Only a dead owner makes a lock stale, never its age: a console may run for months.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // A lock held by a live process gives LockFailedError, which is no failure here: m_error
        // stays empty and the caller goes on to tryRedirect.
        if (lock->error() == QLockFile::PermissionError || lock->error() == QLockFile::UnknownError)
            m_error = QStringLiteral("The lock of the instance cannot be written in %1").arg(m_lockFolder);
        return false;
    }
    const QString name = ServerName(m_key, m_lockFolder);
    if (name.isEmpty()) {
        m_error = QStringLiteral("No folder that only this user can enter holds the instance's socket: XDG_RUNTIME_DIR is "
                                 "not one, and %1 cannot be made one")
                      .arg(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                               .filePath(QStringLiteral("morv-console-instances")));
        return false;
    }
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock: a socket of that name is what a crashed owner left behind.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) {
        m_error = QStringLiteral("The instance's socket cannot be served: %1").arg(server->errorString());
        return false;
    }
    connect(server.get(), &QLocalServer::newConnection, this, &InstanceRegistry::acceptConnections);
    // Both members are set only after listen has succeeded, so IsOwner, which looks at m_server
    // alone, also implies that the lock is held.
    m_lock = std::move(lock);
    m_server = std::move(server);
    return true;
}

// Works with blocking waits, as no event loop runs yet. Each false means "not delivered this
// time", whether no server was there, the time ran out or the answer was wrong; the caller then
// tries again.
bool InstanceRegistry::tryRedirect(const QStringList& arguments, std::chrono::milliseconds timeout)
{
    const QString name = ServerName(m_key, m_lockFolder);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(int(qMin<qint64>(timeout.count(), 1000))))
        return false;
    QJsonObject message;
    message.insert(QLatin1String(ActivationMember), QJsonArray::fromStringList(arguments));
    // Compact JSON escapes line breaks inside strings, so the one raw line break marks the end of
    // the message for the reader.
    socket.write(QJsonDocument(message).toJson(QJsonDocument::Compact) + '\n');
    if (!socket.waitForBytesWritten(int(timeout.count())))
        return false;
    // Connecting can succeed before the owner's event loop runs, because the system queues the
    // connection. Only the answer proves that the arguments were read.
    const QDeadlineTimer deadline(timeout);
    while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    const QJsonDocument answer = QJsonDocument::fromJson(socket.readLine().trimmed());
    return answer.isObject() && answer.object().value(QLatin1String(ReceivedMember)).toBool();
}

void InstanceRegistry::acceptConnections()
{
    // One newConnection signal may stand for several waiting sockets, so the queue is emptied.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // Data that came before readyRead was connected would raise no further signal, so it is
        // read right away.
        readMessage(socket);
    }
}

void InstanceRegistry::readMessage(QLocalSocket* socket)
{
    // Part of a line stays buffered until the next readyRead. Without a line break, 65536 bytes
    // may still wait; one more drops the connection.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxMessageBytes)
            socket->abort();
        return;
    }
    // One byte above the limit leaves room for the line break after a message of full size. A
    // longer line comes back cut, and an object without its end fails to parse.
    const QByteArray line = socket->readLine(MaxMessageBytes + 1);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &error);
    const QJsonValue arguments = document.isObject() ? document.object().value(QLatin1String(ActivationMember)) : QJsonValue();
    QStringList forwarded;
    bool ours = error.error == QJsonParseError::NoError && arguments.isArray();
    if (ours) {
        // One argument that is not text rejects the whole message: ["a", 5] forwards nothing, not
        // just "a". An empty array is valid and forwards an empty list.
        for (const QJsonValue& argument : arguments.toArray()) {
            if (!argument.isString()) {
                ours = false;
                break;
            }
            forwarded.append(argument.toString());
        }
    }
    if (!ours) {
        // Not a console: nothing is answered and nothing is done.
        socket->abort();
        return;
    }
    QJsonObject answer;
    answer.insert(QLatin1String(ReceivedMember), true);
    // The answer is sent before the signal is emitted, so the waiting process can exit without
    // waiting for whatever the receivers of the signal do.
    socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    socket->flush();
    socket->disconnectFromServer();
    emit ActivationForwarded(forwarded);
}

} // namespace Platform

#include "moc_InstanceRegistry.cpp"
