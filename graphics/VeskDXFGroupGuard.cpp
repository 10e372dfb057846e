#include "VeskDXFGroupGuard.h"

#include <dl_dxf.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <sstream>

#include "VeskClassRegistry.h"

namespace {

// The groups whose value dxflib takes as the size of an array.
bool AllocatesFor(const QString& entity, unsigned int code) {
  if (VeskSameText(entity, u"LWPOLYLINE")) return code == 90;
  if (VeskSameText(entity, u"SPLINE")) return code == 72 || code == 73 || code == 74;
  if (VeskSameText(entity, u"LEADER")) return code == 76;
  return false;
}

// The integer a value starts with, as dxflib reads it; far beyond any limit
// when it has too many digits.
qint64 LeadingInteger(const std::string& value) {
  size_t i = 0;
  while (i < value.size() && std::isspace(static_cast<unsigned char>(value[i]))) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  qint64 n = 0;
  for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
    n = std::min<qint64>(n * 10 + (value[i] - '0'), qint64(1) << 40);
  return negative ? -n : n;
}

}  // namespace

bool TVeskDXFCountGuard::Accept(unsigned int code, const std::string& value) {
  if (code == 0) {
    p_Entity = QString::fromStdString(value).trimmed();
    return true;
  }
  if (!AllocatesFor(p_Entity, code)) return true;
  const qint64 count = LeadingInteger(value);
  if (count >= 0 && count <= p_Limit) return true;
  p_Declared = QString::fromStdString(value).trimmed();
  return false;
}

bool ReadDXFFileGroups(const QString& fileName, DL_CreationInterface& reader, const VeskDXFReadProgress& progress) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(QFile::encodeName(fileName).constData(), "r"), &std::fclose);
  if (!file) return false;
  const qint64 size = progress ? QFileInfo(fileName).size() : 0;
  DL_Dxf dxf;
  // dxflib sets the state its group reader starts from (the first call, no
  // object) only in in(), which reads a file to its end in one go: left
  // unset, a read went by whatever the stack held, and a drawing could come
  // back with an entity more. in() on an empty stream sets it and reads
  // nothing.
  std::istringstream none;
  dxf.in(none, &reader);
  for (qint64 groups = 1; dxf.readDxfGroups(file.get(), &reader); ++groups) {
    // dxflib stops only at the end of the file: a read error (a folder) would go on for ever.
    if (std::ferror(file.get())) return false;
    if (!progress || groups % 4096 != 0) continue;
    const qint64 at = std::ftell(file.get());
    if (!progress(size > 0 && at >= 0 ? int(std::min<qint64>(100, at * 100 / size)) : 0)) break;
  }
  return true;
}
