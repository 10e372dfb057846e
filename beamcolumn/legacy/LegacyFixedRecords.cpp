// Versions 1 to 6 (one fixed record per mark) and the oldest form with its
// companion files. Offsets are those of the old programs' records.
#include "LegacyFixedRecords.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <vector>

#include "BeamDetailsStream.h"
#include "LegacyCompConverters.h"
#include "LegacyCompFile.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskMessages.h"
#include "VeskTextChecks.h"
#include "VeskTextUtils.h"

double DecodeReal6(const unsigned char b[6]) {
  // An exponent byte of zero means the value 0 whatever the other bytes hold; without this exit it
  // would come out as a tiny number other than zero.
  if (b[0] == 0) return 0;
  std::uint64_t fraction = 0;
  // Counting down makes the last byte the most significant, which puts its top bit, the sign, at
  // bit 39.
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[i];
  const bool negative = (fraction >> 39) & 1;
  fraction &= (std::uint64_t(1) << 39) - 1;
  const double mantissa = 1.0 + double(fraction) / double(std::uint64_t(1) << 39);
  const double value = std::ldexp(mantissa, int(b[0]) - 129);
  return negative ? -value : value;
}

// The reads below fetch their bytes through here, so an offset that runs past a short record
// raises an error with the field's name instead of reading foreign memory. The pointer leads into
// p_Bytes and is good only while those bytes are kept unchanged.
const char* TFixedRecord::At(int offset, int size, const char* field) const {
  if (offset < 0 || size < 0 || offset + size > p_Bytes.size())
    throw ELegacyMarkError(QString::fromLatin1(field), QStringLiteral("The value lies outside the record"));
  return p_Bytes.constData() + offset;
}

QString TFixedRecord::Str(int offset, int width, const char* field) const {
  // The widths are the old declarations; a text filling one more byte than
  // its width (a description continued to 41 characters) was stored that way,
  // so only the end of the record bounds it.
  (void)width;
  // The text is a length byte followed by that many characters, so it can be up to 255 long. A
  // length of 3 at offset 15 takes bytes 16 to 18.
  const int length = U8(offset, field);
  const QString text = DecodeWindows1252(QByteArray(At(offset + 1, length, field), length));
  // A zero would cut the text where it is stored.
  if (const QString problem = VeskControlCharacterProblem(text, true); !problem.isEmpty())
    throw ELegacyMarkError(QString::fromLatin1(field), problem);
  return text;
}

std::int32_t TFixedRecord::I32(int offset, const char* field) const {
  std::int32_t v;
  // memcpy works from any offset, aligned or not, where reading through a cast pointer would need
  // an aligned address. The bytes are taken in the machine's own order.
  std::memcpy(&v, At(offset, 4, field), 4);
  return v;
}

std::int16_t TFixedRecord::I16(int offset, const char* field) const {
  std::int16_t v;
  std::memcpy(&v, At(offset, 2, field), 2);
  return v;
}

std::uint8_t TFixedRecord::U8(int offset, const char* field) const {
  // The cast keeps bytes of 128 and above positive where char is signed; Str relies on that for
  // lengths over 127.
  return std::uint8_t(*At(offset, 1, field));
}

double TFixedRecord::F64(int offset, const char* field) const {
  double v;
  std::memcpy(&v, At(offset, 8, field), 8);
  // Infinities are turned away along with NaN, so neither can enter a converted mark through a
  // double.
  return std::isfinite(v) ? v : throw ELegacyMarkError(QString::fromLatin1(field), QStringLiteral("Not a number"));
}

double TFixedRecord::Real6(int offset, const char* field) const {
  return DecodeReal6(reinterpret_cast<const unsigned char*>(At(offset, 6, field)));
}

