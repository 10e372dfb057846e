/*
 * Holds the results of one calculation axis: load cases, reactions, span and material records,
 * check points, data per combination and a summary made on first write. The CreateAndAdd methods
 * and the setters fill it, and callers read it back by distance, span or combination.
 * ClearCheckResults reduces the results and has ParkRecords pack the rest into one block of bytes,
 * so methods that use a record which may be parked call MakeParked first. Snapshots are written by
 * SaveIt and SaveItObjects; CreateLists empties the lists and RestoreObject files the children
 * that come back.
 */
#include "VeskCompCalculationData.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "ResultRecordIO.h"
#include "VeskExceptions.h"
#include "VeskStream.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompResultInterfaces.h"

VESK_CLASS_IMPL(VeskCompCalculationDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompCalculationDataXClass, VeskCompCalculationDataClass)
VESK_CLASS_IMPL(VeskCompCalculationDataYClass, VeskCompCalculationDataClass)

namespace {
bool WithinTolerance(double a, double b) { return std::abs(a - b) < 1e-6; }

// Returns the first item in list order whose key is within the tolerance, not the nearest one, and
// null when there is none.
template <class List, class Key>
auto FirstWithKey(const List& list, double value, Key key) -> decltype(list.GetItem(1)) {
  for (const auto& item : list)
    if (WithinTolerance(key(*item), value)) return item.get();
  return nullptr;
}
}  // namespace

VeskCompCalculationDataClass::VeskCompCalculationDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  setModifySelf(false);
}

VeskCompCalculationDataClass::~VeskCompCalculationDataClass() = default;

void VeskCompCalculationDataClass::CreateOwnedObjects() {
  p_LoadReduction = std::make_unique<LoadReductionClass>(this);
  p_LCCollection = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(this);
  p_CalcLCCollection = std::make_unique<VeskCompCalcLoadCaseCollectionClass>(this);
}

bool VeskCompCalculationDataClass::usesXSpans() const { return true; }

// The Y axis uses the X span list when the member applies the same spans to both. Outside a result
// member the answer is false, unlike in the base class.
bool VeskCompCalculationDataYClass::usesXSpans() const {
  const auto* member = FindCompAncestor<IVeskCompResultMember>(this);
  return member && member->applySameSpan();
}

// ---- clearing ----

void VeskCompCalculationDataClass::SetDefaultData() {
  // Parked records are brought back before anything is cleared. Left packed, a later unpark would
  // add the old reactions and combinations to the emptied lists.
  MakeParked();
  if (p_LoadReduction)
    p_LoadReduction->ClearData();
  else
    p_LoadReduction = std::make_unique<LoadReductionClass>(this);
  if (p_LCCollection)
    p_LCCollection->SetDefaultData();
  else
    p_LCCollection = VeskCompLoadCaseCollectionClass::CreateLoadCaseCollection(this);
  if (p_CalcLCCollection)
    p_CalcLCCollection->ClearLoadCases();
  else
    p_CalcLCCollection = std::make_unique<VeskCompCalcLoadCaseCollectionClass>(this);
  p_PointLoadPlaces.clear();
  p_NotchData.Clear();
  p_CopeData.Clear();
  p_Reactions.Clear();
  p_MemberRigidData.Clear();
  // Points first: they refer to the span and material records.
  p_DesignPoints.Clear();
  p_DrawingPoints.Clear();
  p_CommonSpanData.Clear();
  p_CombinationData.Clear();
  ClearMaterialData();
  notFullyChecked.clear();
  concreteStiffness.clear();
  // The envelope spans the design cases, so its combination count stays.
  const std::int32_t envelope = summary().EnvelopeNumberOfCombination;
  // The reset drops values and lines together, so the envelope count was read beforehand. A new
  // summary is made just for a count other than 0; otherwise the pointer stays null.
  p_Summary.reset();
  if (envelope != 0) editSummary().EnvelopeNumberOfCombination = envelope;
}

// Keeps the reactions, support materials, load cases and summary. The combinations are trimmed in
// place and not removed, so their numbers do not change.
void VeskCompCalculationDataClass::ClearUnusedResults() {
  MakeParked();
  if (p_LoadReduction) p_LoadReduction->ClearData();
  p_NotchData.Clear();
  p_CopeData.Clear();
  p_DesignPoints.Clear();
  p_DrawingPoints.Clear();
  p_EnvelopePoints.Clear();
  p_CheckPointMaterials.Clear();
  p_CommonSpanData.Clear();
  for (const auto& combination : p_CombinationData) combination->ClearUnusedResults();
}

// Goes further than ClearUnusedResults: reactions lose their combination checks, and the rigid
// data, support materials and calculated load cases go. Parking comes last, since the other steps
// work on the live records.
void VeskCompCalculationDataClass::ClearCheckResults() {
  MakeParked();
  ClearUnusedResults();
  for (const auto& reaction : p_Reactions) reaction->ClearCombinationChecks();
  p_MemberRigidData.Clear();
  // Only the bearing checks read a support's grade record.
  p_SupportMaterials.Clear();
  // The point load places are worked out from the load cases, so they are copied before the cases
  // are cleared. Once the cases are gone the block is skipped, and the places saved earlier
  // remain.
  if (p_CalcLCCollection && p_CalcLCCollection->numberOfLoadCases() > 0) {
    p_PointLoadPlaces = PointLoadPlaces();
    p_CalcLCCollection->ClearLoadCases();
  }
  if (p_LCCollection) p_LCCollection->ParkCombinations();
  ParkRecords();
}

namespace {
// A parked snapshot is at most this big unpacked; one naming more is
// refused before anything is allocated for it.
constexpr qsizetype kParkedBytesLimit = qsizetype(16) << 20;

template <class T>
void WriteRaw(VeskMemoryStream& stream, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  stream.Write(&value, qsizetype(sizeof(T)));
}

template <class T>
void ReadRaw(VeskMemoryStream& stream, T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  stream.Read(static_cast<void*>(&value), qsizetype(sizeof(T)));
}

// The next object of the parked snapshot, of class T or derived from it.
template <class T>
std::unique_ptr<T> ReadParkedObject(VeskMemoryStream& stream, VeskObjectClass* parent) {
  // The class id is checked against T before an object is built from the stream. An unknown id or
  // a class not derived from T raises EReadError.
  const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByID(stream.ReadInt32());
  if (!info || !info->InheritsFrom(T::StaticClassInfo()))
    throw EReadError(QStringLiteral("A parked result record is not of its class"));
  std::unique_ptr<VeskObjectClass> object = VeskObjectClass::CreateFromStream(*info, stream, parent);
  return TakeAs<T>(object);
}
}  // namespace

