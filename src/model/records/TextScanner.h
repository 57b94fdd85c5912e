#pragma once
#include <QStringView>
#include <QtGlobal>
#include <optional>

namespace Model {

// Reads the fixed numeric forms of dates and time spans left to right, without allocating.
class TextScanner {
public:
    explicit TextScanner(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    bool accept(char16_t c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    // Takes `letters` when the text continues with them, in any case.
    bool acceptWord(QStringView letters)
    {
        if (m_text.sliced(m_pos).startsWith(letters, Qt::CaseInsensitive)) {
            m_pos += letters.size();
            return true;
        }
        return false;
    }
    void skipSpaces()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    // 1 to maxDigits decimal digits (exactly `minDigits` at least).
    std::optional<qint64> number(int maxDigits, int minDigits = 1)
    {
        qint64 value = 0;
        int digits = 0;
        while (!atEnd() && digits < maxDigits && isDigit(m_text[m_pos])) {
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        if (digits < minDigits || (!atEnd() && isDigit(m_text[m_pos])))
            return std::nullopt;
        return value;
    }
    // The digits of a decimal fraction as 100-nanosecond ticks; digits past the seventh are dropped.
    std::optional<qint64> fraction()
    {
        qint64 ticks = 0;
        int digits = 0;
        while (!atEnd() && isDigit(m_text[m_pos])) {
            if (digits < 7)
                ticks = ticks * 10 + (m_text[m_pos].unicode() - u'0');
            ++digits;
            ++m_pos;
        }
        if (digits == 0)
            return std::nullopt;
        for (int i = digits; i < 7; ++i)
            ticks *= 10;
        return ticks;
    }

private:
    static bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
    QStringView m_text;
    qsizetype m_pos = 0;
};

} // namespace Model