namespace {

// Where each block of a version's record lies; -1: the version has none.
struct FixedForm {
  // cases is the number of load cases and loadSlots the number of places for loads about each
  // axis.
  int size, cases, loadSlots;
  int factors, headings, pitch, gravityActual, lateralActual, gravityElastic, lateralElastic, axial, elastic;
  int udl1, udl2, udlWidth, loadsX, loadsY, countX, countY, analyse, printSched, printComps, xPath, xName;
  // base is where the material's own part starts. The timber and the steel part lie over the same
  // bytes, and mat tells which of them the record holds.
  int deflection, useDLD, bitMap, memberLocation, applyPoint, wind, cyclonic, cpt, mat, base;
};

// One row per version, found at version - 1, with the values in the order of the fields above. The
// offsets follow from the block sizes: in version 4 the factors start at 1024 and take 3 sets of 8
// cases of 16 bytes, 384 in all, so the headings start at 1408.
const FixedForm kFixedForms[6] = {
    {6752, 5, 10, 1024, 1264, 1344, 1352, 1592, 1832, 2072, 2312, 2352, 2392, 2413, 21, 2434, 4014, 5596, 5600, 5604,
     5608, 5609, 5610, 5866, -1, -1, 6122, -1, -1, -1, -1, -1, 6224, 6232},
    {6832, 5, 10, 1024, 1264, 1344, 1352, 1592, 1832, 2072, 2312, 2352, 2392, 2413, 21, 2434, 4014, 5596, 5600, 5604,
     5608, 5609, 5610, 5866, 6128, -1, 6208, -1, -1, -1, -1, -1, 6310, 6312},
    {7856, 5, 10, 1024, 1264, 1344, 1352, 1592, 1832, 2072, 2312, 2352, 2392, 2413, 21, 2434, 4014, 5596, 5600, 5604,
     5608, 5609, 5610, 5866, 6128, -1, 6208, -1, -1, -1, -1, -1, 6822, 6824},
    {11576, 8, 15, 1024, 1408, 1536, 1544, 1928, 2312, 2696, 3080, 3144, 3208, 3269, 61, 3330, 6300, 9272, 9276, 9280,
     9284, 9285, 9286, 9542, 9800, 9928, 9929, 10030, -1, -1, -1, -1, 10542, 10544},
    {11848, 8, 15, 1288, 1672, 1800, 1808, 2192, 2576, 2960, 3344, 3408, 3472, 3533, 61, 3594, 6564, 9536, 9540, 9544,
     9548, 9549, 9550, 9806, 10064, 10192, 10193, 10294, 10296, 10304, 10328, -1, 10812, 10816},
    {11936, 8, 15, 1336, 1720, 1848, 1856, 2240, 2624, 3008, 3392, 3456, 3520, 3581, 61, 3642, 6612, 9584, 9588, 9592,
     9596, 9597, 9598, 9854, 10112, 10240, 10241, 10342, 10344, 10352, 10376, 10384, 10896, 10904},
};

// The timber part's offsets from the section base: forms of versions 1-2,
// 3 and 4-6.
struct TimberForm {
  int k1Limit, cross, crossGrade, dynamics, connection, connectionWidth, duct, round, square, pole, cantilevers;
  int notchDepth, notchLength, notchLocation;  // -1: none
};
// The rows differ by the room of two fields. Eight cases instead of five push what lies behind the
// two k1 blocks on by 2 * 24 bytes, from 216 to 264. A connection name of 32 bytes instead of 21
// moves the duct hole from 244 + 21 = 265 to 276.
const TimberForm kTimberForms[3] = {
    {176, 216, 232, 243, 244, 21, 265, 272, 313, 394, 396, 400, 408, 412},
    {176, 216, 232, 243, 244, 32, 276, 283, 324, 405, 406, 408, 416, 420},
    {200, 264, 280, 291, 292, 32, 324, 331, 372, 453, 454, 456, 464, 468},
};

// The wide form, used from version 4 on, gives LR_UserUDL 61 bytes instead of 21. The magnitude
// thus moves from 36 to 76, and the slot grows from 97 + 61 = 158 bytes to 137 + 61 = 198, which
// is the caller's stride.
void ReadLoadSlot(const TFixedRecord& r, int at, bool wide, TBeamLoads& l) {
  l.LR_LCase = r.Str(at, 2, "LR_LCase");
  l.LR_LType = r.Str(at + 2, 2, "LR_LType");
  l.LR_UDLVarible = r.Str(at + 4, 11, "LR_UDLVarible");
  l.LR_UserUDL = r.Str(at + 15, wide ? 61 : 21, "LR_UserUDL");
  l.LR_Magnitude = r.Str(at + (wide ? 76 : 36), 61, "LR_Magnitude");
  l.LR_Locs = r.Str(at + (wide ? 137 : 97), 61, "LR_Locs");
  ApplyLegacyLoadCaseRule(l);
}

// b is the start of the material part. cases must match the version: with 8 instead of 5 in
// version 1, the working stress values from 136 would run into the limit state block at 176.
void ReadTimberPart(const TFixedRecord& r, int version, int b, int cases, TBeamDetails& d) {
  const TimberForm& f = kTimberForms[version <= 2 ? 0 : version == 3 ? 1 : 2];
  TTimberRecord& t = d.TimberRecord;
  t.Depth = r.I32(b, "Depth");
  t.Width = r.I32(b + 4, "Width");
  t.NumberOf = r.I32(b + 8, "NumberOf");
  t.Grade = r.Str(b + 12, 11, "Grade");
  t.Timber = r.Str(b + 23, 101, "Timber");
  d.Bearing = r.Str(b + 124, 12, "Bearing");
  for (int c = 0; c < cases; ++c) {
    // The working stress values come first in the record and the limit state values in a second
    // block behind them. The one stored pair serves all three k1 sets.
    const TK1Pair k1 = {r.F64(b + f.k1Limit + 8 * c, "k1 limit state"), r.F64(b + 136 + 8 * c, "k1 working stress")};
    d.UserDefinedK1[size_t(c)] = d.ReactionsK1[size_t(c)] = d.AppliedK1[size_t(c)] = k1;
  }
  t.CrossDepth_ = r.I32(b + f.cross, "CrossDepth_");
  t.CrossWidth_ = r.I32(b + f.cross + 4, "CrossWidth_");
  t.CrossSpacing_ = r.I32(b + f.cross + 8, "CrossSpacing_");
  t.CrossLocation_ = r.I32(b + f.cross + 12, "CrossLocation_");
  t.CrossGrade_ = r.Str(b + f.crossGrade, 11, "CrossGrade_");
  t.CheckDynamics_ = r.Flag(b + f.dynamics, "CheckDynamics_");
  t.ConnectionName = r.Str(b + f.connection, f.connectionWidth, "ConnectionName");
  t.DuctHole = r.Str(b + f.duct, 7, "DuctHole");
  t.RoundHole = r.Str(b + f.round, 41, "RoundHole");
  t.SquareHole = r.Str(b + f.square, 81, "SquareHole");
  t.PoleShaved = r.Flag(b + f.pole, "PoleShaved");
  t.numCant = r.I16(b + f.cantilevers, "numCant");
  // The notch fields are read last so that this exit can skip them; they keep what InitBeamDetails
  // gave them.
  if (version == 1) return;  // no notch yet
  t.NotchDepth = r.F64(b + f.notchDepth, "NotchDepth");
  t.NotchLength = r.I32(b + f.notchLength, "NotchLength");
  t.NotchLocation = r.Str(b + f.notchLocation, 0, "NotchLocation");
}

// Reads the main section, then 6 rows of 4 numbers from b + 120, then four further sections of 76
// bytes from b + 216. The last one ends at 216 + 4 * 76 = 520, which is the end of the record in
// versions 1 and 2.
void ReadSteelPart(const TFixedRecord& r, int b, TSteelRecord& s) {
  s.SectionName = r.Str(b, 61, "SectionName");
  s.SectSize = r.Str(b + 61, 31, "SectSize");
  s.SectGrade = r.Str(b + 92, 24, "SectGrade");
  s.NumberOf = r.I32(b + 116, "NumberOf");
  for (int k = 0; k < 6; ++k)
    for (int j = 0; j < 4; ++j) s.AdditionalSect[size_t(4 * k + j)] = r.I32(b + 120 + 16 * k + 4 * j, "AdditionalSect");
  for (int j = 0; j < 4; ++j) {
    const int e = b + 216 + 76 * j;
    SteelSect& x = s.AdditionalSteelSect[size_t(j)];
    x.SectionName = r.Str(e, 31, "AdditionalSteelSect.SectionName");
    x.SectSize = r.Str(e + 31, 21, "AdditionalSteelSect.SectSize");
    x.SectGrade = r.Str(e + 52, 12, "AdditionalSteelSect.SectGrade");
    x.X = r.I32(e + 64, "AdditionalSteelSect.X");
    x.Y = r.I32(e + 68, "AdditionalSteelSect.Y");
    x.Flip = r.I32(e + 72, "AdditionalSteelSect.Flip");
  }
}

// room is the number of slots the record has. Refusing a count beyond it keeps the count within
// the load vectors, which get just that many entries.
int Count(const TFixedRecord& r, int at, int room, const char* field) {
  const int n = r.I32(at, field);
  if (n < 0 || n > room)
    throw ELegacyMarkError(QString::fromLatin1(field), QStringLiteral("The count %1 is outside 0 to %2").arg(n).arg(room));
  return n;
}

}  // namespace

