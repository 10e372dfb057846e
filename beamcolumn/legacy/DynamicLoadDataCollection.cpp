/*
 * Reads a job's ".DLD" file into list items, rewriting an older file in the current layout first.
 * Load takes the generation from the first integer, lets UpgradeDynamicLoadFile replace the file
 * if it is not current, then reopens it and appends one item per record. Generations 1 to 6 are
 * sequential streams read by ReadDynamicLoadRecord, while generation 0 is cut into fixed-size
 * blocks that ReadOldestDynamicLoadRecord decodes by byte offset. Both fill the same TDLD, so one
 * writer serves all upgrades. That writer and the generation-6 path of the reader must keep the
 * same field order.
 */
#include "DynamicLoadDataCollection.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>

#include "LegacyFileReplace.h"
#include "VeskExceptions.h"
#include "VeskLegacyIniFile.h"
#include "VeskTextChecks.h"
#include "VeskZEZStream.h"

VESK_CLASS_IMPL(DynamicLoadDataCollectionClass, VeskObjectClass)

namespace dld_file {

// A negative count becomes 0. One above the limit raises instead of being cut, because the surplus
// entries would stay in the stream and be taken for the fields that follow. With a limit of 15, -3
// gives 0, 15 passes and 16 raises.
int Count(ZEZReader& r, int most, const char* field) {
  const int n = r.ReadInteger();
  if (n > most)
    throw EReadError(QStringLiteral("The count %1 of %2 is above %3").arg(n).arg(QLatin1String(field)).arg(most));
  return std::max(n, 0);
}

// The whole string is consumed before it is cut, so an overlong text loses its tail but the next
// read still starts at the next field.
QString Text(ZEZReader& r, int length) { return r.ReadString().left(length); }

// The indexes are not checked here, so both counts must have passed Count first. The deflection
// number sits in the stream behind each combination but is kept in a separate array at the same
// index.
void ReadCombinations(ZEZReader& r, int count, int baseCases, std::array<McKCombinationRec, 15>& combinations,
                      std::array<QString, 15>& numbers) {
  for (int k = 0; k < count; ++k) {
    McKCombinationRec& c = combinations[size_t(k)];
    for (int b = 0; b < baseCases; ++b) c.Factors[size_t(b)] = Text(r, 6);
    c.K1 = Text(r, 4);
    c.SF = Text(r, 4);
    c.DF = Text(r, 4);
    numbers[size_t(k)] = Text(r, 4);
  }
}

void WriteCombinations(ZEZWriter& w, int count, int baseCases, const std::array<McKCombinationRec, 15>& combinations,
                       const std::array<QString, 15>& numbers) {
  for (int k = 0; k < count; ++k) {
    const McKCombinationRec& c = combinations[size_t(k)];
    for (int b = 0; b < baseCases; ++b) w.WriteString(c.Factors[size_t(b)]);
    for (const QString* s : {&c.K1, &c.SF, &c.DF, &numbers[size_t(k)]}) w.WriteString(*s);
  }
}

// A base load case in use of a generation-1 file applies j2 unless a
// strength combination gives it a factor of 0.
void CompleteGeneration1(TDLD& d) {
  for (int c = 0; c < d.NumOfBaseLoadCases; ++c) {
    bool apply = true;
    for (int k = 0; k < d.LSStrengthNumOfCombinedCases; ++k) {
      double factor = 0;
      QString text = d.LSStrengthCombFactors[size_t(k)].Factors[size_t(c)];
      text.remove(u' ');
      // The text must both parse and equal 0 to switch j2 off, and one such combination is enough:
      // factors of 1.2 and 0 for a case give ApplyJ2 false. Without strength combinations it stays
      // true.
      if (LegacyTextToReal(text, factor) && factor == 0) apply = false;
    }
    d.BaseLoads[size_t(c)].ApplyJ2 = apply;
  }
}

// Fields of the oldest generation's fixed records.
// Refused before the file is upgraded: the upgrade would keep the character
// in a text the streamed reader refuses.
QString ShortText(const QByteArray& bytes, int offset, int size) {
  // The first byte holds the length and the text follows. The cap keeps a damaged length from
  // running into the next field: in an 11-byte field, 200 is cut to 10. The unsigned cast matters
  // because a plain char may be signed and would turn 200 negative.
  const int length = std::min(int(std::uint8_t(bytes[offset])), size - 1);
  QString text = DecodeWindows1252(bytes.mid(offset + 1, length));
  if (const QString problem = VeskControlCharacterProblem(text, true); !problem.isEmpty())
    throw EReadError(QStringLiteral("A text at byte %1 of a load record: %2").arg(offset).arg(problem));
  return text;
}
// Gives the same value on a host of either byte order. The offset is not checked, so the caller
// must supply a complete record.
std::int32_t Int32(const QByteArray& bytes, int offset) { return qFromLittleEndian<std::int32_t>(bytes.constData() + offset); }
double Double(const QByteArray& bytes, int offset) { return qFromLittleEndian<double>(bytes.constData() + offset); }

}  // namespace dld_file

