#pragma once
// The version of the installed console: the project's version, always as four numbers
// (major.minor.build.revision, missing ones 0).

#include <QVersionNumber>

namespace Shell {

class PackageVersion {
public:
    PackageVersion() = delete;

    static QVersionNumber Current();
};

} // namespace Shell
