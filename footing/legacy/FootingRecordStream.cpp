/*
 * Moves footing records between files and TFootingRecord. For the streamed versions Walk names the
 * fields once and In or Out decides whether each is read or written, so both directions keep one
 * order. Version 1 has no such stream: Fixed decodes its values from set byte offsets. Both ways
 * of reading reset the record first and refuse numbers that are not finite.
 */
#include "FootingRecordStream.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

#include "VeskExceptions.h"
#include "VeskLegacyIniFile.h"  // DecodeWindows1252
#include "VeskTextChecks.h"
#include "VeskZEZStream.h"

namespace footing_record_stream {

// A damaged number must not reach a footing's sizes or loads.
double Finite(double v) {
  if (!std::isfinite(v)) throw EReadError(QStringLiteral("a number is not finite"));
  return v;
}

// One walk over the fields in stream order serves reading and writing.
template <class IO, class Record>
void Walk(IO& io, Record& r, bool withIncludeWt) {
  // The order of these calls is the file format: a field moved, added or dropped here shifts all
  // that follow it, and existing files no longer read.
  io.Text(r.Mark);
  io.Text(r.Description);
  io.Int(r.SoilBearingPressure);
  io.Int(r.FoundingDepth);
  io.Int(r.FootingDepth);
  io.Int(r.UpStand);
  io.Int(r.FootingShape);
  io.Int(r.MinimiumDiameter);
  io.Float(r.RectangleWidth);
  io.Float(r.AdditionalGravityLoad);
  io.Float(r.MassOfConcrete);
  io.Bool(r.CheckForUpLift);
  // Version 2 goes straight on to the uplift load here; asking for a flag would meet that number
  // instead.
  if (withIncludeWt) io.Bool(r.IncludeWtFooting);
  io.Float(r.AdditionalUpliftLoad);
  io.Text(r.SoilType);
  io.Bool(r.ModifyFoundingDepth);
  io.Text(r.Notes);
  // No count is stored with the entries. The length of the array alone says how many are read, so
  // changing it changes the format; the same holds for the eccentricity entries below.
  for (auto& entry : r.MarkToDesign) {
    io.Text(entry.Mark);
    io.Int(entry.Reaction);
  }
  io.Int(r.Eccentricity);
  io.Int(r.RectangleEdgeDistance1);
  io.Float(r.UpRectangleWidth);
  io.Bool(r.CalculatedOk);
  io.Bool(r.CalculationQuerry);
  io.Float(r.AppliedGravityLoad);
  io.Float(r.AppliedUpLiftLoad);
  for (auto& ecc : r.EccentricityRecord) {
    io.Text(ecc.Mark);
    io.Int(ecc.XOffSet);
    io.Int(ecc.YOffSet);
    io.Int(ecc.XFrom);
    io.Int(ecc.YFrom);
    io.Int(ecc.Reaction);
  }
  io.Bool(r.LockDepth);
  io.Bool(r.LockWidth);
  io.Date(r.DateMarkCreated);
  io.Date(r.DateMarkLastEdited);
  for (auto* v : {&r.Diameter, &r.Edge, &r.UpDiameter, &r.UpFootingDepth, &r.UpEdge}) io.Int(*v);
  for (auto* v : {&r.BearingArea, &r.WeightConc, &r.WeightSoil, &r.FrictionAngle, &r.SoilMass, &r.GravityLoad,
                  &r.UpLiftLoad, &r.FinalBearingPressure_, &r.GravityBearingPressure, &r.EccentricityBearingPressure})
    io.Float(*v);
}

// The reading side of Walk: each function assigns to the field it is given. Its function names
// have to match those of Out.
struct In {
  ZEZReader& r;
  void Text(QString& v) { v = r.ReadString(); }
  void Int(std::int32_t& v) { v = r.ReadInteger(); }
  void Float(double& v) { v = Finite(r.ReadFloat()); }
  void Bool(bool& v) { v = r.ReadBoolean(); }
  void Date(double& v) { v = Finite(r.ReadDateTime()); }
};

// The writing side of Walk. It takes values and const references, so that Walk also runs over a
// const record.
struct Out {
  ZEZWriter& w;
  void Text(const QString& v) { w.WriteString(v); }
  void Int(std::int32_t v) { w.WriteInteger(v); }
  void Float(double v) { w.WriteFloat(v); }
  void Bool(bool v) { w.WriteBoolean(v); }
  void Date(double v) { w.WriteDateTime(v); }
};

// The fixed fields of a version-1 record, little-endian.
class Fixed {
 public:
  // Keeps only a reference, so the bytes must outlive this object. The exact size is checked once
  // here, which catches a short read and lets the functions below use the layout's offsets without
  // checking them again.
  explicit Fixed(const QByteArray& bytes) : p_Bytes(bytes) {
    if (bytes.size() != kFootingVersion1RecordSize) throw EReadError(QStringLiteral("Stream read error"));
  }
  std::int32_t Int(qint64 at) const { return qFromLittleEndian<std::int32_t>(p_Bytes.constData() + at); }
  // The signed type matters: a byte of 0xFF gives -1, not 255.
  std::int32_t Byte(qint64 at) const { return std::int8_t(p_Bytes.at(at)); }
  bool Bool(qint64 at) const { return p_Bytes.at(at) != 0; }
  double Float(qint64 at) const {
    double v = 0;
    std::memcpy(&v, p_Bytes.constData() + at, sizeof v);  // little-endian, as written
    return Finite(qFromLittleEndian(v));
  }
  // A text of at most size - 1 characters after its length byte.
  QString Text(qint64 at, qint64 size) const {
    // Taken as unsigned, or a length of 200 would turn into -56 and pass the check below.
    const int n = std::uint8_t(p_Bytes.at(at));
    // One byte of the field is the length itself. The 26 bytes of the mark at offset 4 hold at
    // most 25 characters; a length of 26 would run into the description at offset 30.
    if (n > size - 1) throw EReadError(QStringLiteral("a text is longer than its field"));
    const QString text = DecodeWindows1252(p_Bytes.mid(at + 1, n));
    // A zero would cut the text where it is stored (notes keep their lines).
    if (const QString problem = VeskControlCharacterProblem(text, true); !problem.isEmpty()) throw EReadError(problem);
    return text;
  }

