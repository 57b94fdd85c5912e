// The root record's JSON read and write, compiled once for every source that reads or writes a
// whole site (declared in Json.h).
#include "model/json/Json.h"

#include "model/records/Morv.h"

namespace Model::Json {

template QByteArray Write<Morv>(const Morv&);
template Morv ReadThroughDocument<Morv>(QByteArrayView);
template Morv Read<Morv>(QByteArrayView);
template Morv Read<Morv, QByteArray>(const QByteArray&);

} // namespace Model::Json
