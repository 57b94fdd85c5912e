#pragma once
// A summary row for markup: settable member name and messages. No code of the console makes one;
// the form reports with GUI::Controls::ValidationSummaryItem.

#include <QString>
#include <QStringList>

namespace Controls {

struct ValidationSummaryItem {
    QString MemberName;
    QStringList Errors;
};

} // namespace Controls