// The records' own snapshots, so that each comes back byte for byte; the
// summary lines are copied whole, padding too. Packed, a typical mark's
// records take about 3 KB of their 54: they are mostly zeros.
void VeskCompCalculationDataClass::ParkRecords() {
  // An earlier block is unpacked first, so that one block holds the whole state. UnparkRecords
  // reads in the order written here: load cases, reduction, calculated cases, reactions,
  // combinations, summary. The two must change together.
  MakeParked();
  // UnparkRecords reads a load case collection without a flag that says whether it is there, so an
  // axis without one is not parked.
  if (!p_LCCollection) return;
  VeskMemoryStream stream;
  p_LCCollection->SaveIt(stream);
  // Emptied, they are parked too; holding load cases or reductions they
  // stay, since those refer to objects outside the snapshot.
  const bool parkReduction = p_LoadReduction && p_LoadReduction->numberOfData() == 0;
  const bool parkCalcCases = p_CalcLCCollection && p_CalcLCCollection->numberOfLoadCases() == 0;
  // The flag tells the reader whether the object follows; without it the next bytes would be taken
  // for a class id.
  stream.WriteInt32(parkReduction ? 1 : 0);
  if (parkReduction) p_LoadReduction->SaveIt(stream);
  stream.WriteInt32(parkCalcCases ? 1 : 0);
  if (parkCalcCases) p_CalcLCCollection->SaveIt(stream);
  stream.WriteInt32(p_Reactions.count());
  result_io::SaveItems(stream, p_Reactions);
  stream.WriteInt32(p_CombinationData.count());
  result_io::SaveItems(stream, p_CombinationData);
  stream.WriteInt32(p_Summary ? 1 : 0);
  if (p_Summary) {
    WriteRaw(stream, p_Summary->values);
    stream.WriteInt32(std::int32_t(p_Summary->lines.size()));
    for (const VeskCompSummaryLineType& line : p_Summary->lines) WriteRaw(stream, line);
  }
  const QByteArray& raw = stream.data();
  // Nothing has been released yet, so a snapshot over the limit leaves the live records in place.
  // UnpackParkedRecords would refuse a block of that size.
  if (raw.size() > kParkedBytesLimit) return;
  // The unpacked size is kept beside the bytes because the packed form does not hold it. The
  // records are released after this line, so a throw while packing loses none of them.
  p_Parked = {PackParkedRecords(raw), raw.size()};
  p_LCCollection.reset();
  if (parkReduction) p_LoadReduction.reset();
  if (parkCalcCases) p_CalcLCCollection.reset();
  p_Reactions.Clear();
  p_CombinationData.Clear();
  p_Summary.reset();
}

namespace {
// Writes seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02. The test stands at the end of the loop so that 0 still writes one byte.
void WriteCount(QByteArray& out, quint64 n) {
  do {
    const char low = char(n & 0x7f);
    n >>= 7;
    out.append(n ? char(low | 0x80) : low);
  } while (n);
}

// A count of at most limit; anything else (too big, cut short) refused.
qsizetype ReadCount(const QByteArray& in, qsizetype& at, qsizetype limit) {
  // At most nine bytes are read, with shifts 0 to 56, so the value stays within 63 bits and fits a
  // qsizetype. A count over the limit, one that goes on past nine bytes and an input that ends
  // early all reach the throw.
  quint64 n = 0;
  for (int shift = 0; shift < 63 && at < in.size(); shift += 7) {
    const quint8 b = quint8(in[at++]);
    n |= quint64(b & 0x7f) << shift;
    if (!(b & 0x80)) {
      if (n > quint64(limit)) break;
      return qsizetype(n);
    }
  }
  throw EReadError(QStringLiteral("A parked result snapshot names more bytes than it was packed from"));
}
}  // namespace

