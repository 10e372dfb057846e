/*
 * Turns the wind marks of the old binary files into TWindInputData and writes them back, one
 * record per call. Versions 2 and 3 are streams of values without field names, so the order of the
 * calls is the format, and reading and writing must list the same values in the same order. A flag
 * in the common head of version 3 picks the 1989 or the 2002 part; version 2 has no such flag and
 * shares the 1989 rows. Version 1 is a block of bytes read at fixed offsets. The readers set just
 * what their version holds, so they count on a cleared record.
 */
#include "WindRecordStream.h"

#include <QIODevice>
#include <QtEndian>
#include <array>
#include <cstring>

#include "VeskExceptions.h"
#include "VeskLegacyIniFile.h"
#include "VeskTextChecks.h"
#include "VeskZEZStream.h"

namespace wind_record_stream {

// The old enumerations as read: a value outside them takes the fallback.
template <class E>
E EnumOf(std::int32_t value, std::int32_t last, E fallback) {
  // The last value counts as valid: with last 4 a stored 4 is kept, while 5 or -1 becomes the
  // fallback. An odd number therefore does not stop the reading of the file.
  return value >= 0 && value <= last ? E(value) : fallback;
}

// Rows 2 to 21 of the 1989 part (row 1, the first four reals, differs
// between the versions).
void Read1989Rows(ZEZReader& r, T1989InputRecord& p) {
  // Versions 2 and 3 both pass through here, so a value added, dropped or moved changes what is
  // understood of both, and Write1989Rows has to follow.
  p.Roof_type = r.ReadString();
  p.DetailMthd = r.ReadBoolean();
  p.Category = r.ReadFloat();
  p.Zone = r.ReadInteger();
  p.Int_ConditionSimple = r.ReadInteger();
  p.Int_ConditionComplex = r.ReadInteger();
  p.Import = r.ReadInteger();
  p.WindPerpendicular = r.ReadBoolean();
  p.HiSet = r.ReadBoolean();
  p.Topog_Mult = r.ReadFloat();
  // Value and flag alternate, wall by wall: ten values for the five walls, not five reals followed
  // by five flags.
  for (auto& wall : p.Wall) {
    wall.Value = r.ReadFloat();
    wall.Flag = r.ReadBoolean();
  }
  p.WhereisOpening = r.ReadInteger();
  p.WindDirection = r.ReadInteger();
  p.PitchSideA = r.ReadFloat();
  p.PitchSideC = r.ReadFloat();
  p.PitchSkil = r.ReadFloat();
  p.PitchSkilfromWall = r.ReadInteger();
  for (bool& flag : p.AnalysWindDir) flag = r.ReadBoolean();
  p.UseMultipleWindSpeed = r.ReadBoolean();
  p.UseUserDefinedWindSpeed = r.ReadBoolean();
  p.WallOrientationLabel = r.ReadInteger();
  p.WallOrientation = r.ReadInteger();
  p.BasicWSS = r.ReadInteger();
  p.BasicWSP = r.ReadInteger();
  p.BasicWSU = r.ReadInteger();
  // Row by row, eight integers to a row and 24 in all; swapping the loops would scatter them over
  // the wrong cells.
  for (auto& row : p.BasicWSArray)
    for (std::int32_t& v : row) v = r.ReadInteger();
  p.ClosestPopulationCentre = r.ReadInteger();
  // The stream goes direction by direction, with the three reals of one direction side by side.
  // Version 1 holds the same numbers as three blocks of eight, so its loop looks different.
  for (int i = 0; i < 8; ++i) {
    p.Topog_MultArray[i] = r.ReadFloat();
    p.CategoryArray[i] = r.ReadFloat();
    p.ShieldingArray[i] = r.ReadFloat();
  }
  p.Shielding = r.ReadFloat();
  p.NewBuildingType = EnumOf(r.ReadInteger(), 4, BuildingTypes::Enclosed);
  p.Terrain = r.ReadInteger();
  p.Exposure = r.ReadInteger();
  p.ApplyWindReductionFactor = r.ReadBoolean();
}

// The twin of Read1989Rows: where several fields of one kind follow each other they are grouped in
// a braced list, which is walked from left to right, so the order inside the braces is the order
// in the stream.
void Write1989Rows(ZEZWriter& w, const T1989InputRecord& p) {
  w.WriteString(p.Roof_type);
  w.WriteBoolean(p.DetailMthd);
  w.WriteFloat(p.Category);
  for (std::int32_t v : {p.Zone, p.Int_ConditionSimple, p.Int_ConditionComplex, p.Import}) w.WriteInteger(v);
  w.WriteBoolean(p.WindPerpendicular);
  w.WriteBoolean(p.HiSet);
  w.WriteFloat(p.Topog_Mult);
  for (const auto& wall : p.Wall) {
    w.WriteFloat(wall.Value);
    w.WriteBoolean(wall.Flag);
  }
  w.WriteInteger(p.WhereisOpening);
  w.WriteInteger(p.WindDirection);
  for (double v : {p.PitchSideA, p.PitchSideC, p.PitchSkil}) w.WriteFloat(v);
  w.WriteInteger(p.PitchSkilfromWall);
  for (bool flag : p.AnalysWindDir) w.WriteBoolean(flag);
  w.WriteBoolean(p.UseMultipleWindSpeed);
  w.WriteBoolean(p.UseUserDefinedWindSpeed);
  for (std::int32_t v : {p.WallOrientationLabel, p.WallOrientation, p.BasicWSS, p.BasicWSP, p.BasicWSU})
    w.WriteInteger(v);
  for (const auto& row : p.BasicWSArray)
    for (std::int32_t v : row) w.WriteInteger(v);
  w.WriteInteger(p.ClosestPopulationCentre);
  for (int i = 0; i < 8; ++i) {
    w.WriteFloat(p.Topog_MultArray[i]);
    w.WriteFloat(p.CategoryArray[i]);
    w.WriteFloat(p.ShieldingArray[i]);
  }
  w.WriteFloat(p.Shielding);
  // The enumeration is stored as its number, so renumbering BuildingTypes would change the meaning
  // of files already written.
  w.WriteInteger(std::int32_t(p.NewBuildingType));
  w.WriteInteger(p.Terrain);
  w.WriteInteger(p.Exposure);
  w.WriteBoolean(p.ApplyWindReductionFactor);
}

// Whether the next value is there and of that kind: the values later forms
// of the 2002 part added.
bool Present(ZEZReader& r, QIODevice& device, TValueType tag) { return !device.atEnd() && r.NextValue() == tag; }

// The fields the later forms of the 2002 part added, in stream order.
template <class Part>
auto LaterReals(Part& p) {
  // The array holds pointers into p, which must outlive it; for a const record they point to const
  // doubles. Reading and writing both walk this one list, so the order of the 17 reals cannot
  // differ between them. A new field in the middle would shift the ones after it in existing
  // files.
  return std::array{&p.RoofPitchA,
                    &p.RoofPitchB,
                    &p.RoofPitchC,
                    &p.RoofPitchD,
                    &p.CantileverA,
                    &p.CantileverB,
                    &p.CantileverC,
                    &p.CantileverD,
                    &p.FaciaDepth,
                    &p.OverhangA,
                    &p.OverhangB,
                    &p.OverhangC,
                    &p.OverhangD,
                    &p.ElevatedBuildingHeightAB,
                    &p.ElevatedBuildingHeightBC,
                    &p.ElevatedBuildingHeightCD,
                    &p.ElevatedBuildingHeightDA};
}

// The values down to ElevatedBuildingHeight must be there. The later ones are taken only while the
// next value is of the expected kind: after a shorter record comes the end of the file or the Mark
// of the next record, a string, which matches neither kind asked for.
void Read2002Part(ZEZReader& r, QIODevice& device, T2002InputRecord& p) {
  p.RoofPitch = r.ReadFloat();
  p.PitchSkilfromWall = r.ReadInteger();
  const std::int32_t building = r.ReadInteger();
  // The two end roofs get the main roof's type first, because a short record says nothing of them.
  // With 3 stored and no end types following, all three fields end up as number 3; end types found
  // further on replace the copies.
  if (building >= 0 && building <= 6) {
    p.BuildingType = p.RoofTypeB = p.RoofTypeD = TBuildingType(building);
  } else {
    p.BuildingType = TBuildingType::Skillion;
  }
  for (bool& flag : p.SpareBool) flag = r.ReadBoolean();
  p.Region = EnumOf(r.ReadInteger(), 10, RegionType::A1);
  p.ARIStrength = r.ReadInteger();
  p.ARIServiceability = r.ReadInteger();
  p.WallAOrientation = EnumOf(r.ReadInteger(), 8, DirectionTypes::N);
  p.UseDifferentTerrainCategory = r.ReadBoolean();
  p.UseDifferentMs = r.ReadBoolean();
  p.UseDifferentMt = r.ReadBoolean();
  p.TerrainCategory = r.ReadFloat();
  p.Ms_entered = r.ReadFloat();
  p.Mt_entered = r.ReadFloat();
  // Nine entries per array here against eight in the 1989 part, so the two loops cannot be shared.
  for (int i = 0; i < 9; ++i) {
    p.Topog_MultArray[i] = r.ReadFloat();
    p.CategoryArray[i] = r.ReadFloat();
    p.ShieldingArray[i] = r.ReadFloat();
  }
  for (bool& flag : p.PermeableWalls) flag = r.ReadBoolean();
  p.DominentOpeningCondition = r.ReadInteger();
  p.DominentOpeningRatio = r.ReadInteger();
  p.ElevatedBuilding = r.ReadBoolean();
  p.ElevatedBuildingHeight = r.ReadFloat();
  // The first missing real ends the run and the rest keep their 0. A record with five of them
  // fills RoofPitchA to RoofPitchD and CantileverA, and leaves CantileverB onwards untouched.
  for (double* later : LaterReals(p)) {
    if (!Present(r, device, vaExtended)) break;
    *later = r.ReadFloat();
  }
  // Each value is tested by itself, and a missing one leaves the copy of the main roof's type made
  // above. A number that is present but beyond 6 becomes Skillion instead.
  for (TBuildingType* end : {&p.RoofTypeB, &p.RoofTypeD})
    if (Present(r, device, vaInt8)) *end = EnumOf(r.ReadInteger(), 6, TBuildingType::Skillion);
  for (double* setback : {&p.SetbackB, &p.SetbackD})
    if (Present(r, device, vaExtended)) *setback = r.ReadFloat();
}

// Must list its values in the order Read2002Part takes them, the later fields included, so a
// record read in a short form goes out in the full one.
void Write2002Part(ZEZWriter& w, const T2002InputRecord& p) {
  w.WriteFloat(p.RoofPitch);
  w.WriteInteger(p.PitchSkilfromWall);
  w.WriteInteger(std::int32_t(p.BuildingType));
  for (bool flag : p.SpareBool) w.WriteBoolean(flag);
  w.WriteInteger(std::int32_t(p.Region));
  w.WriteInteger(p.ARIStrength);
  w.WriteInteger(p.ARIServiceability);
  w.WriteInteger(std::int32_t(p.WallAOrientation));
  w.WriteBoolean(p.UseDifferentTerrainCategory);
  w.WriteBoolean(p.UseDifferentMs);
  w.WriteBoolean(p.UseDifferentMt);
  for (double v : {p.TerrainCategory, p.Ms_entered, p.Mt_entered}) w.WriteFloat(v);
  for (int i = 0; i < 9; ++i) {
    w.WriteFloat(p.Topog_MultArray[i]);
    w.WriteFloat(p.CategoryArray[i]);
    w.WriteFloat(p.ShieldingArray[i]);
  }
  for (bool flag : p.PermeableWalls) w.WriteBoolean(flag);
  w.WriteInteger(p.DominentOpeningCondition);
  w.WriteInteger(p.DominentOpeningRatio);
  w.WriteBoolean(p.ElevatedBuilding);
  w.WriteFloat(p.ElevatedBuildingHeight);
  // Zeros are written as well, because the reader fills these fields by position: leaving out a
  // zero FaciaDepth would put the value of OverhangA in its place.
  for (const double* later : LaterReals(p)) w.WriteFloat(*later);
  w.WriteInteger(std::int32_t(p.RoofTypeB));
  w.WriteInteger(std::int32_t(p.RoofTypeD));
  w.WriteFloat(p.SetbackB);
  w.WriteFloat(p.SetbackD);
}

}  // namespace wind_record_stream

