#pragma once
// Texts of a record held in memory at their own length. A save record keeps
// its fixed arrays for the stream and the field table; the object holds the
// memory twin of the record, whose texts are QStrings cut on assignment to
// exactly what the fixed array would give back, so readers, writers and
// saved files cannot tell the two apart.
//
//   VESK_MEMORY_RECORD(VeskLoadData, VeskLoadSaveDataType, VESK_FIELDS_VeskLoad)
//
// declares the twin of a VESK_RECORD, VeskLoadDataDefaults() (one shared
// default twin: copies of it share its texts), VeskLoadDataReaders() (a field
// table that reads attributes straight into the twin) and ToSaveRecord /
// FromSaveRecord between the two. The text type itself, VeskCutText<N>,
// sits beside VeskFixedText in the core.
#include <QString>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "VeskFieldTable.h"

// A multi-line text (notes): written with its line breaks as "@&".
template <std::size_t N>
struct VeskCutLines : VeskCutText<N> {
  VeskCutLines() = default;
  VeskCutLines(const VeskLinesText<N>& text) : VeskCutText<N>(text) {}  // NOLINT(google-explicit-constructor)
  using VeskCutText<N>::operator=;
};

namespace VeskCutDetail {

template <class T>
struct Memory {
  using type = T;
};
template <std::size_t N>
struct Memory<VeskFixedText<N>> {
  using type = VeskCutText<N>;
};
template <std::size_t N>
struct Memory<VeskLinesText<N>> {
  using type = VeskCutLines<N>;
};

template <class T>
using MemoryOf = typename Memory<T>::type;

// A field between the twin and the record, found in the record by its
// offset: the record is packed, so a double of it may sit off its alignment
// and is copied, never bound to a reference.
template <class Fixed, class Record>
void ToFixed(const MemoryOf<Fixed>& from, Record& record, std::size_t offset) {
  char* at = reinterpret_cast<char*>(&record) + offset;
  if constexpr (std::is_same_v<MemoryOf<Fixed>, Fixed>) {
    static_assert(std::is_trivially_copyable_v<Fixed>);
    std::memcpy(at, static_cast<const void*>(&from), sizeof(Fixed));
  } else {
    from.ToFixed(*reinterpret_cast<Fixed*>(at));  // texts are aligned as their characters
  }
}
template <class Fixed, class Record>
void FromFixed(const Record& record, std::size_t offset, MemoryOf<Fixed>& to) {
  const char* at = reinterpret_cast<const char*>(&record) + offset;
  if constexpr (std::is_same_v<MemoryOf<Fixed>, Fixed>) {
    std::memcpy(static_cast<void*>(&to), at, sizeof(Fixed));
  } else {
    const Fixed& from = *reinterpret_cast<const Fixed*>(at);
    // Unchanged texts keep the text they share.
    if (to.text() != QStringView(reinterpret_cast<const QChar*>(from.Data), qsizetype(from.Length())))
      to.Assign(from.ToString());
  }
}

template <class T>
struct Reader {
  static constexpr auto read = VeskFieldDetail::Traits<T>::read;
};
template <std::size_t N>
struct Reader<VeskCutText<N>> {
  static void read(void* f, const QString& v) {
    static_cast<VeskCutText<N>*>(f)->Assign(VeskFieldDetail::ReadTextValue(v, false));
  }
};
template <std::size_t N>
struct Reader<VeskCutLines<N>> {
  static void read(void* f, const QString& v) {
    static_cast<VeskCutLines<N>*>(f)->Assign(VeskFieldDetail::ReadTextValue(v, true));
  }
};

// A reading field of the twin: the table never writes or resets it.
template <class T>
VeskFieldInfo MakeReader(const char* xmlName, std::size_t offset, VeskWriteRule rule) {
  return VeskFieldInfo{xmlName, offset, rule, nullptr, Reader<T>::read};
}

}  // namespace VeskCutDetail

#define VESK_CUT_DECLARE(type, name, def, xml, rule) VeskCutDetail::MemoryOf<type> name = def;
#define VESK_CUT_READER(type, name, def, xml, rule) \
  VeskCutDetail::MakeReader<VeskCutDetail::MemoryOf<type>>(xml, offsetof(VeskCutRecord, name), VeskWriteRule::rule),
#define VESK_CUT_TO_FIXED(type, name, def, xml, rule) \
  VeskCutDetail::ToFixed<type>(from.name, to, offsetof(VeskCutFixed, name));
#define VESK_CUT_FROM_FIXED(type, name, def, xml, rule) \
  VeskCutDetail::FromFixed<type>(from, offsetof(VeskCutFixed, name), to.name);

#define VESK_MEMORY_RECORD(MemoryName, RecordName, FIELDS)                                 \
  struct MemoryName {                                                                      \
    FIELDS(VESK_CUT_DECLARE)                                                               \
  };                                                                                       \
  inline const MemoryName& MemoryName##Defaults() {                                        \
    static const MemoryName defaults{};                                                    \
    return defaults;                                                                       \
  }                                                                                        \
  inline const VeskFieldTable& MemoryName##Readers() {                                     \
    using VeskCutRecord = MemoryName;                                                      \
    static const VeskFieldTable table({FIELDS(VESK_CUT_READER)}, std::vector<char>());     \
    return table;                                                                          \
  }                                                                                        \
  inline void ToSaveRecord(const MemoryName& from, RecordName& to) {                        \
    using VeskCutFixed = RecordName;                                                       \
    /* From the table's default bytes, so its padding is the same every time. */           \
    RecordName##Fields().ResetToDefaults(&to);                                             \
    FIELDS(VESK_CUT_TO_FIXED)                                                              \
  }                                                                                        \
  inline void FromSaveRecord(const RecordName& from, MemoryName& to) {                      \
    using VeskCutFixed = RecordName;                                                       \
    FIELDS(VESK_CUT_FROM_FIXED)                                                            \
  }