// Nothing inside a record tells its generation, so the caller must pass the file's own. Resetting
// the record first leaves fields that an older layout lacks at their TDLD defaults.
void ReadDynamicLoadRecord(ZEZReader& r, int generation, TDLD& d) {
  d = TDLD{};
  d.Mark = dld_file::Text(r, 25);
  d.Axis = r.ReadBoolean() ? LA_Xaxis_ : LA_Yaxis_;
  d.NumOfBaseLoadCases = dld_file::Count(r, 80, "base load cases");
  d.LSStrengthNumOfCombinedCases = dld_file::Count(r, 15, "strength combinations");
  d.LSServiceNumOfCombinedCases = dld_file::Count(r, 15, "serviceability combinations");
  d.NumOfCombinedCases = dld_file::Count(r, 15, "working-stress combinations");
  // Rows shared by the three combination sets are stored for the largest set: counts of 3, 5 and 2
  // give 5 rows.
  const int combinations =
      std::max({d.NumOfCombinedCases, d.LSStrengthNumOfCombinedCases, d.LSServiceNumOfCombinedCases});
  auto flags = [&](int n) {
    for (size_t s = 0; s < 10; ++s) {
      d.ApplySysFactor[size_t(n)][s] = r.ReadBoolean();
      d.ApplySysFactorLC[size_t(n)][s] = r.ReadBoolean();
    }
  };
  if (generation >= 3) {
    d.NumOfSystemFactors[0] = dld_file::Count(r, 15, "strength system factors");
    for (int n = 0; n < d.NumOfSystemFactors[0]; ++n) {
      d.SystemFactor[size_t(n)][0] = dld_file::Text(r, 60);
      flags(n);
    }
    d.NumOfSystemFactors[1] = dld_file::Count(r, 15, "deflection system factors");
    for (int n = 0; n < d.NumOfSystemFactors[1]; ++n) d.SystemFactor[size_t(n)][1] = dld_file::Text(r, 60);
  } else {
    // Here the row count is the largest combination count, not the two factor counts just read.
    // With factor counts 2 and 1 and 4 combinations, four pairs of texts with their flags must be
    // consumed, or the base cases would be read from the wrong place.
    d.NumOfSystemFactors[0] = dld_file::Count(r, 15, "strength system factors");
    d.NumOfSystemFactors[1] = dld_file::Count(r, 15, "deflection system factors");
    for (int n = 0; n < combinations; ++n) {
      d.SystemFactor[size_t(n)][0] = dld_file::Text(r, 60);
      d.SystemFactor[size_t(n)][1] = dld_file::Text(r, 60);
      flags(n);
    }
  }
  for (int c = 0; c < d.NumOfBaseLoadCases; ++c) {
    McKBaseCaseRec& b = d.BaseLoads[size_t(c)];
    b._typ = dld_file::Text(r, 2);
    b._mag = r.ReadString();
    b._Loc = r.ReadString();
    b._Pos = dld_file::Text(r, 6);
    b._j2S = dld_file::Text(r, 6);
    b._j2US = dld_file::Text(r, 6);
    if (generation >= 2) b.ApplyJ2 = r.ReadBoolean();
    if (generation >= 4) b._calculate = r.ReadBoolean();
  }
  d.LoopSpan.UseLoopAsSpan = r.ReadBoolean();
  d.LoopSpan.SpanLoopValue = dld_file::Text(r, 10);
  d.LoopSpan.SpanLCCases = dld_file::Text(r, 20);
  if (generation >= 6) d.LoopSpan.NumUpliftSpans = r.ReadInteger();
  // The working-stress set comes first although its count was read last. Each combination holds
  // one factor per base load case, so the base case count must be known by now.
  dld_file::ReadCombinations(r, d.NumOfCombinedCases, d.NumOfBaseLoadCases, d.CombFactors, d.DeflectionNumber);
  dld_file::ReadCombinations(r, d.LSStrengthNumOfCombinedCases, d.NumOfBaseLoadCases, d.LSStrengthCombFactors,
                             d.LSStrengthDeflectionNumber);
  dld_file::ReadCombinations(r, d.LSServiceNumOfCombinedCases, d.NumOfBaseLoadCases, d.LSServiceCombFactors,
                             d.LSServiceDeflectionNumber);
  // All limits of one combination lie together, so the combination has to be the outer loop.
  for (int k = 0; k < combinations; ++k)
    for (auto& limit : d.DeflectionLim) {
      limit[size_t(k)].Deflect = r.ReadFloat();
      limit[size_t(k)].Ratio = r.ReadInteger();
    }
  if (generation == 4 || generation == 5)
    for (int i = 0; i < 8; ++i) r.ReadBoolean();  // spare flags, not carried
  // Has to follow the reading of the strength combinations, since it derives the j2 flags from
  // their factors.
  if (generation == 1) dld_file::CompleteGeneration1(d);
}