// Runs of literal bytes and of zeros, each with its count: the records are
// mostly zeros, and this packs at memory speed (zlib took three times as
// long as the snapshot it packed). Zero bytes are found a word at a time,
// wherever they stand; a run of fewer than three stays among the literal
// bytes, where it costs no more than the two counts it would take.
QByteArray PackParkedRecords(const QByteArray& raw) {
  // The output repeats one pattern: a literal count, that many bytes, a zero count. The bytes 5 0
  // 0 7 0 0 0 0 become 4, then 5 0 0 7, then 4: the two zeros stay literal and the last four turn
  // into a count, six bytes for eight. Empty input gives empty output.
  constexpr qsizetype kShortestZeroRun = 3;
  constexpr quint64 kLow = 0x7f7f7f7f7f7f7f7full, kHigh = ~kLow;
  QByteArray out;
  out.reserve(raw.size() / 8);
  const char* b = raw.constData();
  const qsizetype n = raw.size();
  // The top bit of each zero byte of the word at i, byte k at bit 8k + 7.
  const auto zeroBytes = [b](qsizetype i) {
    // The little-endian load puts the first byte in memory into the lowest bits on any host, so
    // counting trailing zeros finds the earliest byte.
    const quint64 w = qFromLittleEndian<quint64>(b + i);
    // Adding 0x7f to a byte's low seven bits sets its top bit unless they are all 0; the sum is at
    // most 0xfe, so nothing carries into the next byte. Or-ing in w covers a byte such as 0x80.
    // Inverted, 0x80 is left for each zero byte and 0 for the others.
    return ~(((w & kLow) + kLow) | w | kLow);
  };
  qsizetype literal = 0, i = 0;
  while (i < n) {
    if (i + 8 <= n) {
      const quint64 zeros = zeroBytes(i);
      if (!zeros) {
        i += 8;
        continue;
      }
      i += std::countr_zero(zeros) / 8;
    } else if (b[i] != 0) {
      // Fewer than eight bytes are left, so they are tested one by one; a word read here would run
      // past the end.
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    for (;;) {
      if (end + 8 > n) {
        while (end < n && b[end] == 0) ++end;
        break;
      }
      // Here the same test is inverted to mark the bytes that are not 0, and the first of them
      // ends the run. A word of zeros marks none, and the run goes on by eight.
      if (const quint64 others = ~zeroBytes(end) & kHigh) {
        end += std::countr_zero(others) / 8;
        break;
      }
      end += 8;
    }
    // A run that is too short leaves literal where it is, so its zeros go out with the next
    // literal bytes, while i still moves past them.
    if (end - i >= kShortestZeroRun) {
      WriteCount(out, quint64(i - literal));
      out.append(b + literal, i - literal);
      WriteCount(out, quint64(end - i));
      literal = end;
    }
    i = end;
  }
  // Bytes after the last long zero run form a final pair. Its zero count of 0 is needed because
  // the reader takes a zero count after each literal run.
  if (literal < n) {
    WriteCount(out, quint64(n - literal));
    out.append(b + literal, n - literal);
    WriteCount(out, 0);
  }
  out.squeeze();
  return out;
}

QByteArray UnpackParkedRecords(const QByteArray& packed, qsizetype size) {
  // The size is checked before the buffer is made, so a wrong one raises EReadError and allocates
  // nothing.
  if (size < 0 || size > kParkedBytesLimit)
    throw EReadError(QStringLiteral("A parked result snapshot of %1 bytes is refused").arg(size));
  // Every count is held to what is left of the size, so nothing is made
  // bigger than the snapshot was.
  QByteArray raw(size, Qt::Uninitialized);
  qsizetype at = 0, out = 0;
  while (out < size) {
    const qsizetype literal = ReadCount(packed, at, std::min(size - out, packed.size() - at));
    std::memcpy(raw.data() + out, packed.constData() + at, std::size_t(literal));
    at += literal;
    out += literal;
    // The buffer starts uninitialised, so the zeros have to be written too.
    const qsizetype zeros = ReadCount(packed, at, size - out);
    std::memset(raw.data() + out, 0, std::size_t(zeros));
    out += zeros;
  }
  // Bytes left over mean that the block and the size do not belong together.
  if (at != packed.size()) throw EReadError(QStringLiteral("A parked result snapshot holds more than its size"));
  return raw;
}

// Const so that reading methods can bring the records back; the members it fills are mutable for
// that.
void VeskCompCalculationDataClass::UnparkRecords() const {
  // The block is taken out and the member emptied before an object is read, so code reached from
  // here that asks for the records finds nothing parked and starts no second unpack.
  const Parked parked = std::move(p_Parked);
  p_Parked = {};
  VeskMemoryStream stream(UnpackParkedRecords(parked.bytes, parked.size));
  auto* self = const_cast<VeskCompCalculationDataClass*>(this);
  auto cases = ReadParkedObject<VeskCompLoadCaseCollectionClass>(stream, self);
  // The cases are renumbered and fixed up while still held locally. Their combinations are then
  // parked again, as ClearCheckResults does before it parks the records.
  cases->RenumberComponents();
  cases->FixUp();
  cases->ParkCombinations();
  p_LCCollection = std::move(cases);
  if (stream.ReadInt32() != 0) p_LoadReduction = ReadParkedObject<LoadReductionClass>(stream, self);
  if (stream.ReadInt32() != 0) p_CalcLCCollection = ReadParkedObject<VeskCompCalcLoadCaseCollectionClass>(stream, self);
  // The records are added in the order they were written, so reactions and combinations keep their
  // places in the lists.
  for (std::int32_t i = 0, n = stream.ReadInt32(); i < n; ++i)
    p_Reactions.Add(ReadParkedObject<CalcReactionClass>(stream, self));
  for (std::int32_t i = 0, n = stream.ReadInt32(); i < n; ++i)
    p_CombinationData.Add(ReadParkedObject<CalculationCombinationDataClass>(stream, self));
  // A flag of 0 means there was no summary when the records were parked; p_Summary stays null and
  // summary() reads as blank.
  if (stream.ReadInt32() == 0) return;
  auto summary = std::make_unique<Summary>();
  ReadRaw(stream, summary->values);
  const std::int32_t lines = stream.ReadInt32();
  // The count is tested before the resize, which would otherwise allocate for whatever number the
  // stream gave.
  if (lines < 0 || lines > kSummaryCombinations)
    throw EReadError(QStringLiteral("A parked summary holds %1 lines").arg(lines));
  summary->lines.resize(std::size_t(lines));
  for (VeskCompSummaryLineType& line : summary->lines) ReadRaw(stream, line);
  p_Summary = std::move(summary);
}

// Neither list is among the parked records, so nothing has to be unpacked first.
void VeskCompCalculationDataClass::ClearDrawingResults() {
  p_DrawingPoints.Clear();
  p_EnvelopePoints.Clear();
}

void VeskCompCalculationDataClass::ClearEnvelopeCheckPoints() {
  MakeParked();
  // Written through p_Summary and not editSummary, so that an axis without a summary does not get
  // one just to hold a 0.
  if (p_Summary) p_Summary->values.EnvelopeNumberOfCombination = 0;
  p_EnvelopePoints.Clear();
}

void VeskCompCalculationDataClass::ResetArrays() {
  MakeParked();
  // Makes the summary when there is none, which the next line relies on. With the lines emptied,
  // the getters read 0 or empty text until a setter adds a line again.
  VeskCompCalculationSummaryType& d = editSummary();
  p_Summary->lines.clear();
  d.CriticalComb = p_CombinationData.isEmpty() ? 0 : 1;
}

void VeskCompCalculationDataClass::ResetData(bool drawing) {
  MakeParked();
  if (drawing) {
    for (const auto& point : p_DrawingPoints) point->ResetData();
    return;
  }
  for (const auto& reaction : p_Reactions) reaction->ResetData();
  for (const auto& point : p_DesignPoints) point->ResetData();
}

// ---- creating ----

VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CreateAndAddCheckPoint(bool drawing) {
  if (drawing) return p_DrawingPoints.Add(VeskCompBasicCheckPointClass::CreateBasicCheckPoint(this));
  return p_DesignPoints.Add(VeskCompCheckPointClass::CreateCheckPoint(this));
}

VeskCompEnvelopeCheckPointClass* VeskCompCalculationDataClass::CreateAndAddEnvelopeCheckPoint() {
  return p_EnvelopePoints.Add(std::make_unique<VeskCompEnvelopeCheckPointClass>(this));
}

CalcNotchDataClass* VeskCompCalculationDataClass::CreateAndAddNotchData() {
  return p_NotchData.Add(std::make_unique<CalcNotchDataClass>(this));
}

CalcCopeDataClass* VeskCompCalculationDataClass::CreateAndAddCopeData() {
  return p_CopeData.Add(std::make_unique<CalcCopeDataClass>(this));
}

CalcMemberRigidDataClass* VeskCompCalculationDataClass::CreateAndAddMemberRigidData() {
  return p_MemberRigidData.Add(CalcMemberRigidDataClass::CreateMemberRigidData(this));
}

CalcReactionClass* VeskCompCalculationDataClass::CreateAndAddReaction() {
  MakeParked();
  CalcReactionClass* reaction = p_Reactions.Add(CalcReactionClass::CreateReaction(this));
  const int cases = p_CalcLCCollection ? p_CalcLCCollection->numberOfLoadCases() : 0;
  const int lastSet = p_LCCollection ? p_LCCollection->indexOfLastSetLoadCombination() : 0;
  // With three calculated cases and a last set combination of 5, five rows are made. A missing
  // collection counts as 0.
  for (int i = 0, n = std::max(cases, lastSet); i < n; ++i) reaction->CreateAndAddLCData();
  return reaction;
}

CommonSpanDataClass* VeskCompCalculationDataClass::CreateAndAddCommonSpanData(SpanMaterialTypeSet type) {
  CommonSpanDataClass* span = p_CommonSpanData.Add(CommonSpanDataClass::CreateCommonSpanData(this));
  span->spanMaterialData()->basicData.MaterialType = type;
  return span;
}

TimberCrossLamResultsClass* VeskCompCalculationDataClass::CreateAndAddCrossLamResult(double designLength) {
  auto* result = p_CrossLamResults.Add(std::make_unique<TimberCrossLamResultsClass>(this));
  // DesignLength is the key FindCrossLamResult searches by. A second result of the same length is
  // added without a check, and the search then returns the earlier one.
  result->resultsData.DesignLength = designLength;
  return result;
}

TimberZorIredResultsClass* VeskCompCalculationDataClass::CreateAndAddZorIredResult(double designLength) {
  auto* result = p_ZorIredResults.Add(std::make_unique<TimberZorIredResultsClass>(this));
  result->resultsData.DesignLength = designLength;
  return result;
}

TimberWebbedBeamResultsClass* VeskCompCalculationDataClass::CreateAndAddWebbedBeamResult(double designLength) {
  auto* result = p_WebbedBeamResults.Add(std::make_unique<TimberWebbedBeamResultsClass>(this));
  result->resultsData.DesignLength = designLength;
  return result;
}

// Places of equal material share one entry: the same material at 0 and then at 1200 gives one
// entry and two calls of AddLocation, with created true for the first. created may be null.
CheckPointMaterialDataClass* VeskCompCalculationDataClass::AddCheckPointMaterialData(
    const CheckPointMaterialClass& material, double distance, bool* created) {
  CheckPointMaterialDataClass* entry = FindCheckPointMaterialData(material);
  if (created) *created = entry == nullptr;
  if (!entry) {
    entry = p_CheckPointMaterials.Add(std::make_unique<CheckPointMaterialDataClass>(this));
    entry->materialData()->AssignState(material);
  }
  entry->AddLocation(distance);
  return entry;
}

CheckPointMaterialDataClass* VeskCompCalculationDataClass::FindCheckPointMaterialData(
    const CheckPointMaterialClass& material) const {
  for (const auto& entry : p_CheckPointMaterials)
    if (entry->materialData()->HasSameMaterial(material)) return entry.get();
  return nullptr;
}

// Works as AddCheckPointMaterialData does, but a new entry takes just the support's material data.
SupportMaterialDataClass* VeskCompCalculationDataClass::AddSupportMaterialData(const SupportMaterialClass& material,
                                                                               double distance, bool* created) {
  SupportMaterialDataClass* entry = FindSupportMaterialData(material);
  if (created) *created = entry == nullptr;
  if (!entry) {
    entry = p_SupportMaterials.Add(std::make_unique<SupportMaterialDataClass>(this));
    entry->materialData()->setMaterialData(material.materialData());
  }
  entry->AddLocation(distance);
  return entry;
}

SupportMaterialDataClass* VeskCompCalculationDataClass::FindSupportMaterialData(
    const SupportMaterialClass& material) const {
  for (const auto& entry : p_SupportMaterials)
    if (entry->materialData()->HasSameMaterial(material)) return entry.get();
  return nullptr;
}

void VeskCompCalculationDataClass::ClearMaterialData() {
  p_CheckPointMaterials.Clear();
  p_SupportMaterials.Clear();
}

// Support positions: the spans of the axis's list plus one; none outside a
// member.
int VeskCompCalculationDataClass::SupportPositions() const {
  const auto* member = FindCompAncestor<IVeskCompResultMember>(this);
  return member ? member->GetNumberOfMemberXYSpans(usesXSpans()) + 1 : 0;
}

void VeskCompCalculationDataClass::UpdateCombinationDataList(int n) {
  MakeParked();
  while (p_CombinationData.count() < n)
    p_CombinationData.Add(std::make_unique<CalculationCombinationDataClass>(this));
  // Removed from the end, so the combinations that stay keep their numbers: with five and n = 3,
  // number 5 goes and then 4. std::max makes a negative n stop at 0. The data list above is
  // lengthened but not shortened.
  if (p_LCCollection)
    while (p_LCCollection->numberOfLoadCombinations() > std::max(n, 0))
      p_LCCollection->RemoveLoadCombination(
          p_LCCollection->GetLoadCombination(p_LCCollection->numberOfLoadCombinations()));
  const int positions = SupportPositions();
  for (const auto& combination : p_CombinationData) {
    // The rows are rebuilt for old and new combinations alike, so values stored in them are lost.
    combination->ClearReactionData();
    for (int i = 0; i < positions; ++i) combination->CreateAndAddReactionData();
  }
}

// Widens the envelope by the present drawing points. Nothing is cleared here, so a call after each
// design case gathers the extremes of them all; ClearEnvelopeCheckPoints begins a new envelope.
void VeskCompCalculationDataClass::UpdateEnvelopeCheckPoints() {
  MakeParked();
  std::int32_t& combinations = editSummary().EnvelopeNumberOfCombination;
  // The count does not fall: a case of three combinations after one of five leaves it at 5.
  combinations = std::max(combinations, std::int32_t(p_CombinationData.count()));
  for (const auto& p : p_DrawingPoints) {
    // Points are joined by distance alone, so drawing points of two spans at one place share an
    // envelope point.
    VeskCompEnvelopeCheckPointClass* e = EnvelopeCheckPointOnDistance(p->distanceCal());
    if (!e) {
      e = CreateAndAddEnvelopeCheckPoint();
      e->envelopeData.Distance = p->distanceCal();
    }
    // Or-ing means that a later case cannot clear a flag an earlier one has set.
    e->envelopeData.IsEnvelop = e->envelopeData.IsEnvelop || p->pointData.IsEnvelop;
    e->envelopeData.IsSpecial = e->envelopeData.IsSpecial || p->pointData.IsSpecial;
    e->setNumOfComb(p->numberOfCombinationData());
    for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
      const InternalActionsClass* action = p->GetIntAct(type);
      if (!action) continue;
      EnvelopeInternalActionsClass* envelope = e->SetInternalAction(type);
      // The two objects may hold different numbers of combinations; the smaller number keeps both
      // lookups inside their lists.
      const int n = std::min(action->numberOfCombinationData(), envelope->numberOfCombinationData());
      for (int j = 1; j <= n; ++j) {
        const double value = action->GetCombinationData(j)->resultValue();
        EnvelopeInternalActionsCombinationDataClass* item = envelope->GetCombinationData(j);
        // With extremes 10 and -4, a value of 12 raises the maximum and leaves the minimum.
        if (item->resultValueMax() < value) item->setResultValueMax(value);
        if (item->resultValueMin() > value) item->setResultValueMin(value);
      }
    }
  }
  // New points were added at the end, and SmoothEnvelope needs the list ordered by distance.
  SortEnvelopeCheckPointList();
}

