#pragma once
// A configuration object with one property per kind of field the data form makes: every editor,
// every visibility rule, a group, a standalone editor, a reset button, a fixed width, and the
// properties the form must leave out.

#include "core/PropertyDeclaration.h"
#include "core/QivViewModelBase.h"
#include "core/annotations/ValidationResult.h"
#include "core/tools/IpLocation.h"
#include "core/types/TelephoneEnumerations.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace TestSupport {

class FormSampleBase : public GUI::QivViewModelBase {
    Q_OBJECT
    QIV_PROPERTY(QString, Title)
};

class FormSample : public FormSampleBase {
    Q_OBJECT
    // Declared again: the form still lists it once, where the base class put it.
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    QIV_PROPERTY(qint32, Count)
    QIV_PROPERTY(double, Gain)
    QIV_PROPERTY(quint16, Port16)
    QIV_PROPERTY(quint8, Level)
    QIV_PROPERTY(std::optional<qint32>, OptionalCount)
    QIV_PROPERTY(std::optional<double>, OptionalGain)
    QIV_PROPERTY(bool, Enabled)
    QIV_PROPERTY(std::optional<bool>, OptionalFlag)
    QIV_PROPERTY(std::optional<QString>, Name)
    Q_PROPERTY(QString Summary READ Summary)
    QIV_PROPERTY(Types::SipTransportTypes, Transport)
    QIV_PROPERTY(std::optional<Types::DtmfTypes>, Dtmf)
    QIV_PROPERTY(QString, Secret)
    QIV_PROPERTY(QString, Address)
    Q_PROPERTY(QStringList Choices READ Choices)
    Q_PROPERTY(std::shared_ptr<GUI::Tools::IpLocation> Server READ Server)
    QIV_PROPERTY(QString, Extra)
    QIV_PROPERTY(QString, Detail)
    QIV_PROPERTY(QString, AdvancedDetail)
    QIV_PROPERTY(QString, Notes)
    QIV_PROPERTY(QString, GroupedA)
    QIV_PROPERTY(QString, GroupedB)
    QIV_PROPERTY(qint64, Big)
    QIV_PROPERTY(QStringList, Tags)
    QIV_PROPERTY(QString, Concealed)
    QIV_PROPERTY(QString, Unlabelled)
    QIV_PROPERTY(QString, Ghost)

public:
    FormSample() : m_server(std::make_shared<GUI::Tools::IpLocation>(false, 5060)) {}

    QString Summary() const { return QStringLiteral("Sample ") + Title(); }
    QStringList Choices() const { return {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")}; }
    std::shared_ptr<GUI::Tools::IpLocation> Server() const { return m_server; }
    GUI::ViewModelList OwnedObjects() override { return {m_server}; }
    void BeginEdit() override
    {
        ++BeginEditCalls;
        GUI::QivViewModelBase::BeginEdit();
    }
    int BeginEditCalls = 0;

    /// A rule of the whole object: the title "bad" fails, naming no member.
    static GUI::DataAnnotations::ValidationResultPtr ValidateTitle(FormSample& sample);
    QString DisplayString() override { return QStringLiteral("Sample"); }

private:
    std::shared_ptr<GUI::Tools::IpLocation> m_server;
};

} // namespace TestSupport
