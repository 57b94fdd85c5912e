#pragma once
// Gives a test a local data folder of its own (the test programs run in parallel): a temporary
// folder that LocalDataFolder answers with until the fixture ends.

#include "services/contexts/LocalDataFolder.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace TestSupport {

/// While it lives, every file the process writes stops growing at `bytes` (the write fails, as on a
/// full disk); the signal that would end the process is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int);
};

class LocalDataFixture : public ::testing::Test {
protected:
    LocalDataFixture()
        : m_previous(qgetenv(Repositories::LocalDataFolder::EnvironmentVariable)),
          m_hadPrevious(qEnvironmentVariableIsSet(Repositories::LocalDataFolder::EnvironmentVariable))
    {
        qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(m_folder.path()));
    }
    ~LocalDataFixture() override
    {
        if (m_hadPrevious)
            qputenv(Repositories::LocalDataFolder::EnvironmentVariable, m_previous);
        else
            qunsetenv(Repositories::LocalDataFolder::EnvironmentVariable);
    }

    QString localData() const { return m_folder.path(); }
    /// The permission bits of a path (0700, 0600, ...).
    static int modeOf(const QString& path)
    {
        const auto p = QFileInfo(path).permissions();
        int mode = 0;
        const std::pair<QFile::Permission, int> bits[] = {
            {QFile::ReadOwner, 0400}, {QFile::WriteOwner, 0200}, {QFile::ExeOwner, 0100},
            {QFile::ReadGroup, 040},  {QFile::WriteGroup, 020},  {QFile::ExeGroup, 010},
            {QFile::ReadOther, 04},   {QFile::WriteOther, 02},   {QFile::ExeOther, 01}};
        for (const auto& [bit, value] : bits)
            if (p & bit)
                mode |= value;
        return mode;
    }
    static QByteArray contentsOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeRaw(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace TestSupport
