#pragma once
// The map files, embedded into the atlas at build time.

#include <QByteArray>
#include <QString>

namespace lexaro::atlas {

// The JSON of the named map, or an empty array when there is none.
QByteArray embeddedMap(const QString& name);

}  // namespace lexaro::atlas
