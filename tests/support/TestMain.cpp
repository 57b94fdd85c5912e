// Test entry point: one application object for every test program, headless, with a pinned
// locale and a runtime folder of its own.
#ifdef MORV_TEST_WITHOUT_WIDGETS
#include <QCoreApplication>
#else
#include <QApplication>
#endif
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    // Qt keeps sockets and locks in the user's runtime folder, and complains on every start where
    // none is set (a container, a CI runner, the build's test discovery). Each test process gets a
    // private one (mode 0700, as Qt wants it), removed when it ends.
    QTemporaryDir runtime(QDir::tempPath() + QStringLiteral("/morv-test-runtime-XXXXXX"));
    if (runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
#ifdef MORV_TEST_WITHOUT_WIDGETS
    QCoreApplication app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
