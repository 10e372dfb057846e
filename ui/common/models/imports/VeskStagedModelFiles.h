#pragma once
// The files an import writes into the default-model folder before its OK:
// each path is remembered as it was the first time it is written (absent,
// or its bytes and time), so that Cancel can put the folder back as it was.
#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

class VeskStagedModelFiles {
 public:
  // Call before writing the path yourself.
  void Remember(const QString& path);
  // Copies from over to, remembering to first; false with the problem when
  // the copy failed (to is then as it was).
  bool Copy(const QString& from, const QString& to, QString& problem);
  // Every written path back as it was: new files removed, replaced ones
  // rewritten with their bytes and time.
  void Restore();
  // After OK: what was written stays.
  void Keep() { p_Earlier.clear(); }
  bool wrote(const QString& path) const { return p_Earlier.contains(path); }

 private:
  struct Earlier {
    bool existed = false;
    QByteArray bytes;
    QDateTime modified;
  };
  QMap<QString, Earlier> p_Earlier;
};