 private:
  const QByteArray& p_Bytes;
};

}  // namespace footing_record_stream

void ReadFootingRecord(ZEZReader& reader, TFootingRecord& record, bool version2) {
  footing_record_stream::In in{reader};
  // Clears what the caller's record held before, so that nothing of an earlier footing is left in
  // it.
  record = TFootingRecord{};
  footing_record_stream::Walk(in, record, !version2);
  if (version2) record.IncludeWtFooting = true;
}

void WriteFootingRecord(ZEZWriter& writer, const TFootingRecord& record) {
  footing_record_stream::Out out{writer};
  footing_record_stream::Walk(out, record, true);
}

// Fills the record from the offsets of the fixed layout, which has gaps between some fields. The
// two dates and the eccentricity bearing pressure are not read and keep their initial values.
void ReadVersion1FootingRecord(const QByteArray& bytes, TFootingRecord& r) {
  const footing_record_stream::Fixed f(bytes);
  r = TFootingRecord{};
  r.Mark = f.Text(4, 26);
  r.Description = f.Text(30, 101);
  r.SoilBearingPressure = f.Int(132);
  r.FoundingDepth = f.Int(136);
  r.FootingDepth = f.Int(140);
  r.UpStand = f.Int(144);
  r.FootingShape = f.Int(152);
  r.MinimiumDiameter = f.Int(156);
  r.RectangleWidth = f.Float(160);
  r.AdditionalGravityLoad = f.Float(168);
  r.MassOfConcrete = f.Float(176);
  r.CheckForUpLift = f.Bool(184);
  r.IncludeWtFooting = true;
  r.AdditionalUpliftLoad = f.Float(192);
  r.SoilType = f.Text(200, 41);
  r.ModifyFoundingDepth = f.Bool(241);
  // The notes lie in two neighbouring fields of up to 255 characters each, joined here to at most
  // 510.
  r.Notes = f.Text(242, 256) + f.Text(498, 256);
  for (int i = 0; i < kFootingRecordEntries; ++i) {
    // Entries are 32 bytes apart: the one with index 2 starts at 756 + 64 = 820 and has its
    // reaction at 848.
    const qint64 at = 756 + 32 * i;
    r.MarkToDesign[std::size_t(i)].Mark = f.Text(at, 28);
    r.MarkToDesign[std::size_t(i)].Reaction = f.Int(at + 28);
  }
  r.Eccentricity = f.Int(16120);
  r.RectangleEdgeDistance1 = f.Int(16124);
  r.UpRectangleWidth = f.Float(16128);
  r.CalculatedOk = f.Bool(16136);
  r.CalculationQuerry = f.Bool(16137);
  r.AppliedGravityLoad = f.Float(16144);
  r.AppliedUpLiftLoad = f.Float(16152);
  for (int i = 0; i < kFootingRecordEntries; ++i) {
    const qint64 at = 16160 + 40 * i;
    TEccecRecord& e = r.EccentricityRecord[std::size_t(i)];
    e.Mark = f.Text(at, 28);
    e.XOffSet = f.Int(at + 28);
    e.YOffSet = f.Int(at + 32);
    // These three are single bytes here, while the streamed versions store them as whole integers.
    e.XFrom = f.Byte(at + 36);
    e.YFrom = f.Byte(at + 37);
    e.Reaction = f.Byte(at + 38);
  }
  r.LockDepth = f.Bool(16960);
  r.LockWidth = f.Bool(16961);
  r.Diameter = f.Int(17048);
  r.Edge = f.Int(17052);
  r.UpDiameter = f.Int(17056);
  r.UpFootingDepth = f.Int(17060);
  r.UpEdge = f.Int(17064);
  double* designs[] = {&r.BearingArea, &r.WeightConc, &r.WeightSoil,  &r.FrictionAngle,
                       &r.SoilMass,    &r.GravityLoad, &r.UpLiftLoad, &r.FinalBearingPressure_};
  // The pointers above stand in the order of the stored numbers. The last is read at 17072 + 56 =
  // 17128 and ends exactly at the record's 17,136 bytes.
  for (int i = 0; i < 8; ++i) *designs[i] = f.Float(17072 + 8 * i);
}