// Fills d from one record; version must be 1 to 6, as it picks the table row unchecked.
// InitBeamDetails runs first, so what a version lacks keeps a starting value. Fields at fixed
// places come next, then those placed by the table, then the material part, and the defaults are
// completed last. A field that cannot be read raises ELegacyMarkError and leaves d half filled.
void ConvertFixedRecord(const QByteArray& bytes, int version, TBeamDetails& d) {
  const FixedForm& f = kFixedForms[version - 1];
  const TFixedRecord r(bytes);
  InitBeamDetails(d);
  // The fields up to offset 864 lie at the same places in all six versions, so they need no table.
  d.BM_Mark = r.Str(4, 11, "BM_Mark");
  d.LD_Mark = r.Str(15, 11, "LD_Mark");
  d.Description = r.Str(26, 101, "Description");
  // The note is kept in two neighbouring texts of up to 255 characters each, joined here without a
  // separator.
  d.Note = r.Str(127, 256, "Note") + r.Str(383, 256, "Note");
  d.MemberTypeMark = r.Str(639, 3, "MemberTypeMark");
  d.BM_lengthXAxis = r.Str(642, 54, "BM_lengthXAxis");
  d.Spacing = r.I32(696, "Spacing");
  d.Pitch = r.F64(704, "Pitch");
  d.NumElementstoformGrid = r.I32(712, "NumElementstoformGrid");
  // Both axes use the same 72-byte layout, 720 + 72 = 792. The doubles start at 48, not at 44
  // where the four texts end, because they lie on multiples of 8.
  for (auto [axis, at] : {std::pair{&d.RestraintsXAxis, 720}, std::pair{&d.RestraintsYAxis, 792}}) {
    axis->Top = r.Str(at, 11, "Top");
    axis->Bottom = r.Str(at + 11, 11, "Bottom");
    axis->XRestAxis = r.Str(at + 22, 11, "XRestAxis");
    axis->YRestAxis = r.Str(at + 33, 11, "YRestAxis");
    axis->G13X = r.F64(at + 48, "G13X");
    axis->G13Y = r.F64(at + 56, "G13Y");
    axis->G13Bend = r.F64(at + 64, "G13Bend");
  }
  // Dimension variables 1 to 4 in the entry form of the version.
  for (int i = 0; i < 4; ++i) {
    TLegacyVariable& v = d.VariableArray[size_t(i)];
    // Up to version 4 an entry takes 40 bytes, with a 4-byte code and a whole number as value. A
    // code outside 4 to 16 becomes kFreeVariableCode while its description and value are kept: 3
    // is replaced, 16 stays.
    if (version <= 4) {
      const int e = 864 + 40 * i;
      const int code = r.I32(e, "VariableArray.Code");
      v.Code = code >= 4 && code <= 16 ? code : kFreeVariableCode;
      v.Description = r.Str(e + 4, 32, "VariableArray.Description");
      v.Value = r.I32(e + 36, "VariableArray.value");
      v.Unit = 0;
    } else {
      // Version 5 packs an entry into 36 bytes with a whole number; version 6 needs 48 for a
      // double and a unit byte. The second entry thus starts at 900 or at 912.
      const int e = 864 + (version == 5 ? 36 : 48) * i;
      v.Code = r.U8(e, "VariableArray.Code");
      v.Description = r.Str(e + 1, 31, "VariableArray.Description");
      v.Value = version == 5 ? r.I32(e + 32, "VariableArray.value") : r.F64(e + 32, "VariableArray.value");
      v.Unit = version == 5 ? 1 : r.U8(e + 40, "VariableArray.Units");
    }
  }
  // The record holds four variables. Versions 1 and 2 mark the other four free here; from version
  // 3 on they keep what InitBeamDetails set.
  if (version <= 2)
    for (size_t i = 4; i < 8; ++i) d.VariableArray[i].Code = kFreeVariableCode;
  for (int i = 0; i < 5; ++i) {
    TLegacyVariable& v = d.LoadVariableArray[size_t(i)];
    // Load variables are stored from version 5 on, right behind the four dimension variables: 864
    // + 4 * 36 = 1008, or 864 + 4 * 48 = 1056 in version 6.
    if (version <= 4) {
      v.Code = kFreeVariableCode;
      continue;
    }
    const int e = (version == 5 ? 1008 : 1056) + 56 * i;
    v.Code = r.U8(e, "LoadVariableArray.Code");
    v.Description = r.Str(e + 1, 41, "LoadVariableArray.Description");
    v.Unit = r.U8(e + 42, "LoadVariableArray.Units");
    v.Value = r.F64(e + 48, "LoadVariableArray.value");
  }
  const int C = f.cases;
  // From version 3 on the one stored set of factors, pitch flags and deflection limits is copied
  // to the reactions as well; for versions 1 and 2 the reactions keep their starting values.
  const bool later = version >= 3;
  for (int c = 0; c < C; ++c) {
    const size_t k = size_t(c);
    // The case number counts from 1 and the prefix depends on the version: the first case goes in
    // with "BC " and 1 in version 2, with "LC " and 1 in version 3.
    d.UserDefinedLoadCombHeading[k] =
        LegacyHeading(r.Str(f.headings + 16 * c, 16, "LoadCombHeading"), c + 1,
                      version <= 2 ? QStringLiteral("BC ") : QStringLiteral("LC "));
    d.AppliedLoadCombHeading[k] = d.UserDefinedLoadCombHeading[k];
    d.ReactionsLoadCombHeading[k].clear();
    d.UserDefinedModifyLCombByPitch[k] = r.Flag(f.pitch + c, "ModifyLCombByPitch");
    if (later) d.ReactionsModifyLCombByPitch[k] = d.UserDefinedModifyLCombByPitch[k];
    for (int s = 0; s < 3; ++s) {
      // A set holds all C cases before the next set starts. For version 4, set 1 and case 2, both
      // counted from 0, this is 1024 + 16 * 8 + 16 * 2 = 1184.
      const int at = f.factors + 16 * C * s + 16 * c;
      const TLoadModFactors factors = {r.F64(at, "LoadModFactors"), r.F64(at + 8, "LoadModFactors")};
      d.UserDefinedLoadModFactors[k][size_t(s)] = d.AppliedLoadModFactors[k][size_t(s)] = factors;
      if (later) d.ReactionsLoadModFactors[k][size_t(s)] = factors;
    }
    // Version 1 stores no deflection limits and skips this block; version 2 fills the user defined
    // ones only.
    if (f.deflection >= 0) {
      const TDeflectionLimitRec pair = {r.F64(f.deflection + 16 * c, "DeflectionArray"),
                                        r.F64(f.deflection + 16 * c + 8, "DeflectionArray")};
      d.UserDefinedDeflectionArray[k] = pair;
      d.UserDefinedCantDeflectionLimit[k] = pair.Limit;
      if (later) {
        d.ReactionsDeflectionArray[k] = d.AppliedDeflectionArray[k] = pair;
        d.ReactionsCantDeflectionLimit[k] = d.AppliedCantDeflectionLimit[k] = pair.Limit;
        d.ReactionsApplyLoadsToOtherMembers[k] = d.AppliedApplyLoadsToOtherMembers[k] = true;
      }
    }
    // Other materials than timber take the defaults of k1.
    d.UserDefinedK1[k] = d.ReactionsK1[k] = d.AppliedK1[k] = {0.57, 1.0};
    d.UserDefinedApplyLoadsToOtherMembers[k] = true;
    for (int s = 0; s < 6; ++s) {
      // Each of the four blocks holds six sets of C doubles. In version 1, set 2 and case 3 lie 8
      // * 5 * 2 + 8 * 3 = 104 bytes behind the start of the block.
      const int at = 8 * C * s + 8 * c;
      d.GravityActualReacts[size_t(s)][k] = r.F64(f.gravityActual + at, "GravityActualReacts");
      d.LateralActualReacts[size_t(s)][k] = r.F64(f.lateralActual + at, "LateralActualReacts");
      d.GravityElasticReacts[size_t(s)][k] = r.F64(f.gravityElastic + at, "GravityElasticReacts");
      d.LateralElasticReacts[size_t(s)][k] = r.F64(f.lateralElastic + at, "LateralElasticReacts");
    }
    d.ActualAxialLoad[k] = r.F64(f.axial + 8 * c, "ActualAxialLoad");
    d.ElasticAxialLoad[k] = r.F64(f.elastic + 8 * c, "ElasticAxialLoad");
  }
  d.AnalyseLoadsOnly = r.Flag(f.analyse, "AnalyseLoadsOnly");
  d.DefaultUdl1 = r.Str(f.udl1, f.udlWidth, "DefaultUdl1");
  d.DefaultUdl2 = r.Str(f.udl2, f.udlWidth, "DefaultUdl2");
  d.NumberOfLoadsX = Count(r, f.countX, f.loadSlots, "NumberOfLoadsX");
  d.NumberOfLoadsY = Count(r, f.countY, f.loadSlots, "NumberOfLoadsY");
  const int slot = version <= 3 ? 158 : 198;
  d.LoadsX.assign(size_t(f.loadSlots), TBeamLoads{});
  d.LoadsY.assign(size_t(f.loadSlots), TBeamLoads{});
  // All slots are read, not just the counted ones, so damaged text in a slot behind the count also
  // raises an error.
  for (int k = 0; k < f.loadSlots; ++k) {
    ReadLoadSlot(r, f.loadsX + slot * k, version >= 4, d.LoadsX[size_t(k)]);
    ReadLoadSlot(r, f.loadsY + slot * k, version >= 4, d.LoadsY[size_t(k)]);
  }
  d.PrintToSched = r.Flag(f.printSched, "PrintToSched");
  d.PrintToComps = r.Flag(f.printComps, "PrintToComps");
  d.XSectPath = r.Str(f.xPath, 256, "XSectPath");
  d.XSectFName = r.Str(f.xName, 256, "XSectFName");
  d.BitMap = r.Str(f.bitMap, 0, "BitMap");
  // The table's -1 has to be tested before the read: At refuses a negative offset, and the whole
  // mark would fail.
  d.UseVeskDLDLoadStructure = f.useDLD >= 0 && r.Flag(f.useDLD, "UseVeskDLDLoadStructure");
  if (f.memberLocation >= 0) d.MemberLocation = r.I16(f.memberLocation, "MemberLocation");
  if (f.applyPoint >= 0) d.ApplyAditionalPointLoad = r.Flag(f.applyPoint, "ApplyAditionalPointLoad");
  if (f.wind >= 0) {
    d.WSP = r.F64(f.wind, "WSP");
    d.WSU = r.F64(f.wind + 8, "WSU");
    d.WSS = r.F64(f.wind + 16, "WSS");
    d.Cyclonic = r.Flag(f.cyclonic, "Cyclonic");
  }
  if (f.cpt >= 0) {
    d.CPT1Cyc = r.F64(f.cpt, "CPT1Cyc");
    d.CPT1NonCyc = r.F64(f.cpt + 8, "CPT1NonCyc");
    d.CPT2Cyc = r.F64(f.cpt + 16, "CPT2Cyc");
    d.CPT2NonCyc = r.F64(f.cpt + 24, "CPT2NonCyc");
  }
  // The unsigned cast keeps a character code of 0x8000 or more from turning negative. Of the codes
  // tested below, 84 is the letter T and 83 the letter S; with another letter neither part is
  // read.
  const int mat = std::uint16_t(r.I16(f.mat, "mat"));
  d.mat = QString(QChar(char16_t(mat)));
  // The timber part must come after the case loop. It replaces the k1 pair of 0.57 and 1.0 set
  // there; in the other order the stored values would be lost.
  if (mat == 84)
    ReadTimberPart(r, version, f.base, C, d);
  else if (mat == 83)
    ReadSteelPart(r, f.base, d.SteelRecord);
  // These flags do not come from the record: reactions and axial loads are carried over, but a
  // converted mark starts with neither axis calculated as OK.
  d.CalculatedOkXAxis = d.CalculatedOkYAxis = false;
  d.CalculationQuerry = true;
  // Runs last and is told how many cases and load slots the record filled: 5 and 10 up to version
  // 3, 8 and 15 after it.
  CompleteBeamDetailsDefaults(C, f.loadSlots, 4, d);
}