// Works in two stages. Neighbours of special points first share results or are dropped. Then, for
// each combination, side and action, the first point that stands above the line between two drawn
// points is flagged as part of the envelope. The selected mark serves both stages: for points to
// remove, then for points already dealt with.
void VeskCompCalculationDataClass::SmoothEnvelope() {
  const auto* member = FindCompAncestor<IVeskCompMember>(this);
  const double memberLength = member ? member->memberLength() : 0;
  for (const auto& point : p_EnvelopePoints) point->setSelected(false);
  // A special point and its neighbour 0.001 away share their extremes; a
  // neighbour at an end of the member gives way to the special point.
  for (const auto& p : p_EnvelopePoints) {
    if (!p->isSpecial()) continue;
    for (double offset : {-0.001, 0.001}) {
      VeskCompEnvelopeCheckPointClass* q = EnvelopeCheckPointOnDistance(p->distance() + offset);
      if (!q || q == p.get()) continue;
      p->UpdateResults(*q);
      q->UpdateResults(*p);
      // The ends are compared exactly, and without a member just 0 counts as an end. The neighbour
      // is marked and not deleted, because the outer loop is still walking the list.
      if (q->distance() == 0 || (member && q->distance() == memberLength)) {
        q->setSelected(true);
        p->envelopeData.IsEnvelop = q->isEnvelop();
      }
    }
  }
  // Runs from last to first, so a deletion does not shift the points still to be visited.
  for (int i = p_EnvelopePoints.count(); i >= 1; --i)
    if (p_EnvelopePoints.GetItem(i)->selected()) p_EnvelopePoints.Delete(i);
  if (const auto* resultMember = FindCompAncestor<IVeskCompResultMember>(this);
      resultMember && resultMember->hasLoadCaseD())
    for (const auto& point : p_EnvelopePoints) point->envelopeData.IsSpecial = false;

  const int n = p_EnvelopePoints.count();
  for (int c = 1; c <= summary().EnvelopeNumberOfCombination; ++c)
    for (bool maximum : {false, true})
      for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
        // value() below reads the item without a check, so a point has to pass this test first.
        const auto hasItem = [&](const VeskCompEnvelopeCheckPointClass* point) {
          const EnvelopeInternalActionsClass* action = point->GetIntAct(type);
          return action && action->numberOfCombinationData() >= c;
        };
        const auto drawn = [&](const VeskCompEnvelopeCheckPointClass* point) {
          return point->ShouldDrawPoint(type, c, maximum) && hasItem(point);
        };
        // The lower side is compared by magnitude: a minimum of -8 counts as 8, and one test for
        // lying above serves both sides.
        const auto value = [&](const VeskCompEnvelopeCheckPointClass* point) {
          const EnvelopeInternalActionsCombinationDataClass* item = point->GetIntAct(type)->GetCombinationData(c);
          return maximum ? item->resultValueMax() : std::abs(item->resultValueMin());
        };
        for (const auto& point : p_EnvelopePoints) point->setSelected(false);
        for (int i = 1; i <= n; ++i) {
          VeskCompEnvelopeCheckPointClass* pi = p_EnvelopePoints.GetItem(i);
          if (pi->selected()) continue;
          pi->setSelected(true);
          if (!drawn(pi)) continue;
          // The next drawn point ends the chord; without one there is nothing to compare with.
          int j = i + 1;
          while (j <= n && !drawn(p_EnvelopePoints.GetItem(j))) ++j;
          if (j > n) continue;
          const VeskCompEnvelopeCheckPointClass* pj = p_EnvelopePoints.GetItem(j);
          // The cross product below tells the side by its sign. For a chord from value 0 at
          // distance 0 to value 10 at distance 10, a point at 4 with value 6 gives 10 * 6 - 10 * 4
          // = 20 and is flagged; with value 3 it gives -10 and is passed over.
          const double dx = pj->distance() - pi->distance(), dy = value(pj) - value(pi);
          for (int k = i + 1; k < j; ++k) {
            VeskCompEnvelopeCheckPointClass* pk = p_EnvelopePoints.GetItem(k);
            if (!hasItem(pk)) continue;
            // Left of the chord from i to j: above it when distance grows to
            // the right.
            if (dx * (value(pk) - value(pi)) - dy * (pk->distance() - pi->distance()) > 0) {
              EnvelopeInternalActionsCombinationDataClass* item = pk->GetIntAct(type)->GetCombinationData(c);
              if (maximum)
                item->setIsEnvelopMax(true);
              else
                item->setIsEnvelopMin(true);
              // The flagged point stays unmarked, so the outer loop comes to it as a start of its
              // own. Points passed before it are marked and skipped.
              break;
            }
            pk->setSelected(true);
          }
        }
      }
}

