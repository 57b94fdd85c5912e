/*
 * Sorts a process's arguments into one activation and turns an activation back into arguments.
 * Parse takes them in order, returning at once on a URI and otherwise collecting cleaned absolute
 * paths. ToArguments and UriOf are its counterpart, so the result can be handed to another process
 * with a different working folder.
 */
#include "app/entry/Activation.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace Shell {

namespace {

const QString SchemePrefix = QStringLiteral("wqr:");

QString uriTextOf(const QString& argument)
{
    QString text = QUrl::fromPercentEncoding(argument.mid(SchemePrefix.size()).toUtf8());
    if (text.startsWith(QLatin1String("//")))
        text.remove(0, 2);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

/// A URI of a scheme other than ours and "file": two or more letters before the colon.
bool isForeignUri(const QString& argument)
{
    // One letter is not enough to match, so "C:/a.jol" stays a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(argument).hasMatch() && !argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive);
}

} // namespace

Activation Activation::Parse(const QStringList& arguments, const QString& workingFolder)
{
    Activation activation;
    QStringList files;
    for (const QString& argument : arguments) {
        if (argument.startsWith(SchemePrefix, Qt::CaseInsensitive)) {
            activation.ActivationKind = Kind::Uri;
            activation.UriText = uriTextOf(argument);
            return activation;
        }
        // An empty argument must go, since it would resolve to the working folder itself.
        if (argument.isEmpty() || argument.startsWith(u'-') || isForeignUri(argument))
            continue;
        if (argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
            const QUrl url(argument);
            if (url.isLocalFile())
                files.append(QDir::cleanPath(url.toLocalFile()));
            continue;
        }
        // An absolute path ignores the folder; "../a.jol" in "/home/x" becomes "/home/a.jol".
        files.append(QDir::cleanPath(QDir(workingFolder).absoluteFilePath(argument)));
    }
    if (!files.isEmpty()) {
        activation.ActivationKind = Kind::File;
        activation.Files = files;
    }
    return activation;
}

QStringList Activation::ToArguments() const
{
    switch (ActivationKind) {
    case Kind::Uri:
        return {UriOf(UriText)};
    case Kind::File:
        return Files;
    case Kind::Launch:
        break;
    }
    return {};
}

QString Activation::UriOf(const QString& text)
{
    // Encoded, so that reading it again gives the same text; addresses and GUIDs stay as they are.
    return SchemePrefix + QString::fromLatin1(QUrl::toPercentEncoding(text, "-._~:[]{}(),"));
}

} // namespace Shell