// Reads the file into memory, cuts it into records by the version's size and gives
// WriteConvertedLegacyFile a function that fills one mark on request. Another version returns
// false before the file is touched; a file that cannot be opened raises EReadError.
bool ConvertFixedRecordFile(const QString& folder, const QString& name, int version) {
  if (version < 1 || version > 6) return false;
  const QString path = LegacyCompDataFile(folder, name);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  // Records that cannot be read in this version's size may be of the oldest form.
  if (file.error() != QFileDevice::NoError) return ConvertOldestCompFile(folder, name);
  // The bytes are all in memory by now, and the handle is let go before the same path is passed on
  // for writing.
  file.close();
  const int size = kFixedForms[version - 1].size;
  // A tail shorter than a record is ignored.
  WriteConvertedLegacyFile(path, int(bytes.size() / size), [&](int i, TBeamDetails& out) {
    // i counts from 1, so mark 3 of version 1 starts at 2 * 6752 = 13504. Widening to qsizetype
    // first keeps the product from overflowing int in a big file.
    ConvertFixedRecord(bytes.mid(qsizetype(i - 1) * size, size), version, out);
  });
  return true;
}

// ---- the oldest form ----

namespace {

constexpr int kOldestSize = 4504;
// Follows from the last field of a load record, the 335 bytes of locations from offset 119: 119 +
// 335 = 454.
constexpr int kLoadRecordSize = 454;
constexpr int kMostOldestLoads = 10;

// Whole records of the file; a file that is there but cannot be read is an
// error, so that nothing is converted from a part of it.
std::vector<QByteArray> ReadRecords(const QString& path, int size) {
  std::vector<QByteArray> records;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The file \"%1\" cannot be opened: %2").arg(path, file.errorString()));
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw EReadError(QStringLiteral("The file \"%1\" cannot be read: %2").arg(path, file.errorString()));
  // A rest shorter than size is dropped, and an empty file gives an empty list.
  for (qsizetype at = 0; at + size <= bytes.size(); at += size) records.push_back(bytes.mid(at, size));
  return records;
}

