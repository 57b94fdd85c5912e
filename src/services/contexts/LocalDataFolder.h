#pragma once
// Where the console keeps what it knows locally: the application's local data folder, or the
// folder named by the environment variable MORV_LOCAL_DATA (tests give each test a folder of its
// own). Read on every call, from any thread.

#include <QString>

namespace Repositories {

class LocalDataFolder {
public:
    LocalDataFolder() = delete;

    static constexpr const char* EnvironmentVariable = "MORV_LOCAL_DATA";

    /// The folder's absolute path; it may not exist yet.
    static QString Path();
};

} // namespace Repositories
