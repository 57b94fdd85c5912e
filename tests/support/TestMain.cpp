// Test entry point: one application object for every test program, headless, with a pinned
// locale and a runtime folder of its own.
#ifdef MORV_TEST_WITHOUT_WIDGETS
#include <QCoreApplication>
#else
#include <QApplication>
#endif
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Headless by default, on one screen of a common laptop's size (1280 x 800) rather than the
    // offscreen platform's own 800 x 600, so that geometry checks see the room a user has.
    QTemporaryDir screens(QDir::tempPath() + QStringLiteral("/morv-test-screen-XXXXXX"));
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if ((platform.isEmpty() || platform == "offscreen") && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens":[{"name":"screen","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96}]})");
            config.close();
            platform = "offscreen:configfile=" + QFile::encodeName(config.fileName());
        }
    }
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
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