// Returns false when more than ten records matched.
bool ReadOldestLoads(const std::vector<QByteArray>& records, const QString& bmText, const QString& ldText, bool aboutX,
                     TBeamDetails& d) {
  std::vector<TBeamLoads>& loads = aboutX ? d.LoadsX : d.LoadsY;
  int& count = aboutX ? d.NumberOfLoadsX : d.NumberOfLoadsY;
  loads.clear();
  int matched = 0;
  for (const QByteArray& bytes : records) {
    const TFixedRecord r(bytes);
    const QString mark = r.Str(0, 11, "load mark");
    // A load belongs to the member if it carries either of its two marks. The mark is read before
    // this test, so damaged mark text stops the conversion even in another member's record.
    if (mark != bmText && mark != ldText) continue;
    // Matches beyond the tenth are counted but not stored: the first ten in file order stay, and a
    // count of 11 or more makes the result false.
    if (++matched > kMostOldestLoads) continue;
    // Each default is taken only while it is still empty. The loads about X are read first, so
    // their text wins over that of the loads about Y.
    if (d.DefaultUdl1.isEmpty()) d.DefaultUdl1 = r.Str(11, 21, "DefaultUdl1");
    if (d.DefaultUdl2.isEmpty()) d.DefaultUdl2 = r.Str(32, 21, "DefaultUdl2");
    TBeamLoads l;
    l.LR_LCase = r.Str(53, 2, "LR_LCase");
    const QString type = r.Str(55, 3, "LR_LType");
    // The first character is the load type and the second picks the variable: "U2" gives type U
    // with UDL2, and "U" alone gives NONE.
    l.LR_LType = type.left(1);
    const QChar udl = type.size() > 1 ? type[1] : QChar();
    l.LR_UDLVarible = udl == u'1' ? QStringLiteral("UDL1") : udl == u'2' ? QStringLiteral("UDL2") : QStringLiteral("NONE");
    l.LR_Magnitude = r.Str(58, 61, "LR_Magnitude");
    // About X a load of type S becomes a U load of magnitude SW; about Y it stays S. This has to
    // follow the reading of the magnitude, which would overwrite the SW.
    if (aboutX && l.LR_LType == QLatin1String("S")) {
      l.LR_LType = QStringLiteral("U");
      l.LR_Magnitude = QStringLiteral("SW");
    }
    l.LR_Locs = r.Str(119, 335, "LR_Locs");
    ApplyLegacyLoadCaseRule(l);
    loads.push_back(l);
  }
  count = int(loads.size());
  // A member without a matching record still gets one empty load and a count of 1, as it does when
  // the companion file is absent.
  if (loads.empty()) {
    loads.resize(1);
    count = 1;
  }
  return matched <= kMostOldestLoads;
}

