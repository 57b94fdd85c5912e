#pragma once
// The one rule for a file name that comes from outside (a record, a manifest, an archive entry)
// and names a file of ours: a plain name, not empty, without folders ("/", "\", ".."), drive or
// control characters.

#include <QString>

namespace Helpers {

bool IsPlainFileName(const QString& name);

} // namespace Helpers
