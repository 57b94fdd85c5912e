#pragma once
// The payload of a list question: a prompt and the values to choose one from.

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <utility>

namespace GUI {

class ListPrompt {
public:
    ListPrompt() = default;
    /// `displayMemberPath` names the property of each value to show; blank shows the values themselves.
    ListPrompt(QString prompt, QString displayMemberPath, QVariantList values)
        : m_prompt(std::move(prompt)), m_displayMemberPath(std::move(displayMemberPath)), m_values(std::move(values))
    {
    }

    const QString& Prompt() const { return m_prompt; }
    const QString& DisplayMemberPath() const { return m_displayMemberPath; }
    const QVariantList& Values() const { return m_values; }

    /// The messenger token the answer to this question goes back with: the question's own token
    /// once Messages::SelectFromListAsync has sent it, so that with several questions open each
    /// answer reaches its own; empty for a prompt that was sent any other way.
    const QString& ResponseToken() const { return m_responseToken; }
    void SetResponseToken(QString token) { m_responseToken = std::move(token); }

    /// The text shown for one value: its DisplayMemberPath property when one is named and readable.
    QString DisplayText(const QVariant& value) const;

private:
    QString m_prompt;
    QString m_displayMemberPath;
    QVariantList m_values;
    QString m_responseToken;
};

} // namespace GUI