// Takes variables 1 to 4 from the section named after BM_Mark, which must be set before the call.
// An entry is a code, a value and a description split by spaces: "5 1200.5 Clear span" gives code
// 5, value 1200 and "Clear span". With no file or an empty entry the variable stays free.
void ReadOldestVariables(const TLegacyIniFile* variables, TBeamDetails& d) {
  for (int i = 0; i < 4; ++i) {
    TLegacyVariable& v = d.VariableArray[size_t(i)];
    v.Code = kFreeVariableCode;
    const QString value = variables ? variables->ReadString(d.BM_Mark, QString::number(i + 1), QString()) : QString();
    const QStringList items = value.split(u' ', Qt::SkipEmptyParts);
    if (items.isEmpty()) continue;
    bool whole = false;
    const int code = items[0].toInt(&whole);
    if (whole && code >= 4 && code <= 16) v.Code = code;
    v.Description = items.mid(2).join(u' ');
    if (items.size() > 1) {
      // Only the part before the point is used, so decimals are cut, not rounded. Text that is no
      // number leaves the value as it was.
      const int number = items[1].section(u'.', 0, 0).toInt(&whole);
      if (whole) v.Value = number;
    }
  }
  for (size_t i = 4; i < 8; ++i) d.VariableArray[i].Code = kFreeVariableCode;
  for (size_t i = 0; i < 5; ++i) d.LoadVariableArray[i].Code = kFreeVariableCode;
}

