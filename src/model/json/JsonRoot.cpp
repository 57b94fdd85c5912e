// The root record's JSON read and write, compiled once for every source that reads or writes a
// whole site (declared in Json.h). One source rather than one each for the write, the document
// read and the stream read: the three share most of what they instantiate (each record's fields,
// the readers of the leaf types), and apart they took 73 s of compile time where together they
// take 40 s, for a longest source of 37 s.
#include "model/json/Json.h"

#include "model/records/Morv.h"

namespace Model::Json {

template QByteArray Write<Morv>(const Morv&);
template Morv ReadThroughDocument<Morv>(QByteArrayView);
template const JsonStreamReader::Sink& JsonStreamReader::sinkOf<Morv>();
template Morv Read<Morv>(QByteArrayView);
template Morv Read<Morv, QByteArray>(const QByteArray&);

} // namespace Model::Json
