// The label rule: a label, caption or header reads as its key's words unless its text is one of its
// own (listed in fixtures/LabelsOfTheirOwn.txt). Applied to every key outside the message and
// description families, so a change to any of the derived texts shows here.
#include "TableFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

bool isLower(QChar c) { return c >= u'a' && c <= u'z'; }
bool isUpper(QChar c) { return c >= u'A' && c <= u'Z'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Words begin before a capital or digit that follows a small letter, before the last capital of a
// run of capitals that a small letter follows, and before a letter that follows a digit; underscores
// become blanks.
QString keyWords(QStringView key)
{
    QString words;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar c = key[i];
        if (i > 0) {
            const QChar previous = key[i - 1];
            const bool next = i + 1 < key.size() && isLower(key[i + 1]);
            if (((isUpper(c) || isDigit(c)) && isLower(previous)) || (isUpper(c) && isUpper(previous) && next)
                || ((isUpper(c) || isLower(c)) && isDigit(previous)))
                words.append(u' ');
        }
        words.append(c == u'_' ? u' ' : c);
    }
    return words;
}

// A caption (a key ending in "C" whose text ends in ":") reads as its stem's words and a colon.
QString ruleText(const QString& key, const QString& text)
{
    if (key.endsWith(u'C') && text.endsWith(u':'))
        return keyWords(QStringView(key).chopped(1)) + u':';
    return keyWords(key);
}

// Messages, descriptions and formats have texts of their own by nature. The three telephone-prompt
// captions of the Error family are labels.
bool isMessageOrDescription(const QString& key)
{
    static const QRegularExpression families(u"^(tts?|err|Must|Error(?!Occurred)|ErrorParams|Params)[A-Z_]"_s);
    return families.match(key).hasMatch();
}

QSet<QString> keysWithTextsOfTheirOwn()
{
    QFile file(u":/stringsfixture/LabelsOfTheirOwn.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QSet<QString> keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QString key = QString::fromLatin1(line).trimmed();
        if (!key.isEmpty() && !key.startsWith(u'#'))
            keys.insert(key);
    }
    return keys;
}

TEST(LabelRule, SplitsKeysIntoWords)
{
    const std::pair<const char*, const char*> cases[] = {
        {"AddDevice", "Add Device"},       {"IPAddress", "IP Address"},   {"AASManagerIP", "AAS Manager IP"},
        {"Band10", "Band 10"},             {"Annuncicom100Device", "Annuncicom 100 Device"},
        {"QIV24Status", "QIV24 Status"},   {"Skerrit_Settings", "Skerrit Settings"},
        {"MicLocal1", "Mic Local 1"},     {"mins", "mins"},
    };
    for (const auto& [key, words] : cases)
        EXPECT_EQ(keyWords(QString::fromLatin1(key)).toStdString(), words) << key;
    EXPECT_EQ(ruleText(u"ZoneGroupC"_s, u"Zone Group:"_s), u"Zone Group:"_s);
    EXPECT_EQ(ruleText(u"IDC"_s, u"ID:"_s), u"ID:"_s);
    EXPECT_EQ(ruleText(u"ZoneGroupC"_s, u"Zone Group"_s), u"Zone Group C"_s) << "no colon: not read as a caption";
}

TEST(LabelRule, EveryOtherLabelCaptionAndHeaderReadsAsItsKeysWords)
{
    const QJsonObject neutral = readTableFile(QString());
    const QSet<QString> ownTexts = keysWithTextsOfTheirOwn();
    ASSERT_FALSE(neutral.isEmpty());
    ASSERT_FALSE(ownTexts.isEmpty());

    QStringList wrong;
    QStringList derivedAfterAll;
    for (auto it = neutral.begin(); it != neutral.end(); ++it) {
        const QString& key = it.key();
        if (isMessageOrDescription(key))
            continue;
        const QString text = it.value().toString();
        const bool derived = text == ruleText(key, text);
        if (ownTexts.contains(key)) {
            if (derived)
                derivedAfterAll.append(key);
        } else if (!derived) {
            wrong.append(key + u" reads \""_s + text + u"\", not \""_s + ruleText(key, text) + u'"');
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
    EXPECT_TRUE(derivedAfterAll.isEmpty()) << "listed as texts of their own but derived: "
                                           << derivedAfterAll.join(u", ").toStdString();
    for (const QString& key : ownTexts) {
        EXPECT_TRUE(neutral.contains(key)) << key.toStdString() << " is listed but not in the catalogue";
        EXPECT_FALSE(isMessageOrDescription(key)) << key.toStdString();
    }
}

} // namespace
