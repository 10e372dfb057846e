/*
 * Finds the "Umask:" line in the kernel's status text, parses it as octal and takes those bits out
 * of 0666.
 */
#include "VeskUserFileMode.h"

#include <QByteArray>
#include <QFile>

std::optional<unsigned> VeskUmaskOfStatus(QByteArrayView status) {
  constexpr QByteArrayView key("Umask:");
  for (qsizetype start = 0; start < status.size();) {
    qsizetype end = status.indexOf('\n', start);
    if (end < 0) end = status.size();
    const QByteArrayView line = status.sliced(start, end - start);
    start = end + 1;
    if (!line.startsWith(key)) continue;
    const QByteArray digits = line.sliced(key.size()).trimmed().toByteArray();
    bool ok = false;
    const unsigned mask = digits.toUInt(&ok, 8);
    // An empty, non-octal or oversized value counts as no mask at all.
    if (!ok || digits.isEmpty() || mask > 0777) return std::nullopt;
    return mask;
  }
  return std::nullopt;
}

unsigned VeskUserFileMode() {
  QFile file(QStringLiteral("/proc/self/status"));
  std::optional<unsigned> mask;
  if (file.open(QIODevice::ReadOnly)) mask = VeskUmaskOfStatus(file.readAll());
  // A mask of 022 gives 0644; the fallback gives 0600.
  return 0666u & ~mask.value_or(077u);
}
