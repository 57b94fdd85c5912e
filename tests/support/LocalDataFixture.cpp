/*
 * Redirects the local data folder by pointing its environment variable at a temporary directory
 * for the fixture's lifetime, then puts the old state back. The static helpers let tests inspect
 * and plant files there.
 */
#include "support/LocalDataFixture.h"

namespace TestSupport {

LocalDataFixture::LocalDataFixture()
    : m_previous(qgetenv(Repositories::LocalDataFolder::EnvironmentVariable)),
      m_hadPrevious(qEnvironmentVariableIsSet(Repositories::LocalDataFolder::EnvironmentVariable))
{
    // The initialisers have already saved the old value, which this overwrites.
    qputenv(Repositories::LocalDataFolder::EnvironmentVariable, QFile::encodeName(m_folder.path()));
}

LocalDataFixture::~LocalDataFixture()
{
    // qgetenv returns an empty array both for an unset and for an empty variable, so the separate
    // flag decides between restoring and unsetting.
    if (m_hadPrevious)
        qputenv(Repositories::LocalDataFolder::EnvironmentVariable, m_previous);
    else
        qunsetenv(Repositories::LocalDataFolder::EnvironmentVariable);
}

// Adds up the octal bits by hand, so a file its owner may read and write gives 0400 | 0200 = 0600.
int LocalDataFixture::modeOf(const QString& path)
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

// An unreadable or absent file gives the same empty result as an empty one.
QByteArray LocalDataFixture::contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void LocalDataFixture::writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this function, which must therefore return void; the calling
    // test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

} // namespace TestSupport
