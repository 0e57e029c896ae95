#pragma once
// The maker's details, shown in hover texts and credits.
#include <QString>

namespace rekenbord {

inline QString makerWebAddress() { return QStringLiteral("www.wiebelwerk.be"); }

} // namespace rekenbord