// The device must be the one the reader draws from, as it is asked for the end of the file when
// the last record is a short one. The part that the code flag does not choose is absent from the
// stream and stays cleared.
void ReadWindRecord(ZEZReader& reader, QIODevice& device, TWindInputData& record) {
  using namespace wind_record_stream;
  record.Mark = reader.ReadString();
  record.Description = reader.ReadString();
  record.Notes = reader.ReadString();
  record.DateMarkCreated = reader.ReadDateTime();
  record.DateMarkLastEdited = reader.ReadDateTime();
  record.DesignTo2002Code = reader.ReadBoolean();
  record.depth = reader.ReadFloat();
  record.bredth = reader.ReadFloat();
  record.wall_height = reader.ReadFloat();
  if (record.DesignTo2002Code) {
    Read2002Part(reader, device, record.InputRecord2002);
    return;
  }
  T1989InputRecord& p = record.InputRecord1989;
  p.area_rat = reader.ReadFloat();
  p.Z = reader.ReadFloat();
  p.Bay_spacing = reader.ReadFloat();
  p.Purlin_spacing = reader.ReadFloat();
  Read1989Rows(reader, p);
}

// Just the part chosen by DesignTo2002Code is written; values a record may hold in the other part
// are not kept in the file.
void WriteWindRecord(ZEZWriter& writer, const TWindInputData& record) {
  using namespace wind_record_stream;
  writer.WriteString(record.Mark);
  writer.WriteString(record.Description);
  writer.WriteString(record.Notes);
  writer.WriteDateTime(record.DateMarkCreated);
  writer.WriteDateTime(record.DateMarkLastEdited);
  writer.WriteBoolean(record.DesignTo2002Code);
  for (double v : {record.depth, record.bredth, record.wall_height}) writer.WriteFloat(v);
  if (record.DesignTo2002Code) {
    Write2002Part(writer, record.InputRecord2002);
    return;
  }
  const T1989InputRecord& p = record.InputRecord1989;
  for (double v : {p.area_rat, p.Z, p.Bay_spacing, p.Purlin_spacing}) writer.WriteFloat(v);
  Write1989Rows(writer, p);
}

