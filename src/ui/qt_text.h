#pragma once
// Text between the core's std::string (UTF-8) and Qt's QString: the one converter each way that
// every screen uses.

#include <QString>
#include <string>
#include <string_view>

namespace elm {

inline QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string StdStr(const QString& s) { return s.toStdString(); }

}  // namespace elm