// Texts go out uncut, so one longer than the reader's limit comes back shortened.
void WriteDynamicLoadRecord(ZEZWriter& w, const TDLD& d) {
  w.WriteString(d.Mark);
  w.WriteBoolean(d.Axis == LA_Xaxis_);
  for (int n : {d.NumOfBaseLoadCases, d.LSStrengthNumOfCombinedCases, d.LSServiceNumOfCombinedCases,
                d.NumOfCombinedCases})
    w.WriteInteger(n);
  // Only the rows covered by each factor count are written. Further rows that a record from before
  // generation 3 carried are dropped by the upgrade.
  w.WriteInteger(d.NumOfSystemFactors[0]);
  for (int n = 0; n < d.NumOfSystemFactors[0]; ++n) {
    w.WriteString(d.SystemFactor[size_t(n)][0]);
    for (size_t s = 0; s < 10; ++s) {
      w.WriteBoolean(d.ApplySysFactor[size_t(n)][s]);
      w.WriteBoolean(d.ApplySysFactorLC[size_t(n)][s]);
    }
  }
  w.WriteInteger(d.NumOfSystemFactors[1]);
  for (int n = 0; n < d.NumOfSystemFactors[1]; ++n) w.WriteString(d.SystemFactor[size_t(n)][1]);
  for (int c = 0; c < d.NumOfBaseLoadCases; ++c) {
    const McKBaseCaseRec& b = d.BaseLoads[size_t(c)];
    for (const QString* s : {&b._typ, &b._mag, &b._Loc, &b._Pos, &b._j2S, &b._j2US}) w.WriteString(*s);
    w.WriteBoolean(b.ApplyJ2);
    w.WriteBoolean(b._calculate);
  }
  w.WriteBoolean(d.LoopSpan.UseLoopAsSpan);
  w.WriteString(d.LoopSpan.SpanLoopValue);
  w.WriteString(d.LoopSpan.SpanLCCases);
  w.WriteInteger(d.LoopSpan.NumUpliftSpans);
  dld_file::WriteCombinations(w, d.NumOfCombinedCases, d.NumOfBaseLoadCases, d.CombFactors, d.DeflectionNumber);
  dld_file::WriteCombinations(w, d.LSStrengthNumOfCombinedCases, d.NumOfBaseLoadCases, d.LSStrengthCombFactors,
                              d.LSStrengthDeflectionNumber);
  dld_file::WriteCombinations(w, d.LSServiceNumOfCombinedCases, d.NumOfBaseLoadCases, d.LSServiceCombFactors,
                              d.LSServiceDeflectionNumber);
  // The number of limit rows is not stored; the reader works it out from the same three counts, so
  // the two formulas must stay alike.
  const int combinations =
      std::max({d.NumOfCombinedCases, d.LSStrengthNumOfCombinedCases, d.LSServiceNumOfCombinedCases});
  for (int k = 0; k < combinations; ++k)
    for (const auto& limit : d.DeflectionLim) {
      w.WriteFloat(limit[size_t(k)].Deflect);
      w.WriteInteger(limit[size_t(k)].Ratio);
    }
}

