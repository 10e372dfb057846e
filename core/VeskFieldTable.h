#pragma once
// One table per save record: the field, its type, its default, its XML
// attribute name and its write rule come from one list, so the record, its
// defaults, the attributes written and the order they are written in cannot
// drift apart.
//
/*
   #define VESK_FIELDS_VeskWindSystemData(X)                         \
     X(bool, ShowMap, false, "ShowMap", Always)                      \
     X(double, Height, 6000.0, "Height", IfChanged)                  \
     X(RegionTypeSet, Region, rgt_A2, "RegionType", IfChanged)      \
     X(str80, Title, str80(QStringLiteral("Wind")), "Title", Always) \
     X(std::int32_t, RunCount, 0, "", Never)
   VESK_RECORD(VeskWindSystemDataSaveDataType, VESK_FIELDS_VeskWindSystemData)
*/
//
// Rules: Always (written every time), IfChanged (written when it differs from
// the default; reals by more than 1e-6), Never (kept in snapshots only).
// Enumerations are written by enumerator name; each enumeration type provides
// `std::span<const char* const> VeskEnumNames(EnumType)` next to it, its
// names in value order. Texts are escaped with EncodeXMLText; VeskLinesText<N>
// fields keep their line breaks as "@&".
#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

#include "VeskFixedText.h"

class VeskXMLAttributes;

enum class VeskWriteRule { Always, IfChanged, Never };

// A multi-line text field (notes): line breaks are written as "@&".
template <std::size_t N>
struct VeskLinesText : VeskFixedText<N> {
  using VeskFixedText<N>::VeskFixedText;
  using VeskFixedText<N>::operator=;
};

struct VeskFieldInfo {
  const char* xmlName;
  std::size_t offset;
  VeskWriteRule rule;
  // Writes the field's attribute; Default is the same field of a record with
  // every default.
  void (*write)(const char* name, const void* field, const void* defaultField, VeskWriteRule rule,
                VeskXMLAttributes& attributes);
  // Reads the attribute's text into the field; raises EConvertError for a
  // value that does not convert.
  void (*read)(void* field, const QString& value);
};

class VeskFieldTable {
 public:
  VeskFieldTable(std::vector<VeskFieldInfo> fields, std::vector<char> defaults);

  // Adds the attributes of Record, in table order, by their rules.
  void SaveAttributes(const void* record, VeskXMLAttributes& attributes) const;
  // Reads a named attribute into Record; false when no field has the name.
  bool RestoreAttribute(void* record, const QString& name, const QString& value) const;
  // Sets every field of Record to its default (keeps recordSize).
  void ResetToDefaults(void* record) const;

  const std::vector<VeskFieldInfo>& fields() const { return p_Fields; }
  const void* defaults() const { return p_Defaults.data(); }
  int CountWithRule(VeskWriteRule rule) const;

 private:
  std::vector<VeskFieldInfo> p_Fields;
  std::vector<char> p_Defaults;
  // Upper-cased attribute names with their field, sorted: a reader looks a
  // name up for every attribute, without making an upper-cased copy.
  std::vector<std::pair<QString, int>> p_ByName;
  // Tells tables apart in the readers' lookup cache, even one made where a
  // freed one stood.
  std::uint64_t p_Id;
  // The field of an attribute name, or -1.
  int FindField(const QString& name) const;
};