namespace check_point_order {
// Distances to the micrometre: points that close keep their list order. A
// comparison within a tolerance would not be transitive, which a sort
// needs: 0 and 1.2e-6 would each be equal to 0.6e-6 and so left unsorted.
double DistanceKey(double distance) { return std::round(distance * 1e6); }
}  // namespace check_point_order

// The span comes first, so where two spans meet at one distance the point of the lower span stands
// ahead. SegmentLength depends on this order.
void VeskCompCalculationDataClass::SortCheckPointList(bool drawing) {
  using check_point_order::DistanceKey;
  const auto less = [](const VeskCompBasicCheckPointClass* a, const VeskCompBasicCheckPointClass* b) {
    if (a->spanIndex() != b->spanIndex()) return a->spanIndex() < b->spanIndex();
    return DistanceKey(a->distance()) < DistanceKey(b->distance());
  };
  if (drawing)
    p_DrawingPoints.Sort(less);
  else
    p_DesignPoints.Sort(less);
  // Design points are numbered from 1 whichever list was sorted; drawing points get no number
  // here.
  int number = 0;
  for (const auto& point : p_DesignPoints) point->setNumber(++number);
}

void VeskCompCalculationDataClass::SortEnvelopeCheckPointList() {
  p_EnvelopePoints.Sort([](const VeskCompEnvelopeCheckPointClass* a, const VeskCompEnvelopeCheckPointClass* b) {
    return check_point_order::DistanceKey(a->distance()) < check_point_order::DistanceKey(b->distance());
  });
}

void VeskCompCalculationDataClass::RemoveCheckPoint(VeskCompBasicCheckPointClass* point, bool drawing) {
  // drawing has to name the list that holds the point, as the other one is not searched.
  if (drawing)
    p_DrawingPoints.Remove(point);
  else
    p_DesignPoints.Remove(dynamic_cast<VeskCompCheckPointClass*>(point));
}

// ---- finding ----

namespace {
template <class List, class Pick>
VeskCompBasicCheckPointClass* FirstPoint(const List& list, Pick pick) {
  for (const auto& point : list)
    if (pick(*point)) return point.get();
  return nullptr;
}

// The nearest candidate; ties keep the first in list order.
template <class List, class Candidate>
VeskCompBasicCheckPointClass* NearestPoint(const List& list, double distance, Candidate candidate) {
  VeskCompBasicCheckPointClass* best = nullptr;
  double bestGap = 0;
  for (const auto& point : list) {
    if (!candidate(*point)) continue;
    const double gap = std::abs(point->distance() - distance);
    // The test for null lets in the first candidate whatever its gap. With points at 900 and 1100
    // and a distance of 1000 both gaps are 100, and the first in the list stays.
    if (!best || gap < bestGap) {
      best = point.get();
      bestGap = gap;
    }
  }
  return best;
}
}  // namespace

VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CheckPointOnDistance(int spanIndex, bool drawing,
                                                                               double distance) const {
  const auto pick = [&](const VeskCompBasicCheckPointClass& p) {
    return p.spanIndex() == spanIndex && WithinTolerance(p.distance(), distance);
  };
  return drawing ? FirstPoint(p_DrawingPoints, pick) : FirstPoint(p_DesignPoints, pick);
}

// The span is ignored, so of two points at one distance the earlier in the list is returned.
VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CheckPointOnDistanceInd(bool drawing,
                                                                                  double distance) const {
  const auto pick = [&](const VeskCompBasicCheckPointClass& p) { return WithinTolerance(p.distance(), distance); };
  return drawing ? FirstPoint(p_DrawingPoints, pick) : FirstPoint(p_DesignPoints, pick);
}

VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CheckPointClosestToDistance(bool drawing,
                                                                                      double distance) const {
  // The drawing search looks to the right, with 1e-6 of slack: for 1000 and points at 990 and 1050
  // it returns 1050, and null when no point qualifies. Design points count on either side, so
  // there 990 is returned.
  if (drawing)
    return NearestPoint(p_DrawingPoints, distance,
                        [&](const VeskCompBasicCheckPointClass& p) { return p.distance() >= distance - 1e-6; });
  return NearestPoint(p_DesignPoints, distance, [](const VeskCompBasicCheckPointClass&) { return true; });
}

// Strictly before the distance and without a tolerance, so a point at the distance itself is
// passed over. Null when no point lies before it.
VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CheckPointClosestToDistanceLeft(bool drawing,
                                                                                          double distance) const {
  const auto before = [&](const VeskCompBasicCheckPointClass& p) { return p.distance() < distance; };
  return drawing ? NearestPoint(p_DrawingPoints, distance, before) : NearestPoint(p_DesignPoints, distance, before);
}

VeskCompBasicCheckPointClass* VeskCompCalculationDataClass::CheckPointClosestToDistanceRight(bool drawing,
                                                                                           double distance) const {
  const auto after = [&](const VeskCompBasicCheckPointClass& p) { return p.distance() > distance; };
  return drawing ? NearestPoint(p_DrawingPoints, distance, after) : NearestPoint(p_DesignPoints, distance, after);
}

VeskCompEnvelopeCheckPointClass* VeskCompCalculationDataClass::EnvelopeCheckPointOnDistance(double distance) const {
  return FirstWithKey(p_EnvelopePoints, distance, [](const auto& p) { return p.distance(); });
}

CalcNotchDataClass* VeskCompCalculationDataClass::FindNotchOnDistance(double distance) const {
  return FirstWithKey(p_NotchData, distance, [](const auto& n) { return n.notchData.Location; });
}

CalcNotchDataClass* VeskCompCalculationDataClass::FindNotchOnOHLength(double length) const {
  return FirstWithKey(p_NotchData, length, [](const auto& n) { return n.notchData.OHLength; });
}

CalcCopeDataClass* VeskCompCalculationDataClass::FindCopeOnDistance(double distance) const {
  return FirstWithKey(p_CopeData, distance, [](const auto& c) { return c.copeData.Location; });
}

CalcMemberRigidDataClass* VeskCompCalculationDataClass::FindMemberRigidDataAtDistance(double distance) const {
  return FirstWithKey(p_MemberRigidData, distance, [](const auto& r) { return r.distance(); });
}

// Tells apart rigid records that share a distance: the first one there of a listed type is
// returned. An empty type list matches nothing.
CalcMemberRigidDataClass* VeskCompCalculationDataClass::FindMemberRigidDataAtDistanceByType(
    std::initializer_list<MemberRigidDataTypeSet> types, double distance) const {
  for (const auto& item : p_MemberRigidData)
    if (WithinTolerance(item->distance(), distance) &&
        std::find(types.begin(), types.end(), item->rigidDataType()) != types.end())
      return item.get();
  return nullptr;
}

std::vector<double> VeskCompCalculationDataClass::PointLoadPlaces() const {
  // After ClearCheckResults the load cases are gone and the places it saved are the answer.
  // MakeParked is not needed: the calculated cases are parked just when they hold no load case,
  // and a null collection leads to the same saved list.
  if (!p_CalcLCCollection || p_CalcLCCollection->numberOfLoadCases() == 0) return p_PointLoadPlaces;
  std::vector<double> places;
  for (int i = 1; i <= p_CalcLCCollection->numberOfLoadCases(); ++i) {
    const VeskCompCalcLoadCaseClass* c = p_CalcLCCollection->GetLoadCase(i);
    for (int j = 1; j <= c->numberOfPointLoads(); ++j) places.push_back(c->GetPointLoad(j)->pointData.Ptloc);
  }
  return places;
}

CalcReactionClass* VeskCompCalculationDataClass::FindReactionAtDistance(double distance) const {
  // Reactions may be parked, so the first search after parking unpacks the whole block.
  MakeParked();
  return FirstWithKey(p_Reactions, distance, [](const auto& r) { return r.distance(); });
}

TimberCrossLamResultsClass* VeskCompCalculationDataClass::FindCrossLamResult(double designLength) const {
  return FirstWithKey(p_CrossLamResults, designLength, [](const auto& r) { return r.resultsData.DesignLength; });
}

TimberZorIredResultsClass* VeskCompCalculationDataClass::FindZorIredResult(double designLength) const {
  return FirstWithKey(p_ZorIredResults, designLength, [](const auto& r) { return r.resultsData.DesignLength; });
}

TimberWebbedBeamResultsClass* VeskCompCalculationDataClass::FindWebbedBeamResult(double designLength) const {
  return FirstWithKey(p_WebbedBeamResults, designLength, [](const auto& r) { return r.resultsData.DesignLength; });
}

// ---- reading ----

SpanMaterialDataClass* VeskCompCalculationDataClass::GetSpanMaterialData(int span) const {
  const CommonSpanDataClass* data = p_CommonSpanData.GetItem(span);
  return data ? data->spanMaterialData() : nullptr;
}

BasicWorkStressClass* VeskCompCalculationDataClass::GetBasicWS(int span) const {
  const CommonSpanDataClass* data = p_CommonSpanData.GetItem(span);
  return data ? data->basicWorkStress() : nullptr;
}

CapacityFactorsClass* VeskCompCalculationDataClass::GetCapacityFactors(int span) const {
  const CommonSpanDataClass* data = p_CommonSpanData.GetItem(span);
  return data ? data->capacityFactors() : nullptr;
}

