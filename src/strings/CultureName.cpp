#include "strings/CultureName.h"

namespace Types {

namespace {

bool isAlpha(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isSubtag(QStringView tag)
{
    if (tag.isEmpty() || tag.size() > 8) {
        return false;
    }
    for (QChar c : tag) {
        if (!isAlpha(c) && !isDigit(c)) {
            return false;
        }
    }
    return true;
}

bool allAlpha(QStringView tag)
{
    for (QChar c : tag) {
        if (!isAlpha(c)) {
            return false;
        }
    }
    return true;
}

// Territories whose Chinese is written in Traditional Han unless a script says otherwise.
bool traditionalTerritory(QStringView region)
{
    return region == u"TW" || region == u"HK" || region == u"MO";
}

} // namespace

QString CultureName::Canonical(QStringView name)
{
    if (name.isEmpty() || name == u"C" || name == u"c") {
        return QString();
    }
    QString result;
    result.reserve(name.size());
    qsizetype index = 0;
    for (QStringView tag : name.tokenize(u'-')) {
        // tokenize() over one separator at a time keeps "a__b" from passing as "a-b".
        for (QStringView part : tag.tokenize(u'_')) {
            if (!isSubtag(part)) {
                return QString();
            }
            if (index > 0) {
                result += u'-';
            }
            if (index == 0) {
                if (!allAlpha(part)) {
                    return QString();
                }
                result += part.toString().toLower();
            } else if (part.size() == 4 && allAlpha(part)) {
                result += part.left(1).toString().toUpper() + part.mid(1).toString().toLower();
            } else if (part.size() == 2 || (part.size() == 3 && isDigit(part[0]))) {
                result += part.toString().toUpper();
            } else {
                result += part.toString().toLower();
            }
            ++index;
        }
    }
    return result;
}

QString CultureName::Parent(QStringView canonical)
{
    if (canonical.startsWith(u"zh-")) {
        const QStringView rest = canonical.mid(3);
        if (rest == u"CN" || rest == u"SG") {
            return QStringLiteral("zh-Hans");
        }
        if (traditionalTerritory(rest)) {
            return QStringLiteral("zh-Hant");
        }
    }
    const qsizetype dash = canonical.lastIndexOf(u'-');
    return dash < 0 ? QString() : canonical.left(dash).toString();
}

QStringList CultureName::Chain(QStringView canonical)
{
    QStringList chain;
    QString name = canonical.toString();
    while (!name.isEmpty()) {
        chain.append(name);
        name = Parent(name);
    }
    chain.append(QString());
    return chain;
}

QString CultureName::FromLocale(const QLocale& locale)
{
    if (locale.language() == QLocale::C) {
        return QString();
    }
    // name() is "language_TERRITORY" and drops the script.
    QString name = Canonical(locale.name());
    if (locale.language() == QLocale::Chinese) {
        const qsizetype dash = name.indexOf(u'-');
        const QString region = dash < 0 ? QString() : name.mid(dash + 1);
        const bool traditional = locale.script() == QLocale::TraditionalHanScript;
        const bool simplified = locale.script() == QLocale::SimplifiedHanScript;
        if (traditional && !traditionalTerritory(region)) {
            name = region.isEmpty() ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hant-") + region;
        } else if (simplified && traditionalTerritory(region)) {
            name = QStringLiteral("zh-Hans-") + region;
        }
    }
    return name;
}

} // namespace Types