// Fills d from one record of the oldest form and from what the companion files hold for its mark.
// loadsX, loadsY and variables are null when their file is absent. lostLoads becomes true when
// more than ten loads matched about either axis. Most numbers are 2-byte integers and 6-byte reals
// here, so this form has offsets of its own.
void ConvertOldestRecord(const QByteArray& bytes, const std::vector<QByteArray>& notes,
                         const std::vector<QByteArray>* loadsX, const std::vector<QByteArray>* loadsY,
                         const TLegacyIniFile* variables, TBeamDetails& d, bool& lostLoads) {
  const TFixedRecord r(bytes);
  InitBeamDetails(d);
  const QString bmText = r.Str(8, 11, "BM_Mark");
  const QString ldText = r.Str(19, 16, "LD_Mark");
  d.BM_Mark = bmText;
  d.LD_Mark = ldText.isEmpty() ? bmText : ldText;
  d.MemberTypeMark = r.Str(35, 3, "MemberTypeMark");
  // Widths of 31 and 41 with their length bytes leave 30 + 40 = 70 characters; the cut holds the
  // sum to that even where a stored text is longer.
  d.Description = (r.Str(38, 31, "Description") + r.Str(545, 41, "Description")).left(70);
  d.BM_lengthXAxis = r.Str(69, 27, "BM_lengthXAxis");
  d.Spacing = r.I16(96, "Spacing");
  d.Pitch = r.Real6(104, "Pitch");
  const int numberOf = r.U8(110, "NumberOf");
  TRestraintData& x = d.RestraintsXAxis;
  // The restraints are stored as numbers here but kept as text in TRestraintData.
  x.Top = QString::number(r.I16(112, "Top"));
  x.Bottom = QString::number(r.I16(114, "Bottom"));
  x.XRestAxis = QString::number(r.I16(120, "XRestAxis"));
  x.YRestAxis = QString::number(r.I16(122, "YRestAxis"));
  // The three reals are stored in the order bend, X, Y, unlike the X, Y, bend of the later
  // records.
  x.G13Bend = r.Real6(128, "G13Bend");
  x.G13X = r.Real6(134, "G13X");
  x.G13Y = r.Real6(140, "G13Y");
  bool whole = false;
  const int grid = r.Str(158, 5, "NumElementstoformGrid").trimmed().toInt(&whole);
  // Text that is not a whole number leaves the value set by InitBeamDetails.
  if (whole) d.NumElementstoformGrid = grid;
  d.PrintToSched = r.Flag(163, "PrintToSched");
  d.PrintToComps = r.Flag(164, "PrintToComps");
  d.BitMap = r.Str(294, 18, "BitMap");
  for (const QByteArray& n : notes) {
    const TFixedRecord note(n);
    if (note.Str(0, 11, "note mark") != bmText) continue;
    // Clearing first makes the last matching record win when a mark has several. The six lines are
    // joined without a separator.
    d.Note.clear();
    for (int line = 0; line < 6; ++line) d.Note += note.Str(11 + 41 * line, 41, "note line");
  }
  ReadOldestVariables(variables, d);
  for (int c = 0; c < 5; ++c) {
    const size_t k = size_t(c);
    d.UserDefinedLoadCombHeading[k] = LegacyHeading(r.Str(1213 + 16 * c, 16, "LoadCombHeading"), c + 1,
                                                    QStringLiteral("BC "));
    d.AppliedLoadCombHeading[k] = d.UserDefinedLoadCombHeading[k];
    d.ReactionsLoadCombHeading[k].clear();
    d.UserDefinedModifyLCombByPitch[k] = r.Flag(1293 + c, "ModifyLCombByPitch");
    for (int s = 0; s < 3; ++s) {
      // Five cases of two 6-byte reals make 60 bytes a set, so set 2 and case 3 lie at 1032 + 120
      // + 36 = 1188.
      const int at = 1032 + 60 * s + 12 * c;
      const TLoadModFactors factors = {r.Real6(at, "LoadModFactors"), r.Real6(at + 6, "LoadModFactors")};
      d.UserDefinedLoadModFactors[k][size_t(s)] = d.AppliedLoadModFactors[k][size_t(s)] =
          d.ReactionsLoadModFactors[k][size_t(s)] = factors;
    }
    for (int s = 0; s < 6; ++s) {
      const int at = 30 * s + 6 * c;
      d.GravityActualReacts[size_t(s)][k] = r.Real6(312 + at, "GravityActualReacts");
      d.LateralActualReacts[size_t(s)][k] = r.Real6(592 + at, "LateralActualReacts");
      d.GravityElasticReacts[size_t(s)][k] = r.Real6(1304 + at, "GravityElasticReacts");
      d.LateralElasticReacts[size_t(s)][k] = r.Real6(1488 + at, "LateralElasticReacts");
    }
    d.ActualAxialLoad[k] = r.Real6(496 + 6 * c, "ActualAxialLoad");
    d.ElasticAxialLoad[k] = r.Real6(1672 + 6 * c, "ElasticAxialLoad");
    d.UserDefinedApplyLoadsToOtherMembers[k] = true;
    d.UserDefinedK1[k] = d.ReactionsK1[k] = d.AppliedK1[k] = {0.57, 1.0};
  }
  d.AnalyseLoadsOnly = r.Flag(1212, "AnalyseLoadsOnly");
  bool kept = true;
  if (loadsX)
    kept = ReadOldestLoads(*loadsX, bmText, ldText, true, d);
  else {
    d.LoadsX.resize(1);
    d.NumberOfLoadsX = 1;
  }
  // The call stands before "&& kept" so that it runs even when loads about X were lost; the other
  // way round the loads about Y would then stay unread.
  if (loadsY)
    kept = ReadOldestLoads(*loadsY, bmText, ldText, false, d) && kept;
  else {
    d.LoadsY.resize(1);
    d.NumberOfLoadsY = 1;
  }
  lostLoads = !kept;
  const QString drawing = r.Str(772, 256, "cross-section drawing");
  // The drawing is taken over only if its file exists at the time of conversion. Its full name is
  // split into a folder with a closing slash and a file name.
  if (!drawing.isEmpty() && QFileInfo(drawing).isFile()) {
    d.XSectPath = QFileInfo(drawing).absolutePath() + QLatin1Char('/');
    d.XSectFName = QFileInfo(drawing).fileName();
  }
  const int mat = std::uint16_t(r.I16(3128, "mat"));
  d.mat = QString(QChar(char16_t(mat)));
  // Both material parts start at 3136, so the letter decides how those bytes are read. The three
  // hole texts lie outside that part but are taken for timber only.
  if (mat == 84) {
    TTimberRecord& t = d.TimberRecord;
    t.NumberOf = numberOf;
    t.DuctHole = r.Str(165, 7, "DuctHole");
    t.RoundHole = r.Str(172, 41, "RoundHole");
    t.SquareHole = r.Str(213, 81, "SquareHole");
    t.Depth = r.I16(3136, "Depth");
    t.Width = r.I16(3138, "Width");
    t.Timber = r.Str(3174, 21, "Timber");
    t.Grade = r.Str(3195, 11, "Grade");
    d.Bearing = r.Str(3206, 129, "Bearing");
    t.PoleShaved = r.Flag(3335, "PoleShaved");
    t.numCant = r.I16(3336, "numCant");
    t.CrossDepth_ = r.I16(3338, "CrossDepth_");
    t.CrossWidth_ = r.I16(3340, "CrossWidth_");
    t.CrossSpacing_ = r.I16(3342, "CrossSpacing_");
    t.CrossLocation_ = r.I16(3344, "CrossLocation_");
    t.CrossGrade_ = r.Str(3346, 11, "CrossGrade_");
    t.CheckDynamics_ = r.Flag(3357, "CheckDynamics_");
    t.ConnectionName.clear();
  } else if (mat == 83) {
    TSteelRecord& s = d.SteelRecord;
    s.NumberOf = numberOf;
    s.SectionName = r.Str(3136, 31, "SectionName");
    s.SectSize = r.Str(3167, 21, "SectSize");
    s.SectGrade = r.Str(3188, 12, "SectGrade");
    // The 24 two-byte numbers fill 3200 to 3247. The further sections follow at 3248 with 70 bytes
    // each instead of 76, as their last three numbers take 2 bytes, not 4.
    for (int k = 0; k < 6; ++k)
      for (int j = 0; j < 4; ++j) s.AdditionalSect[size_t(4 * k + j)] = r.I16(3200 + 8 * k + 2 * j, "AdditionalSect");
    for (int j = 0; j < 4; ++j) {
      const int e = 3248 + 70 * j;
      SteelSect& x2 = s.AdditionalSteelSect[size_t(j)];
      x2.SectionName = r.Str(e, 31, "AdditionalSteelSect.SectionName");
      x2.SectSize = r.Str(e + 31, 21, "AdditionalSteelSect.SectSize");
      x2.SectGrade = r.Str(e + 52, 12, "AdditionalSteelSect.SectGrade");
      x2.X = r.I16(e + 64, "AdditionalSteelSect.X");
      x2.Y = r.I16(e + 66, "AdditionalSteelSect.Y");
      x2.Flip = r.I16(e + 68, "AdditionalSteelSect.Flip");
    }
  }
  d.CalculatedOkXAxis = d.CalculatedOkYAxis = false;
  d.CalculationQuerry = true;
  CompleteBeamDetailsDefaults(5, 10, 4, d);
}

}  // namespace

