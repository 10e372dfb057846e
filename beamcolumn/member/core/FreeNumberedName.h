#pragma once
// The name "base n" for the smallest n from 1 that taken (a finite list's
// name test) refuses no longer.
#include <QString>

template <class Taken>
QString FreeNumberedName(const QString& base, Taken taken) {
  for (int n = 1;; ++n) {
    QString candidate = base + u' ' + QString::number(n);
    if (!taken(candidate)) return candidate;
  }
}
