#pragma once
// The temp folder (QDir::tempPath, TMPDIR) moved into a fresh folder of its own while the object
// lives, for the tests that check which temporary files the code leaves behind.

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace TestSupport {

class TempFolderOfTest {
public:
    TempFolderOfTest() : m_had(qEnvironmentVariableIsSet("TMPDIR")), m_was(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~TempFolderOfTest()
    {
        if (m_had)
            qputenv("TMPDIR", m_was);
        else
            qunsetenv("TMPDIR");
    }
    TempFolderOfTest(const TempFolderOfTest&) = delete;
    TempFolderOfTest& operator=(const TempFolderOfTest&) = delete;

    QString Path() const { return m_folder.path(); }
    /// The files in the folder now.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private:
    QTemporaryDir m_folder;
    bool m_had;
    QByteArray m_was;
};

} // namespace TestSupport
