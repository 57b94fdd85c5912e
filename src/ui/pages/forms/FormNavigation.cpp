/*
 * Reads the integer IDs a page was opened with, looks up a device by ID, and leads the page back
 * through its frame. IdParameter relies on IdParameters, which passes each element through
 * IntegerParameter, so one rule decides what counts as an ID. Missing or unsuitable input gives an
 * empty result instead of an exception. The class keeps no state.
 */
#include "ui/pages/forms/FormNavigation.h"

#include "config/devices/interfaces/IDevice.h"
#include "config/root/Morv.h"
#include "ui/framework/page/PageNavigator.h"
#include "ui/framework/page/QivPageBase.h"

#include "ui/framework/dataform/QivDataForm.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVariantList>

#include <limits>

namespace Views::Common {

std::optional<qint32> FormNavigation::IntegerParameter(const QVariant& value)
{
    // The stored type decides, not whether a conversion would work: toLongLong() would also accept
    // the text "12" or true.
    switch (value.metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        break;
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Compared as unsigned, because the largest 64-bit value would turn into -1 in a signed
        // conversion. 3000000000 is above 2147483647 and gives none.
        if (value.toULongLong() > quint64(std::numeric_limits<qint32>::max()))
            return std::nullopt;
        return qint32(value.toULongLong());
    default:
        return std::nullopt;
    }
    const qlonglong number = value.toLongLong();
    // The range is checked before narrowing, so 2147483648 gives none instead of wrapping to a
    // negative ID. Negative values that fit are passed on.
    if (number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(number);
}

std::optional<qint32> FormNavigation::IdParameter(const Controls::Page::QivPageBase& page)
{
    const std::optional<QList<qint32>> ids = IdParameters(page, 1);
    // front() is valid here: a result for count 1 holds exactly one ID.
    return ids ? std::optional<qint32>(ids->front()) : std::nullopt;
}

std::optional<QList<qint32>> FormNavigation::IdParameters(const Controls::Page::QivPageBase& page, qsizetype count)
{
    if (!page.Parameters())
        return std::nullopt;
    const QVariant parameters = page.Parameters()->Parameters();
    // An exact type match is needed, since toList() would also convert other types, such as a
    // string list.
    if (parameters.metaType() != QMetaType::fromType<QVariantList>())
        return std::nullopt;
    const QVariantList list = parameters.toList();
    // Extra elements are ignored: a list of 5, 7 and "x" gives 5 and 7 for count 2, but none for
    // count 3. A count below 1 gives none, so a returned list is never empty.
    if (count < 1 || list.size() < count)
        return std::nullopt;
    QList<qint32> ids;
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<qint32> id = IntegerParameter(list.at(i));
        if (!id)
            return std::nullopt;
        ids.append(*id);
    }
    return ids;
}

std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> FormNavigation::FindDevice(const Controls::Page::QivPageBase& page,
                                                                                               qint32 id)
{
    const auto system = page.Context() ? page.Context()->ConfigSystem() : nullptr;
    if (!system)
        return nullptr;
    // The walk stops at the first match, so devices after it do not have their ID read.
    for (const auto& device : system->DeviceList())
        if (device && device->ID() == id)
            return device;
    return nullptr;
}

void FormNavigation::GoBack(Controls::Page::QivPageBase& page)
{
    // Climbs the parent chain; the nearest enclosing frame is used, even when frames are nested.
    for (QWidget* parent = page.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* frame = qobject_cast<Controls::Page::PageNavigator*>(parent)) {
            // Going back drops this page: not from inside its own handler.
            QMetaObject::invokeMethod(
                frame,
                [frame = QPointer<Controls::Page::PageNavigator>(frame)] {
                    // Checked when the queued call runs, as the frame may be gone or its history
                    // changed by then.
                    if (frame && frame->CanGoBack())
                        frame->GoBack();
                },
                Qt::QueuedConnection);
            return;
        }
    }
}

// The buttons belong to the page, but the returned layout has no parent yet; the caller has to
// install it.
QLayout* FormNavigation::CommitButtons(QWidget& page, GUI::DataForm::QivDataForm& form)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), &page);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &page);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // The form is the context object, so the connection ends with it and the captured reference is
    // not used after its destruction.
    QObject::connect(ok, &QPushButton::clicked, &form, [&form] { form.CommitCommand().Execute(); });
    QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.CancelCommand().Execute(); });
    return buttons;
}

} // namespace Views::Common
