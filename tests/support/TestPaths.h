#pragma once
// Where a test finds the checkout's files and what the build made. The paths are compiled into one
// small source that the build writes (TestPaths.cpp in the build folder), not handed to every
// source that needs one on its command line: a path there differs between checkouts, and the
// compiler cache would compile those sources again in each one.
#include <QString>
#include <QStringView>

namespace TestPaths {

// A file or folder of the checkout, named from its top, e.g. u"fuzz/corpus/object_load".
QString InSources(QStringView relative);
// A file the build wrote, named from the top of the build folder, e.g. u"desktop/morv-console.desktop".
QString InBuild(QStringView relative);
// The console executable of this build.
QString ConsoleProgram();
// The test controller executable of this build (tools/testcontroller).
QString TestControllerProgram();

} // namespace TestPaths