namespace VeskFieldDetail {

void WriteBool(const char*, const void*, const void*, VeskWriteRule, VeskXMLAttributes&);
void ReadBool(void*, const QString&);
void WriteInt32(const char*, const void*, const void*, VeskWriteRule, VeskXMLAttributes&);
void ReadInt32(void*, const QString&);
void WriteDouble(const char*, const void*, const void*, VeskWriteRule, VeskXMLAttributes&);
void ReadDouble(void*, const QString&);
void WriteTextValue(const char* name, const QString& value, const QString& def, VeskWriteRule rule,
                    VeskXMLAttributes& attributes, bool lines);
QString ReadTextValue(const QString& value, bool lines);
void WriteEnumValue(const char* name, int value, int def, std::span<const char* const> names, VeskWriteRule rule,
                    VeskXMLAttributes& attributes);
// The enumerator whose name equals Text ignoring ASCII case, or -1.
int ReadEnumValue(const QString& text, std::span<const char* const> names);

template <class T, class = void>
struct Traits;

template <>
struct Traits<bool> {
  static constexpr auto write = &WriteBool;
  static constexpr auto read = &ReadBool;
};
template <>
struct Traits<std::int32_t> {
  static constexpr auto write = &WriteInt32;
  static constexpr auto read = &ReadInt32;
};
template <>
struct Traits<double> {
  static constexpr auto write = &WriteDouble;
  static constexpr auto read = &ReadDouble;
};
template <std::size_t N>
struct Traits<VeskFixedText<N>> {
  static void write(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
    WriteTextValue(n, static_cast<const VeskFixedText<N>*>(f)->ToString(),
                   static_cast<const VeskFixedText<N>*>(d)->ToString(), r, a, false);
  }
  static void read(void* f, const QString& v) { static_cast<VeskFixedText<N>*>(f)->Assign(ReadTextValue(v, false)); }
};
template <std::size_t N>
struct Traits<VeskLinesText<N>> {
  static void write(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
    WriteTextValue(n, static_cast<const VeskLinesText<N>*>(f)->ToString(),
                   static_cast<const VeskLinesText<N>*>(d)->ToString(), r, a, true);
  }
  static void read(void* f, const QString& v) { static_cast<VeskLinesText<N>*>(f)->Assign(ReadTextValue(v, true)); }
};
template <class E>
struct Traits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void write(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a) {
    WriteEnumValue(n, int(*static_cast<const E*>(f)), int(*static_cast<const E*>(d)), VeskEnumNames(E{}), r, a);
  }
  static void read(void* f, const QString& v) {
    const int i = ReadEnumValue(v, VeskEnumNames(E{}));
    if (i >= 0) *static_cast<E*>(f) = static_cast<E>(i);  // unknown names keep the value
  }
};

template <class T>
VeskFieldInfo MakeField(const char* xmlName, std::size_t offset, VeskWriteRule rule) {
  return VeskFieldInfo{xmlName, offset, rule, Traits<T>::write, Traits<T>::read};
}

// Made over zeros: a record's braces set its fields only, so its padding
// would be whatever the stack held, and records reset from these bytes
// would write it into their snapshots.
template <class R>
std::vector<char> DefaultBytes() {
  static_assert(std::is_trivially_copyable_v<R>, "save records copy as bytes");
  std::vector<char> bytes(sizeof(R) + alignof(R), 0);
  void* at = bytes.data();
  std::size_t room = bytes.size();
  std::align(alignof(R), sizeof(R), at, room);
  new (at) R{};
  const char* p = static_cast<const char*>(at);
  return std::vector<char>(p, p + sizeof(R));
}

}  // namespace VeskFieldDetail

#define VESK_FIELD_DECLARE(type, name, def, xml, rule) type name = def;
#define VESK_FIELD_ROW(type, name, def, xml, rule) \
  VeskFieldDetail::MakeField<type>(xml, offsetof(VeskFieldRecord, name), VeskWriteRule::rule),

// Declares the save record (packed like every record, beginning with its
// size) and RecordName##Fields(), its table.
#define VESK_RECORD(RecordName, FIELDS)                                                 \
  _Pragma("pack(push, 4)") struct RecordName {                                          \
    std::int32_t recordSize = 0;                                                        \
    FIELDS(VESK_FIELD_DECLARE)                                                          \
  };                                                                                    \
  _Pragma("pack(pop)") inline const VeskFieldTable& RecordName##Fields() {              \
    using VeskFieldRecord = RecordName;                                                 \
    static const VeskFieldTable table({FIELDS(VESK_FIELD_ROW)},                         \
                                      VeskFieldDetail::DefaultBytes<VeskFieldRecord>()); \
    return table;                                                                       \
  }