// Expects a full block of kOldestDynamicLoadRecordSize bytes, as the offsets are fixed. The last
// limit entry starts at 9872 and its 16-byte slot ends at 9888.
void ReadOldestDynamicLoadRecord(const QByteArray& bytes, TDLD& d) {
  using namespace dld_file;  // NOLINT: this file's own helpers
  d = TDLD{};
  d.Mark = ShortText(bytes, 0, 11).left(25);
  // The sense is opposite to the streamed layouts: byte 0 means the X axis here, while a true flag
  // means it there.
  d.Axis = std::uint8_t(bytes[11]) == 0 ? LA_Xaxis_ : LA_Yaxis_;
  // Counts that are too high can be cut here instead of raising, because the position of later
  // fields does not depend on them.
  d.NumOfBaseLoadCases = std::min(Int32(bytes, 12), 80);
  d.LSStrengthNumOfCombinedCases = std::min(Int32(bytes, 16), 15);
  d.LSServiceNumOfCombinedCases = std::min(Int32(bytes, 20), 15);
  d.NumOfCombinedCases = std::min(Int32(bytes, 24), 15);
  d.NumOfSystemFactors[0] = std::min(Int32(bytes, 28), 15);
  d.NumOfSystemFactors[1] = std::min(Int32(bytes, 32), 15);
  // Eight rows are stored whatever the counts say. Each takes two 61-byte texts, so row 1 starts
  // at 158 and the eight rows end at 1012, where the flags begin. The flags use 10 bytes of each
  // 16-byte slot.
  for (int n = 0; n < 8; ++n) {
    d.SystemFactor[size_t(n)][0] = ShortText(bytes, 36 + 122 * n, 61);
    d.SystemFactor[size_t(n)][1] = ShortText(bytes, 36 + 122 * n + 61, 61);
    for (int s = 0; s < 10; ++s) {
      d.ApplySysFactor[size_t(n)][size_t(s)] = bytes[1012 + 16 * n + s] != 0;
      d.ApplySysFactorLC[size_t(n)][size_t(s)] = bytes[1140 + 16 * n + s] != 0;
    }
  }
  for (int c = 0; c < 25; ++c) {
    // One case takes 3 + 61 + 61 + 7 + 7 + 7 = 146 bytes, and 25 of them end at 4918, the loop
    // flag.
    const int at = 1268 + 146 * c;
    McKBaseCaseRec& b = d.BaseLoads[size_t(c)];
    b._typ = ShortText(bytes, at, 3);
    b._mag = ShortText(bytes, at + 3, 61);
    b._Loc = ShortText(bytes, at + 64, 61);
    b._Pos = ShortText(bytes, at + 125, 7);
    b._j2S = ShortText(bytes, at + 132, 7);
    b._j2US = ShortText(bytes, at + 139, 7);
  }
  d.LoopSpan.UseLoopAsSpan = bytes[4918] != 0;
  d.LoopSpan.SpanLoopValue = ShortText(bytes, 4919, 11);
  d.LoopSpan.SpanLCCases = ShortText(bytes, 4930, 21);
  // A combination takes 25 factors of 7 bytes and three texts of 5, 190 in all, so a set of eight
  // spans 1520 bytes and the next begins at 4951 + 1520 = 6471. The deflection numbers lie apart,
  // in blocks of 40 bytes behind the three sets.
  auto combinations = [&](int offset, std::array<McKCombinationRec, 15>& set, std::array<QString, 15>& numbers,
                          int numbersOffset) {
    for (int k = 0; k < 8; ++k) {
      const int at = offset + 190 * k;
      for (int c = 0; c < 25; ++c) set[size_t(k)].Factors[size_t(c)] = ShortText(bytes, at + 7 * c, 7);
      set[size_t(k)].K1 = ShortText(bytes, at + 175, 5);
      set[size_t(k)].SF = ShortText(bytes, at + 180, 5);
      set[size_t(k)].DF = ShortText(bytes, at + 185, 5);
      numbers[size_t(k)] = ShortText(bytes, numbersOffset + 5 * k, 5);
    }
  };
  combinations(4951, d.CombFactors, d.DeflectionNumber, 9511);
  combinations(6471, d.LSStrengthCombFactors, d.LSStrengthDeflectionNumber, 9551);
  combinations(7991, d.LSServiceCombFactors, d.LSServiceDeflectionNumber, 9591);
  // Limits are grouped by limit type here and by combination in the stream.
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 8; ++k) {
      const int at = 9632 + 128 * t + 16 * k;
      d.DeflectionLim[size_t(t)][size_t(k)].Deflect = Double(bytes, at);
      d.DeflectionLim[size_t(t)][size_t(k)].Ratio = Int32(bytes, at + 8);
    }
}

