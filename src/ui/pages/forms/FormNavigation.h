#pragma once
// What the forms share of navigation: the ID they are opened with and the way back.

#include "config/Forward.h"
#include "ui/Forward.h"

#include <QList>
#include <QtGlobal>

#include <memory>
#include <optional>

class QLayout;
class QWidget;

namespace Views::Common {

class FormNavigation {
public:
    FormNavigation() = delete;

    /// A parameter that is an integer of any width whose value fits in 32 bits; none for anything
    /// else (a text such as "12", a real, a bool, nothing). Every form reads its IDs by this rule.
    static std::optional<qint32> IntegerParameter(const QVariant& value);
    /// The first element of the page's parameter list when it is an integer parameter (above);
    /// none for a missing or empty list.
    static std::optional<qint32> IdParameter(const Controls::Page::QivPageBase& page);
    /// The first `count` elements of the page's parameter list when each is an integer parameter;
    /// none when the list is shorter or one of them is anything else.
    static std::optional<QList<qint32>> IdParameters(const Controls::Page::QivPageBase& page, qsizetype count);
    /// The first device of the page's configuration with that ID (reading an ID numbers a device
    /// that has none); none without a context or such a device.
    static std::shared_ptr<ConfigurationObjects::Devices::Interfaces::IDevice> FindDevice(const Controls::Page::QivPageBase& page,
                                                                                          qint32 id);
    /// Queues the frame's back navigation for the page; nothing when the page is in no frame.
    static void GoBack(Controls::Page::QivPageBase& page);
    /// The OK and Cancel buttons ("btnOk", "btnCancel") of a form page, right-aligned: they run the
    /// data form's commit and cancel commands.
    static QLayout* CommitButtons(QWidget& page, GUI::DataForm::QivDataForm& form);
};

} // namespace Views::Common
