#pragma once
// The name "base n" for the smallest n from 1 that taken (a finite list's
// name test) refuses no longer.
#include <QString>
#include <vector>

#include "VeskClassRegistry.h"  // VeskSameText

template <class Taken>
QString FreeNumberedName(const QString& base, Taken taken) {
  for (int n = 1;; ++n) {
    QString candidate = base + u' ' + QString::number(n);
    if (!taken(candidate)) return candidate;
  }
}

// The same against the names of a list's items (compared ignoring case), in
// one pass over the list: a list of n items takes one of the numbers 1 to
// n + 1.
template <class List>
QString FreeNumberedNameIn(const QString& base, const List& list) {
  std::vector<bool> taken(size_t(list.count()) + 2, false);
  for (const auto& item : list) {
    const QString name = item->name();
    const qsizetype b = base.size();
    if (name.size() <= b + 1 || name[b] != u' ' || !VeskSameText(QStringView(name).left(b), base)) continue;
    // Only the digits QString::number writes: no sign, no leading zero.
    const QStringView digits = QStringView(name).sliced(b + 1);
    if (digits.size() > 9 || digits[0] == u'0') continue;
    size_t n = 0;
    bool number = true;
    for (const QChar c : digits) {
      if (c < u'0' || c > u'9') {
        number = false;
        break;
      }
      n = n * 10 + size_t(c.unicode() - u'0');
    }
    if (number && n < taken.size()) taken[n] = true;
  }
  size_t n = 1;
  while (taken[n]) ++n;
  return base + u' ' + QString::number(n);
}