// Here the dates close the record instead of following the notes. No code flag is stored, so
// DesignTo2002Code stays false from the cleared record, which makes WriteWindRecord write the 1989
// part when the record is saved as version 3.
void ReadOldWindRecord(ZEZReader& reader, TWindInputData& record) {
  using namespace wind_record_stream;
  record.Mark = reader.ReadString();
  record.Description = reader.ReadString();
  record.Notes = reader.ReadString();
  T1989InputRecord& p = record.InputRecord1989;
  for (double* v :
       {&record.depth, &record.bredth, &record.wall_height, &p.area_rat, &p.Z, &p.Bay_spacing, &p.Purlin_spacing})
    *v = reader.ReadFloat();
  Read1989Rows(reader, p);
  // These reads also move the stream to the start of the next record, so they are needed even
  // where the dates are of no interest.
  record.DateMarkCreated = reader.ReadDateTime();
  record.DateMarkLastEdited = reader.ReadDateTime();
}

namespace wind_record_stream {

// The fixed record of version 1, field by field at its offsets.
class FixedRecord {
 public:
  // Keeps a reference, so the bytes must outlive this object. The accessors do not check their
  // offsets; the size of the record has to be checked before the first one is called.
  explicit FixedRecord(const QByteArray& bytes) : p_Bytes(bytes) {}
  std::int32_t Int(int at) const { return qFromLittleEndian<std::int32_t>(p_Bytes.constData() + at); }
  // Copied byte by byte into a double, since the position in the byte array need not be aligned
  // for one.
  double Real(int at) const {
    double v;
    std::memcpy(&v, p_Bytes.constData() + at, sizeof v);
    return v;
  }
  bool Flag(int at) const { return p_Bytes[at] != 0; }
  // Unsigned, so that a length of 200 does not turn into -56 and slip past the limit in Text.
  std::uint8_t Byte(int at) const { return std::uint8_t(p_Bytes[at]); }
  // A length byte, then at most maxLength bytes of Western text.
  QString Text(int at, int maxLength, const char* field) const {
    // The field takes maxLength + 1 bytes: the description at 56 has its length there and its text
    // from 57 to 156, and the next field starts at 157. Bytes beyond the stated length are
    // leftovers and are not read.
    const int n = Byte(at);
    if (n > maxLength)
      throw EReadError(
          QStringLiteral("its %1 is %2 bytes long, beyond its %3").arg(QLatin1String(field)).arg(n).arg(maxLength));
    const QString text = DecodeWindows1252(p_Bytes.mid(at + 1, n));
    // A zero would cut the text where it is stored (notes keep their lines).
    if (const QString problem = VeskControlCharacterProblem(text, true); !problem.isEmpty())
      throw EReadError(QStringLiteral("its %1: %2").arg(QLatin1String(field), problem));
    return text;
  }
  // UTF-16 units up to the first zero one.
  QString Wide(int at, int units) const {
    // A mark that fills its field has no closing zero, so the count of units ends the loop: 26
    // units from offset 4 reach byte 55, just before the description.
    QString s;
    for (int i = 0; i < units; ++i) {
      const char16_t c = qFromLittleEndian<char16_t>(p_Bytes.constData() + at + 2 * i);
      if (c == 0) break;
      s.append(QChar(c));
    }
    if (const QString problem = VeskControlCharacterProblem(s); !problem.isEmpty())
      throw EReadError(QStringLiteral("its mark: %1").arg(problem));
    return s;
  }

