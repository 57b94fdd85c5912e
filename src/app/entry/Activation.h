#pragma once
// What started a console process, read from its command line (as the desktop file hands it over,
// "Exec=morv_console %u"): a plain launch, a URI of the console's scheme ("wqr:10.0.0.5",
// "wqr://3f2504e0-4f89-11d3-9a0c-0305e82c3301/") or files (paths or "file:" URLs, the ".jol"
// backups the desktop opens with the console).
//
// The first "wqr:" argument makes a URI activation and everything else is ignored; otherwise the
// file arguments make a file activation; otherwise it is a launch. Options ("-x", "--x") and URIs
// of other schemes are ignored. The URI text is what follows "wqr:", percent-decoded, without a
// leading "//" and a trailing "/".

#include <QString>
#include <QStringList>

namespace Shell {

struct Activation {
    enum class Kind { Launch, Uri, File };

    Kind ActivationKind = Kind::Launch;
    /// The URI text of a URI activation.
    QString UriText;
    /// The absolute paths of a file activation.
    QStringList Files;

    /// Reads the arguments after the program's name; relative paths are taken from `workingFolder`.
    static Activation Parse(const QStringList& arguments, const QString& workingFolder);
    /// The arguments that give this activation again in another process (absolute paths).
    QStringList ToArguments() const;
    /// "wqr:" followed by `text` (percent-encoded where it must be): the URI that opens it.
    static QString UriOf(const QString& text);

    friend bool operator==(const Activation&, const Activation&) = default;
};

} // namespace Shell
