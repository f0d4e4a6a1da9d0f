#pragma once
// Model text is UTF-8 with positions in code points; Qt counts UTF-16 units.
#include <string>

#include <QString>

namespace shell {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// The UTF-16 index of code point `cp` in `s`.
inline int utf16Index(const QString& s, int cp) {
    int i = 0;
    for (int n = 0; n < cp && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return i;
}

// The code point index of UTF-16 index `u` in `s`.
inline int codePointIndex(const QString& s, int u) {
    int n = 0;
    for (int i = 0; i < u && i < s.size(); ++n) i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return n;
}

}  // namespace shell