void UpgradeDynamicLoadFile(const QString& fileName, int generation) {
  QFile in(fileName);
  if (!in.open(QIODevice::ReadOnly)) throw EReadError(QStringLiteral("Cannot open \"%1\"").arg(fileName));
  std::vector<TDLD> records;
  if (generation == 0) {
    const QByteArray all = in.readAll();
    // Only full blocks become records: 20000 bytes give two, and the remaining 224 are ignored.
    for (qsizetype at = 0; at + kOldestDynamicLoadRecordSize <= all.size(); at += kOldestDynamicLoadRecordSize) {
      ReadOldestDynamicLoadRecord(all.mid(at, kOldestDynamicLoadRecordSize), records.emplace_back());
    }
  } else {
    ZEZReader reader(in);
    // The stored generation is skipped; the argument alone decides the layout.
    reader.ReadInteger();
    const int count = std::max(0, int(reader.ReadInteger()));
    for (int i = 0; i < count; ++i) ReadDynamicLoadRecord(reader, generation, records.emplace_back());
  }
  // On Windows an open handle can block the replacement of the file.
  in.close();
  // Every record was read before the file is replaced.
  ReplaceFileContents(fileName, [&](QIODevice& device) {
    ZEZWriter writer(device);
    writer.WriteInteger(kCurrentDynamicLoadGeneration);
    writer.WriteInteger(int(records.size()));
    for (const TDLD& d : records) WriteDynamicLoadRecord(writer, d);
  });
}

DynamicLoadDataCollectionClass::DynamicLoadDataCollectionClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

DynamicLoadDataCollectionClass::~DynamicLoadDataCollectionClass() = default;

// Load only appends, so a caller who wants a fresh list has to empty it here first.
void DynamicLoadDataCollectionClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_DynamicLoadDataList.Clear();
}

DynamicLoadDataClass* DynamicLoadDataCollectionClass::CreateAdnAddDynamicLoadData() {
  auto* d = p_DynamicLoadDataList.Add(std::make_unique<DynamicLoadDataClass>(this));
  // Numbered after the insertion, so the first item gets 1, in line with the 1-based
  // GetDynamicLoadData. The list owns the item; the returned pointer is only borrowed.
  d->setNumber(p_DynamicLoadDataList.count());
  return d;
}

DynamicLoadDataClass* DynamicLoadDataCollectionClass::GetDynamicLoadData(int i) const {
  return p_DynamicLoadDataList.GetItem(i);
}

bool DynamicLoadDataCollectionClass::Load(const QString& folder, const QString& name) {
  const QString fileName = folder + name + QStringLiteral(".DLD");
  if (!QFileInfo(fileName).isFile()) return false;
  int generation = 0;
  {
    // The inner scope closes the probe before an upgrade replaces the same file.
    QFile probe(fileName);
    if (!probe.open(QIODevice::ReadOnly)) return false;
    try {
      ZEZReader reader(probe);
      generation = reader.ReadInteger();
    } catch (const EReadError&) {
      generation = 0;
    }
  }
  // A first value outside 1 to 6 is the oldest generation's raw record.
  if (generation < 1 || generation > kCurrentDynamicLoadGeneration) generation = 0;
  if (generation != kCurrentDynamicLoadGeneration) UpgradeDynamicLoadFile(fileName, generation);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  ZEZReader reader(file);
  int count = 0;
  try {
    if (reader.ReadInteger() != kCurrentDynamicLoadGeneration) return false;
    count = reader.ReadInteger();
  } catch (const EReadError&) {
    return false;
  }
  for (int i = 0; i < count; ++i) {
    TDLD record;
    // The record is read completely before an item is created, so a damaged one leaves no
    // half-filled item in the list.
    ReadDynamicLoadRecord(reader, kCurrentDynamicLoadGeneration, record);
    CreateAdnAddDynamicLoadData()->DLD = record;
  }
  return true;
}
