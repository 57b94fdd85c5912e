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
    LocalDataFixture();
    ~LocalDataFixture() override;

    QString localData() const { return m_folder.path(); }
    /// The permission bits of a path (0700, 0600, ...).
    static int modeOf(const QString& path);
    static QByteArray contentsOf(const QString& path);
    static void writeRaw(const QString& path, const QByteArray& bytes);

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace TestSupport