namespace {
// Both numbers count from 1. The column limit comes from the caller because the tables of a line
// differ in width; an action type, which counts from 0, is passed as type + 1.
bool InSummary(int combination, int column, int columns) {
  return combination >= 1 && combination <= kSummaryCombinations && column >= 1 && column <= columns;
}
}  // namespace

// For reading: makes neither a summary nor a line, and gives null for a combination beyond the
// lines made so far.
const VeskCompSummaryLineType* VeskCompCalculationDataClass::Line(int combination) const {
  MakeParked();
  return p_Summary && combination >= 1 && combination <= int(p_Summary->lines.size())
             ? &p_Summary->lines[std::size_t(combination - 1)]
             : nullptr;
}

// For writing: makes the summary and the missing lines. Writing combination 5 when two lines exist
// adds 3, 4 and 5, with 3 and 4 at their defaults. The pointer is good until the lines grow again
// or the summary is dropped.
VeskCompSummaryLineType* VeskCompCalculationDataClass::EditLine(int combination) {
  MakeParked();
  if (combination < 1 || combination > kSummaryCombinations) return nullptr;
  editSummary();
  std::vector<VeskCompSummaryLineType>& lines = p_Summary->lines;
  if (int(lines.size()) < combination) {
    // Room for every combination of the axis at once, not one by one.
    if (lines.capacity() < std::size_t(combination))
      lines.reserve(std::size_t(std::max(combination, p_CombinationData.count())));
    lines.resize(std::size_t(combination));
  }
  return &lines[std::size_t(combination - 1)];
}

double VeskCompCalculationDataClass::GetOutPutValues(int combination, int column) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, column, kSummaryColumns) ? l->OutPutValues[column - 1] : 0;
}

void VeskCompCalculationDataClass::SetOutPutValues(int combination, int column, double value) {
  // Tested ahead of EditLine, so a wrong column adds no line. The pointer used below is not null,
  // because EditLine accepts each combination that passes here. The other setters follow the same
  // pattern.
  if (!InSummary(combination, column, kSummaryColumns)) return;
  EditLine(combination)->OutPutValues[column - 1] = value;
}

QString VeskCompCalculationDataClass::GetOutPutStrings(int combination, int column) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, column, kSummaryColumns) ? l->OutPutStrings[column - 1].ToString() : QString();
}

void VeskCompCalculationDataClass::SetOutPutStrings(int combination, int column, const QString& value) {
  if (!InSummary(combination, column, kSummaryColumns)) return;
  VeskStoreText(EditLine(combination)->OutPutStrings[column - 1], value);
}

double VeskCompCalculationDataClass::GetAllf_F(int combination, ActionTypeSet type) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, int(type) + 1, kActionTypeCount) ? l->Allf_F[type] : 0;
}

void VeskCompCalculationDataClass::SetAllf_F(int combination, ActionTypeSet type, double value) {
  if (!InSummary(combination, int(type) + 1, kActionTypeCount)) return;
  EditLine(combination)->Allf_F[type] = value;
}

QChar VeskCompCalculationDataClass::GetFailStr(int combination) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l ? QChar(l->FailStr) : QChar();
}

void VeskCompCalculationDataClass::SetFailStr(int combination, QChar value) {
  if (InSummary(combination, 1, 1)) EditLine(combination)->FailStr = value.unicode();
}

QString VeskCompCalculationDataClass::GetFailLocn(int combination) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l ? l->FailLocn.ToString() : QString();
}

double VeskCompCalculationDataClass::GetChartMax(int combination, int chart) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, chart, kChartEntries) ? l->ChartMax[chart - 1] : 0;
}

void VeskCompCalculationDataClass::SetChartMax(int combination, int chart, double value) {
  if (InSummary(combination, chart, kChartEntries)) EditLine(combination)->ChartMax[chart - 1] = value;
}

QString VeskCompCalculationDataClass::GetChartMaxString(int combination, int chart) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, chart, kChartEntries) ? l->ChartMaxString[chart - 1].ToString() : QString();
}

void VeskCompCalculationDataClass::SetChartMaxString(int combination, int chart, const QString& value) {
  if (InSummary(combination, chart, kChartEntries)) VeskStoreText(EditLine(combination)->ChartMaxString[chart - 1], value);
}

int VeskCompCalculationDataClass::GetDefLimitArray(int combination, int entry) const {
  const VeskCompSummaryLineType* l = Line(combination);
  return l && InSummary(combination, entry, kChartEntries) ? l->DefLimitArray[entry - 1] : 0;
}

void VeskCompCalculationDataClass::SetDefLimitArray(int combination, int entry, int value) {
  // Kept in one byte, so values from 0 to 255 read back unchanged.
  if (InSummary(combination, entry, kChartEntries)) EditLine(combination)->DefLimitArray[entry - 1] = std::uint8_t(value);
}

bool VeskCompCalculationDataClass::calculatedOk() const {
  // One raised flag is enough for false. Without a summary the flags of the blank record are read,
  // so the answer then says nothing about a calculation.
  const VeskCompCalculationSummaryType& d = summary();
  return !(d.BeamOverStressed || d.DeflectionExceeded || d.AxialExceeded || d.ShearExceeded || d.MomentExceeded ||
           d.EndReactExceeded || d.InterReactExceeded || d.BearingFailure || d.HoleFailed || d.DynamicExceeded);
}

// Reads the design points, so it answers false once ClearUnusedResults has removed them.
bool VeskCompCalculationDataClass::hasHole() const {
  for (const auto& point : p_DesignPoints)
    if (point->pointData.HasHole) return true;
  return false;
}

// The first combination is always taken (any magnitude beats the negative
// start), a later one only when strictly larger; a combination without the
// value is passed over.
template <class Value>
CalculationCombinationDataClass* VeskCompCalculationDataClass::LargestCombination(Value value) const {
  MakeParked();
  CalculationCombinationDataClass* best = nullptr;
  // Just below 0, so that a first value of 0 is still strictly larger and its combination is
  // taken.
  double most = -DBL_MIN;
  for (const auto& combination : p_CombinationData) {
    double v = 0;
    if (!value(*combination, v)) continue;
    // Of -8, 5 and 8 the first stays, since magnitude 8 is not larger than 8.
    if (std::abs(v) > most) {
      most = std::abs(v);
      best = combination.get();
    }
  }
  return best;
}

CalculationCombinationDataClass* VeskCompCalculationDataClass::maxBearingStress() const {
  return LargestCombination([](const CalculationCombinationDataClass& c, double& v) {
    v = c.bearingRatio();
    return true;
  });
}

// A combination without critical values for the action is skipped; when that holds for all of them
// the result is null.
CalculationCombinationDataClass* VeskCompCalculationDataClass::GetMaxDesignValue(ActionTypeSet type) const {
  return LargestCombination([type](const CalculationCombinationDataClass& c, double& v) {
    const CriticalValuesClass* critical = c.GetCriticalValues(type);
    if (critical) v = critical->designValue();
    return critical != nullptr;
  });
}

