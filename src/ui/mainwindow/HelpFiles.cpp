/*
 * Writes the read-me text and the built-in manual into the local data folder and returns the path
 * written. Both go through one helper, which creates the folder when needed and turns each failure
 * into an exception.
 */
#include "ui/mainwindow/HelpFiles.h"

#include "services/contexts/LocalDataFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

// Resources of a static library are registered by name, from code outside any namespace.
static void registerManual()
{
    // The initialiser of a static local runs once, so later calls cost nothing.
    static const bool registered = [] {
        Q_INIT_RESOURCE(MainWindowResources);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace Views {

namespace {

QString writeLocalFile(const char* name, const QByteArray& bytes)
{
    const QString folder = Repositories::LocalDataFolder::Path();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create the folder " + folder.toStdString());
    QSaveFile file(path);
    // A short write counts as a failure and stops before the commit; the unfinished temporary file
    // is then discarded with the QSaveFile.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
    return path;
}

} // namespace

QString HelpFiles::WriteReadme(const QString& text) { return writeLocalFile(ReadmeFileName, text.toUtf8()); }

QString HelpFiles::WriteManual()
{
    // Must come before the open, which finds the manual only once its resources are registered.
    registerManual();
    QFile resource(QString::fromLatin1(ManualResource));
    if (!resource.open(QIODevice::ReadOnly))
        throw std::runtime_error("Could not find pdf resource");
    return writeLocalFile(ManualFileName, resource.readAll());
}

} // namespace Views