// Converts the oldest form, whose notes, loads and variables lie in companion files beside it.
// Records, notes and loads are in memory before the main file's path goes to the writer, and the
// companions are deleted at the end. The result is false only when the main file is missing; a
// file that cannot be read raises EReadError.
bool ConvertOldestCompFile(const QString& folder, const QString& name) {
  const QString path = LegacyCompDataFile(folder, name);
  if (!QFileInfo(path).isFile()) return false;
  const std::vector<QByteArray> records = ReadRecords(path, kOldestSize);
  // The first five records are not converted as marks: eight records give 3 marks. The size
  // becomes an int before the subtraction, since an unsigned difference would wrap to a huge
  // number for fewer than five records; such a file gives 0.
  const int count = std::max(0, int(records.size()) - 5);
  // Uses the name without the added ".NBM", so a job "A" has A.NBM and A.NTS side by side.
  const QString base = folder + name;
  auto companion = [&](const char* extension) { return base + QString::fromLatin1(extension); };
  const bool hasNotes = QFileInfo(companion(".NTS")).isFile();
  const bool hasX = QFileInfo(companion(".NLX")).isFile();
  const bool hasY = QFileInfo(companion(".NLY")).isFile();
  const bool hasVariables = QFileInfo(companion(".VAR")).isFile();
  const std::vector<QByteArray> notes = hasNotes ? ReadRecords(companion(".NTS"), 257) : std::vector<QByteArray>{};
  const std::vector<QByteArray> loadsX = hasX ? ReadRecords(companion(".NLX"), kLoadRecordSize) : std::vector<QByteArray>{};
  const std::vector<QByteArray> loadsY = hasY ? ReadRecords(companion(".NLY"), kLoadRecordSize) : std::vector<QByteArray>{};
  // Constructed even when there is no such file; hasVariables decides whether it is passed on.
  const TLegacyIniFile variables(companion(".VAR"));
  QStringList lost;
  WriteConvertedLegacyFile(path, count, [&](int i, TBeamDetails& out) {
    bool lostLoads = false;
    // i counts from 1, so the first mark is taken from place 5, right behind the five skipped
    // records.
    ConvertOldestRecord(records[size_t(i + 4)], notes, hasX ? &loadsX : nullptr, hasY ? &loadsY : nullptr,
                        hasVariables ? &variables : nullptr, out, lostLoads);
    if (lostLoads) lost << out.BM_Mark;
  });
  // Reached only when the writing above raised no error. Deleting the companions sooner would lose
  // the notes, loads and variables if the conversion broke off.
  for (const char* e : {".NTS", ".NLX", ".NLY", ".VAR"})
    if (QFileInfo(companion(e)).isFile()) DeleteFileWithMessage(companion(e));
  if (!lost.isEmpty())
    ShowInformationMessage(QStringLiteral("Only the first ten loads about each axis were converted for these marks: ") +
                           lost.join(QStringLiteral(", ")));
  return true;
}