CalculationCombinationDataClass* VeskCompCalculationDataClass::GetMaxStressFactor(ActionTypeSet type) const {
  return LargestCombination([type](const CalculationCombinationDataClass& c, double& v) {
    const CriticalValuesClass* critical = c.GetCriticalValues(type);
    if (critical) v = critical->checkRatio();
    return critical != nullptr;
  });
}

// A plain sum of the stored strains. Points that hold fewer combinations are passed over, and a
// combination below 1 gives 0.
double VeskCompCalculationDataClass::GetTotalAxialStrain(int combination) const {
  double total = 0;
  for (const auto& point : p_DesignPoints)
    if (combination >= 1 && combination <= point->numberOfCombinationData())
      total += point->GetCombinationData(combination)->combData.AxialStrain;
  return total;
}

// Measures back to the previous design point in list order, so the list must be sorted: with
// points at 0, 500 and 1200 the third gives 700. The first has none before it and gives 0.
double VeskCompCalculationDataClass::SegmentLength(const VeskCompBasicCheckPointClass* point) const {
  const int i = p_DesignPoints.IndexOf(dynamic_cast<const VeskCompCheckPointClass*>(point));
  if (i <= 1) return 0;
  return point->distance() - p_DesignPoints.GetItem(i - 1)->distance();
}

// Away from the supports deflection is checked. At a reaction it is checked just for a point of a
// cantilever span, and without a member to ask the answer is false.
bool VeskCompCalculationDataClass::CheckDeflectionAtPoint(const VeskCompBasicCheckPointClass* point) const {
  if (!point) return false;
  if (!FindReactionAtDistance(point->distance())) return true;
  const auto* member = FindCompAncestor<IVeskCompResultMember>(this);
  return member && member->IsCantileverSpan(usesXSpans(), point->spanIndex());
}

// ---- snapshots ----

void VeskCompCalculationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // The snapshot read now holds every record the parked one held; the
  // objects parked with them stand empty until it replaces them.
  if (recordsParked()) {
    if (!p_LoadReduction) p_LoadReduction = std::make_unique<LoadReductionClass>(this);
    if (!p_CalcLCCollection) p_CalcLCCollection = std::make_unique<VeskCompCalcLoadCaseCollectionClass>(this);
  }
  // The packed records are thrown away and not unpacked; kept, a later unpark would add them to
  // the restored ones.
  p_Parked = {};
  p_DesignPoints.Clear();
  p_DrawingPoints.Clear();
  p_EnvelopePoints.Clear();
  p_CommonSpanData.Clear();
  p_CheckPointMaterials.Clear();
  p_SupportMaterials.Clear();
  p_NotchData.Clear();
  p_CopeData.Clear();
  p_Reactions.Clear();
  p_MemberRigidData.Clear();
  p_CombinationData.Clear();
  p_CrossLamResults.Clear();
  p_ZorIredResults.Clear();
  p_WebbedBeamResults.Clear();
}

// Drawing points, the envelope and the product results stay out: they are
// drawn from the last calculation only.
void VeskCompCalculationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  // Parked records are brought back so that the snapshot holds them. RestoreObject files children
  // by class, and within a list the saved order becomes the restored order.
  MakeParked();
  result_io::SaveIfPresent(stream, p_LoadReduction);
  result_io::SaveIfPresent(stream, p_LCCollection);
  result_io::SaveIfPresent(stream, p_CalcLCCollection);
  result_io::SaveItems(stream, p_NotchData);
  result_io::SaveItems(stream, p_CopeData);
  result_io::SaveItems(stream, p_Reactions);
  result_io::SaveItems(stream, p_MemberRigidData);
  result_io::SaveItems(stream, p_CommonSpanData);
  result_io::SaveItems(stream, p_DesignPoints);
  result_io::SaveItems(stream, p_CombinationData);
  result_io::SaveItems(stream, p_CheckPointMaterials);
  result_io::SaveItems(stream, p_SupportMaterials);
  VeskObjectClass::SaveItObjects(stream);
}

// The first slot or list whose class fits takes the child and the chain stops. IsA accepts derived
// classes too, so a class derived from another one in the chain has to be tried ahead of it. A
// child that none takes is freed when the method returns.
void VeskCompCalculationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  result_io::ReplaceOwned(child, p_LoadReduction) || result_io::ReplaceOwned(child, p_LCCollection) ||
      result_io::ReplaceOwned(child, p_CalcLCCollection) || result_io::FileInto(child, p_NotchData) ||
      result_io::FileInto(child, p_CopeData) || result_io::FileInto(child, p_Reactions) ||
      result_io::FileInto(child, p_MemberRigidData) ||
      result_io::FileInto(child, p_CommonSpanData) || result_io::FileInto(child, p_DesignPoints) ||
      result_io::FileInto(child, p_CombinationData) || result_io::FileInto(child, p_CheckPointMaterials) ||
      result_io::FileInto(child, p_SupportMaterials);
}

const VeskCompCalculationSummaryType& VeskCompCalculationDataClass::summary() const {
  MakeParked();
  static const VeskCompCalculationSummaryType blank{};
  return p_Summary ? p_Summary->values : blank;
}

// The reference is good until the summary is dropped, as by SetDefaultData or ParkRecords.
VeskCompCalculationSummaryType& VeskCompCalculationDataClass::editSummary() {
  MakeParked();
  if (!p_Summary) p_Summary = std::make_unique<Summary>();
  return p_Summary->values;
}

// Without a summary the default record is written, so a snapshot reads the
// same whether or not the member was calculated.
void VeskCompCalculationDataClass::SaveIt(VeskMemoryStream& stream) {
  MakeParked();
  VeskObjectClass::SaveIt(stream);
  auto record = std::make_unique<VeskCompCalculationDataSaveDataType>();
  if (p_Summary) {
    record->values = p_Summary->values;
    record->NumberOfLines = std::int32_t(p_Summary->lines.size());
    // The lines fit the fixed array because EditLine, RestoreIt and UnparkRecords each hold their
    // number to kSummaryCombinations.
    std::copy(p_Summary->lines.begin(), p_Summary->lines.end(), record->lines);
  }
  WriteSaveRecord(stream, *record);
}

void VeskCompCalculationDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  auto record = std::make_unique<VeskCompCalculationDataSaveDataType>();
  ReadSaveRecord(stream, *record, "VeskCompCalculationDataClass");
  // Makes a summary even from a default record, so after a restore p_Summary is set also for an
  // axis that had none when saved.
  editSummary() = record->values;
  // The count comes from the stream and is held to the size of the array: -1 becomes 0, and too
  // large a number becomes kSummaryCombinations.
  const int lines = std::clamp(record->NumberOfLines, 0, kSummaryCombinations);
  p_Summary->lines.assign(record->lines, record->lines + lines);
}
