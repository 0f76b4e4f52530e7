#pragma once
// The program's texts are UTF-8 std::string; the toolkit's are QString.

#include <QString>
#include <string>

namespace ionaris {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

}  // namespace ionaris