 private:
  const QByteArray& p_Bytes;
};

}  // namespace wind_record_stream

// The offsets belong to the old layout and include gaps, such as the bytes 761 to 767 between a
// flag and the next real; they do not follow from the fields of TWindInputData. The dates and the
// code flag are not set here and stay as cleared.
void ReadVersion1WindRecord(const QByteArray& bytes, TWindInputData& record) {
  using namespace wind_record_stream;
  // Comes before any field is read, because FixedRecord relies on it. A longer array is accepted
  // and its extra bytes are ignored.
  if (bytes.size() < kWindVersion1RecordSize) throw EReadError(QStringLiteral("Stream read error"));
  const FixedRecord f(bytes);
  T1989InputRecord& p = record.InputRecord1989;
  record.Mark = f.Wide(4, 26);
  record.Description = f.Text(56, 100, "description");
  // One note is split over two fields of 255 bytes and joined without a separator, giving up to
  // 510 characters.
  record.Notes = f.Text(157, 255, "notes") + f.Text(413, 255, "notes");
  double* const reals[] = {&record.depth, &record.bredth, &record.wall_height, &p.area_rat,
                           &p.Z,          &p.Bay_spacing, &p.Purlin_spacing};
  // Seven reals in a row, so area_rat, the fourth, lies at 672 + 24 = 696.
  for (int i = 0; i < 7; ++i) *reals[i] = f.Real(672 + 8 * i);
  // Kept until the structure is chosen below, where it outranks the byte at 1256. Other text than
  // the two known words, even "canopy" in small letters, gives Enclosed whatever that byte says.
  const QString kind = f.Text(728, 10, "kind of structure");
  p.Roof_type = f.Text(739, 20, "roof type");
  p.DetailMthd = f.Flag(760);
  p.Category = f.Real(768);
  p.Zone = f.Int(776);
  p.Int_ConditionSimple = f.Int(780);
  p.Int_ConditionComplex = f.Int(784);
  p.Import = f.Int(788);
  p.WindPerpendicular = f.Flag(792);
  p.HiSet = f.Flag(793);
  p.Topog_Mult = f.Real(800);
  // Each entry spans 16 bytes, a real, a flag and seven unused bytes: the third wall has its value
  // at 840 and its flag at 848.
  for (int i = 0; i < 5; ++i) {
    p.Wall[i].Value = f.Real(808 + 16 * i);
    p.Wall[i].Flag = f.Flag(816 + 16 * i);
  }
  p.WhereisOpening = f.Int(888);
  p.WindDirection = f.Int(892);
  p.PitchSideA = f.Real(896);
  p.PitchSideC = f.Real(904);
  p.PitchSkil = f.Real(912);
  p.PitchSkilfromWall = f.Int(920);
  for (int i = 0; i < 4; ++i) p.AnalysWindDir[i] = f.Flag(924 + i);
  p.UseMultipleWindSpeed = f.Flag(928);
  p.UseUserDefinedWindSpeed = f.Flag(929);
  std::int32_t* const ints[] = {&p.WallOrientationLabel, &p.WallOrientation, &p.BasicWSS, &p.BasicWSP, &p.BasicWSU};
  for (int i = 0; i < 5; ++i) *ints[i] = f.Int(932 + 4 * i);
  // A row takes 32 bytes, so the last cell lies at 952 + 64 + 28 = 1044, right before the next
  // field.
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 8; ++i) p.BasicWSArray[row][i] = f.Int(952 + 32 * row + 4 * i);
  p.ClosestPopulationCentre = f.Int(1048);
  // Three separate blocks of 64 bytes: the fourth direction is found at 1080, 1144 and 1208.
  for (int i = 0; i < 8; ++i) {
    p.Topog_MultArray[i] = f.Real(1056 + 8 * i);
    p.CategoryArray[i] = f.Real(1120 + 8 * i);
    p.ShieldingArray[i] = f.Real(1184 + 8 * i);
  }
  p.Shielding = f.Real(1248);
  // The kind text, when there is one, decides the structure (exactly).
  if (kind.isEmpty())
    p.NewBuildingType = EnumOf(std::int32_t(f.Byte(1256)), 4, BuildingTypes::Enclosed);
  else
    p.NewBuildingType = kind == QLatin1String("CANOPY") ? BuildingTypes::Canopy
                        : kind == QLatin1String("FREE") ? BuildingTypes::Free_Roof
                                                        : BuildingTypes::Enclosed;
  p.Terrain = f.Int(1260);
  p.Exposure = f.Int(1264);
  // The last field taken; the rest of the record's bytes are not looked at.
  p.ApplyWindReductionFactor = f.Flag(1268);
}
