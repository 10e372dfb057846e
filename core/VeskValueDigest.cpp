/*
 * Feeds numbers, texts and table-described records into one running hash, p_Hash. AddRecord walks
 * a field table and hands each value to an Add overload, which hashes its raw bytes in the
 * machine's byte order. The same values added in another order therefore give another digest.
 */
#include "VeskValueDigest.h"

#include <cstring>

#include "VeskFieldTable.h"
#include "VeskXMLWriter.h"

VeskValueDigest& VeskValueDigest::Add(double value) {
  // -0 and 0 read alike, as the checks take them.
  const double v = value == 0 ? 0.0 : value;
  p_Hash.addData(QByteArrayView(reinterpret_cast<const char*>(&v), sizeof v));
  return *this;
}

VeskValueDigest& VeskValueDigest::Add(std::int64_t value) {
  p_Hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
  return *this;
}

VeskValueDigest& VeskValueDigest::Add(const QString& text) {
  // The length goes in first so that neighbouring texts cannot run together: "ab", "c" and "a",
  // "bc" hash differently.
  Add(std::int64_t(text.size()));
  p_Hash.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t))));
  return *this;
}

VeskValueDigest& VeskValueDigest::AddRecord(const void* record, const VeskFieldTable& table) {
  const char* base = static_cast<const char*>(record);
  const char* defaults = static_cast<const char*>(table.defaults());
  for (const VeskFieldInfo& f : table.fields()) {
    const char* field = base + f.offset;
    // The numbers by their bits (copied: the record may be packed); the
    // others as the file writes them.
    if (f.write == &VeskFieldDetail::WriteDouble) {
      double v;
      std::memcpy(&v, field, sizeof v);
      Add(v);
    } else if (f.write == &VeskFieldDetail::WriteInt32) {
      std::int32_t v;
      std::memcpy(&v, field, sizeof v);
      Add(std::int64_t(v));
    } else if (f.write == &VeskFieldDetail::WriteBool) {
      bool v;
      std::memcpy(&v, field, sizeof v);
      Add(v);
    } else {
      VeskXMLAttributes attributes;
      // Each field is written under the same name "v" into a fresh attribute set, so the digest
      // depends on values and table order, not on field names.
      f.write("v", field, defaults + f.offset, VeskWriteRule::Always, attributes);
      Add(attributes.Value(QStringLiteral("v")));
    }
  }
  return *this;
}
