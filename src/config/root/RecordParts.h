#pragma once
// The loops the root record's reader and writer share: each runs one part's records or objects and
// turns a failure of one of them into a RootRecordError that names the part and the position.

#include "config/root/RootRecordError.h"
#include "core/CachedCast.h"
#include "core/IModelParser.h"

#include <QList>
#include <QString>

#include <exception>
#include <stdexcept>
#include <memory>
#include <utility>

namespace ConfigurationObjects::RecordParts {

/// The reason a failure carries, whatever was thrown.
inline QString reasonOf(const std::exception& failure) { return QString::fromUtf8(failure.what()); }

/// Runs `step()` for the item at `index` of `part`; a failure names the part and the index.
template <class Step>
void at(const QString& part, qsizetype index, Step&& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        throw RootRecordError::At(part, index, reasonOf(failure));
    } catch (...) {
        throw RootRecordError::At(part, index, QStringLiteral("unknown failure"));
    }
}

/// Runs `each(item)` over the items in order; a failure names `part` and the item's index.
template <class Items, class Each>
void forEach(const QString& part, const Items& items, Each&& each)
{
    qsizetype index = 0;
    for (const auto& item : items) {
        at(part, index, [&] { each(item); });
        ++index;
    }
}

/// Runs `step()`; a failure names `part`.
template <class Step>
void within(const QString& part, Step&& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        throw RootRecordError::In(part, reasonOf(failure));
    } catch (...) {
        throw RootRecordError::In(part, QStringLiteral("unknown failure"));
    }
}

/// The object as the writer of record type R, or a failure when it is none.
template <class R, class T>
Interfaces::IModelParser<R>& parserOf(T* object)
{
    auto* parser = GUI::TypeCast<Interfaces::IModelParser<R>>(object);
    if (!parser)
        throw std::runtime_error("the object cannot be written to a record");
    return *parser;
}

/// The new record `object` writes of itself.
template <class R, class T>
R writtenOne(const std::shared_ptr<T>& object)
{
    R record;
    parserOf<R>(object.get()).ApplyToModel(record);
    return record;
}

/// One new record per object, in order, each written by the object itself.
template <class R, class Objects>
QList<R> written(const QString& part, const Objects& objects)
{
    QList<R> records;
    records.reserve(objects.size());
    forEach(part, objects, [&](const auto& object) { records.append(writtenOne<R>(object)); });
    return records;
}

} // namespace ConfigurationObjects::RecordParts
