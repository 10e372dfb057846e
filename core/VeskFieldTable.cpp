#include "VeskFieldTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

#include "VeskClassRegistry.h"
#include "VeskXMLWriter.h"

namespace {
// Compares text, folded to upper case (ASCII), with an upper-cased key, by
// UTF-16 code unit, the order the keys are kept in.
int CompareFoldedWithKey(QStringView text, const QString& key) {
  const qsizetype n = std::min(text.size(), key.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t c = text[i].unicode();
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    const char16_t k = key[i].unicode();
    if (c != k) return c < k ? -1 : 1;
  }
  return text.size() == key.size() ? 0 : (text.size() < key.size() ? -1 : 1);
}
}  // namespace

namespace {
std::atomic<std::uint64_t> g_FieldTableCount{0};
}  // namespace

VeskFieldTable::VeskFieldTable(std::vector<VeskFieldInfo> fields, std::vector<char> defaults)
    : p_Fields(std::move(fields)), p_Defaults(std::move(defaults)), p_Id(++g_FieldTableCount) {
  for (int i = 0; i < int(p_Fields.size()); ++i) {
    if (p_Fields[size_t(i)].rule == VeskWriteRule::Never) continue;
    p_ByName.emplace_back(VeskUpperAscii(QString::fromLatin1(p_Fields[size_t(i)].xmlName)), i);
  }
  // The first field of a name wins.
  std::stable_sort(p_ByName.begin(), p_ByName.end(),
                   [](const auto& a, const auto& b) { return CompareFoldedWithKey(a.first, b.first) < 0; });
  p_ByName.erase(std::unique(p_ByName.begin(), p_ByName.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 p_ByName.end());
}

void VeskFieldTable::SaveAttributes(const void* record, VeskXMLAttributes& attributes) const {
  const char* r = static_cast<const char*>(record);
  const char* d = p_Defaults.data();
  for (const VeskFieldInfo& f : p_Fields)
    if (f.rule != VeskWriteRule::Never) f.write(f.xmlName, r + f.offset, d + f.offset, f.rule, attributes);
}

int VeskFieldTable::FindField(const QString& name) const {
  auto it = std::lower_bound(p_ByName.begin(), p_ByName.end(), name, [](const auto& entry, const QString& n) {
    return CompareFoldedWithKey(n, entry.first) > 0;
  });
  if (it == p_ByName.end() || CompareFoldedWithKey(name, it->first) != 0) return -1;
  return it->second;
}

namespace {
// A reader passes one shared name object for every attribute of a name, and
// each attribute is offered to the tables of every class level in turn: the
// last answers per table and name are kept. An entry holds a reference to
// the name's buffer, so a buffer at the same address has the same text.
struct FieldLookupEntry {
  std::uint64_t table = 0;
  QString name;
  int field = -1;
};
constexpr std::size_t FieldLookupSize = 4096;
using FieldLookup = std::array<FieldLookupEntry, FieldLookupSize>;
// On the heap, made by a thread's first lookup: in the thread's own storage
// its 160 KB were copied into every thread the process starts, reader or not.
thread_local std::unique_ptr<FieldLookup> t_FieldLookup;
}  // namespace

bool VeskFieldTable::RestoreAttribute(void* record, const QString& name, const QString& value) const {
  int field;
  // Only heap buffers are counted; static and raw texts are looked up every time.
  if (name.data_ptr().isMutable()) {
    const std::uintptr_t key =
        (reinterpret_cast<std::uintptr_t>(name.constData()) >> 4) ^ std::uintptr_t(p_Id * 0x9E3779B97F4A7C15ull >> 40);
    if (!t_FieldLookup) t_FieldLookup = std::make_unique<FieldLookup>();
    FieldLookupEntry& entry = (*t_FieldLookup)[key % FieldLookupSize];
    if (entry.table == p_Id && entry.name.constData() == name.constData() && entry.name.size() == name.size()) {
      field = entry.field;
    } else {
      field = FindField(name);
      entry.table = p_Id;
      entry.name = name;
      entry.field = field;
    }
  } else {
    field = FindField(name);
  }
  if (field < 0) return false;
  const VeskFieldInfo& f = p_Fields[size_t(field)];
  f.read(static_cast<char*>(record) + f.offset, value);
  return true;
}

void VeskFieldTable::ResetToDefaults(void* record) const {
  std::int32_t size;
  std::memcpy(&size, record, sizeof size);
  std::memcpy(record, p_Defaults.data(), p_Defaults.size());
  std::memcpy(record, &size, sizeof size);
}

int VeskFieldTable::CountWithRule(VeskWriteRule rule) const {
  int n = 0;
  for (const VeskFieldInfo& f : p_Fields) n += f.rule == rule ? 1 : 0;
  return n;
}

namespace VeskFieldDetail {

namespace {
bool Writes(VeskWriteRule rule, bool differs) {
  return rule == VeskWriteRule::Always || (rule == VeskWriteRule::IfChanged && differs);
}
QString Name(const char* n) { return QString::fromLatin1(n); }
}  // namespace

void WriteBool(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
  const bool v = *static_cast<const bool*>(f);
  if (Writes(r, v != *static_cast<const bool*>(d))) a.AddBoolean(Name(n), v);
}
void ReadBool(void* f, const QString& v) { *static_cast<bool*>(f) = XMLTextToBoolean(v); }

void WriteInt32(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
  const std::int32_t v = *static_cast<const std::int32_t*>(f);
  if (Writes(r, v != *static_cast<const std::int32_t*>(d))) a.AddInteger(Name(n), v);
}
void ReadInt32(void* f, const QString& v) { *static_cast<std::int32_t*>(f) = XMLTextToInteger(v); }

// Records are packed to 4: a real may sit off its natural alignment, so it
// is copied rather than dereferenced.
void WriteDouble(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
  double v, def;
  std::memcpy(&v, f, sizeof v);
  std::memcpy(&def, d, sizeof def);
  if (Writes(r, std::fabs(v - def) > 1e-6)) a.AddReal(Name(n), v);
}
void ReadDouble(void* f, const QString& v) {
  const double value = XMLTextToReal(v);
  std::memcpy(f, &value, sizeof value);
}

void WriteTextValue(const char* n, const QString& value, const QString& def, VeskWriteRule r,
                    VeskXMLAttributes& a, bool lines) {
  if (!Writes(r, value != def)) return;
  if (lines)
    a.AddLines(Name(n), value);
  else
    a.AddText(Name(n), value);
}

QString ReadTextValue(const QString& value, bool lines) {
  return lines ? DecodeXMLLines(value) : DecodeXMLText(value);
}

void WriteEnumValue(const char* n, int value, int def, std::span<const char* const> names, VeskWriteRule r,
                    VeskXMLAttributes& a) {
  if (!Writes(r, value != def)) return;
  if (value >= 0 && size_t(value) < names.size()) a.Add(Name(n), QString::fromLatin1(names[size_t(value)]));
}

int ReadEnumValue(const QString& text, std::span<const char* const> names) {
  const QString t = text.trimmed();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] && VeskSameText(t, QString::fromLatin1(names[i]))) return int(i);
  return -1;
}

}  // namespace VeskFieldDetail
