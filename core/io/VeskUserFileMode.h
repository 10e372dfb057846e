#pragma once
// The mode a file the user makes gets: 0666 less the process's umask, read
// from the kernel's status of the process ("Umask:" of /proc/self/status)
// without setting it: umask(2) answers only by changing the mask, and for
// that moment any file another thread made would be open to everyone.
#include <QByteArrayView>
#include <optional>

// The umask a status text gives; none when it has no readable "Umask:" line.
std::optional<unsigned> VeskUmaskOfStatus(QByteArrayView status);

// 0666 less the process's umask; a status that cannot be read counts as the
// most private mask (077).
unsigned VeskUserFileMode();
