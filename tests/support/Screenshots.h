#pragma once
// Grabs a widget to a PNG under the test output folder, for a person to look at.

#include <QApplication>
#include <QDir>
#include <QString>
#include <QWidget>

namespace TestSupport {

inline QString saveScreenshot(QWidget& widget, const QString& name)
{
    // The build folder's test-output/, beside the folder of the test programs, unless told.
    QString folder = qEnvironmentVariable("MORV_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../test-output"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget.grab().save(path);
    return path;
}

/// The visible top-level widget of class W named `objectName`, if any.
template <class W>
W* findTopLevel(const QString& objectName)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible() && typed->objectName() == objectName)
            return typed;
    }
    return nullptr;
}

} // namespace TestSupport
