#pragma once
// A digest of the values a design read, so that the design can tell later
// whether what it would read now is the same: every number by its bits,
// every text by its length and characters, a record field by field through
// its field table (a packed record's padding is nothing to compare).
#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cstdint>

class VeskFieldTable;

class VeskValueDigest {
 public:
  VeskValueDigest() : p_Hash(QCryptographicHash::Sha1) {}

  VeskValueDigest& Add(double value);
  VeskValueDigest& Add(std::int64_t value);
  VeskValueDigest& Add(int value) { return Add(std::int64_t(value)); }
  VeskValueDigest& Add(bool value) { return Add(std::int64_t(value ? 1 : 0)); }
  VeskValueDigest& Add(const QString& text);
  // Every field of the record the table describes, in the table's order.
  VeskValueDigest& AddRecord(const void* record, const VeskFieldTable& table);
  // Marks where a part is missing, so that nothing and a zero read apart.
  VeskValueDigest& AddAbsent() { return Add(QStringLiteral("\x01absent")); }

  QByteArray Result() const { return p_Hash.result(); }

 private:
  QCryptographicHash p_Hash;
};
