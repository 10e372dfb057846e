#pragma once
// Hand-made listings of old mark forms, written value by value from the old
// layouts, never by the converters under test. Each builder takes the file
// version and writes exactly what that version holds.
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cmath>
#include <cstring>

#include "LegacyBytes.h"

namespace legacy_test {

inline constexpr int kSameCount = -1000;

// What a listed mark carries besides the fixed filler.
struct ListedMark {
  const char* mark = "B1";
  const char* mat = "T";        // "T", "S" or "C"
  bool dynamicLoads = false;    // UseVeskDLDLoadStructure
  bool frame = false;           // ImportFrame
  int loadsX = 1;               // loads about X; type "P" magnitude per loadMagnitude
  int loadsY = 0;
  const char* loadCase = "G";
  const char* loadType = "U";
  const char* loadMagnitude = "1.5";
  const char* firstXMagnitude = nullptr;  // the first X load's, when it differs
  int variables = 0;            // dimension variables "SPN" 1.0
  int loadVariables = 0;
  int countX = kSameCount;      // stored X count when it differs from loadsX
  const char* heading4 = "";    // heading of load case 4 (others "H1".. "Hn")
  double caseValue = 2.5;       // every factor, reaction and axial value of the cases
  const char* g13 = "G13X~G13Y";
  const char* yLengths = "3000";
  double cpt3 = 0.7;
};

inline void LoadValues(Bytes& b, const ListedMark& m, int values, bool firstX = false) {
  const char* magnitude = firstX && m.firstXMagnitude ? m.firstXMagnitude : m.loadMagnitude;
  b.Str(m.loadCase).Str(m.loadType).Str("").Str("").Str(magnitude).Str("0");  // case, type, UDL, user UDL, magnitude, locations
  if (values == 10) b.Str("Front").Bool(false).Bool(true).Str("1 2 3");  // LocsY, Calculate, SpareBool, EndOffsets
}

// ---- versions 18 to 31: the version-32 order less what later versions added
inline Bytes& LateMark(Bytes& b, int v, const ListedMark& m) {
  const int cases = v >= 30 ? 15 : v == 29 ? 10 : 8;
  const int supports = v >= 23 ? 10 : 6;
  const int loadValues = v >= 26 ? 10 : 6;
  b.Str(m.mark).Str("").Str("desc").Str("note").Str("R").Str("3000");  // 1: marks, texts, X lengths
  if (v >= 24) b.Str(m.yLengths);                                       //    BM_lengthYAxis from 24
  b.Bool(m.dynamicLoads).Bool(m.frame);                                 // 2: DLD, frame
  if (m.frame) {
    b.Str("f.txt").Int(1).Str("1").Str("").Str("").Ext(1).Str("L").Str("FD");  // 3: frame source .. description
    if (v >= 19) b.Bool(true).Bool(true);                                     //    ShowVert/HorzDeflection from 19
    if (v >= 21) b.Bool(true).Bool(false).Bool(true).Bool(false);             //    node flags from 21
    for (int c = 1; c <= cases; ++c) b.Str(QByteArray("FL" + QByteArray::number(c)).constData());
  } else {
    b.Int(600).Ext(0).Ext(0).Ext(0).Ext(0).Bool(false);  // 3: Spacing 600, pitch, wind speeds, cyclonic
    b.Ext(0).Ext(0).Ext(0).Ext(0).Ext(m.cpt3).Ext(0).Ext(0).Ext(0);  //    CPT1Cyc .. CPT4NonCyc
    b.Int(m.variables);
    for (int i = 0; i < m.variables; ++i) b.Str("SPN").Str("span").Ext(1).Str("mm");  // variable code, text, value, unit
    b.Int(m.loadVariables);
    for (int i = 0; i < m.loadVariables; ++i) b.Str("SW").Str("self").Ext(2).Str("kPa");  // load variable: code, text, value, unit
    if (!m.dynamicLoads) {
      b.Str("U1").Str("U2");                                   //    DefaultUdl1, DefaultUdl2
      b.Int(m.countX != kSameCount ? m.countX : m.loadsX);
      for (int i = 0; i < m.loadsX; ++i) LoadValues(b, m, loadValues, i == 0);
      b.Int(m.loadsY);
      for (int i = 0; i < m.loadsY; ++i) LoadValues(b, m, loadValues);
      b.Bool(true);                                            //    AnalyseLoadsOnly
    }
    if (v >= 22) b.Bool(true).Int(3).Int(2).Ext(0.5).Ext(0.25);  //    Spare, CriticalStud 3, two stud factors
  }
  b.Str(m.g13).Int(4);  // 4: G13Equations, NumElementstoformGrid 4
  for (int axis = 0; axis < 2; ++axis) {  // 5, 6: restraints, discrete locations about Y only
    b.Str("T").Str("B").Str("X").Str("Y").Ext(0.9).Ext(0.8).Ext(0.1).Bool(axis == 1);
    if (axis == 1) {
      b.Bool(true).Times(10, [](Bytes& x) { x.Int(7); }).Str("100").Str("200");
      if (v >= 28) b.Bool(true).Bool(true).Bool(false).Int(2).Bool(true).Str("top").Int(5).Bool(false).Str("bottom");
    }
  }
  for (int c = 1; c <= cases; ++c) {  // 7: one group per load case
    b.Times(12, [&](Bytes& x) { x.Ext(m.caseValue); });  // a: user and applied factors
    const QByteArray h = c == 4 ? QByteArray(m.heading4) : "H" + QByteArray::number(c);
    b.Str(h.constData()).Str(h.constData());             // b: headings
    b.Ext(0.6).Ext(0.9).Ext(0.6).Ext(0.9);               // c: K1 user/applied
    b.Bool(true).Ext(m.caseValue).Ext(m.caseValue);      // d: pitch, axial, elastic axial
    b.Times(4 * supports, [&](Bytes& x) { x.Ext(m.caseValue); });  // e: reactions per support
    b.Ext(12).Ext(300).Ext(12).Ext(300).Ext(6).Bool(false).Ext(6).Bool(false);  // f: deflections, cantilevers
    if (!m.dynamicLoads) {                                 // g: reactions set
      b.Times(6, [](Bytes& x) { x.Ext(1.1); }).Str("R").Ext(0.6).Ext(0.9).Bool(true).Ext(12).Ext(300).Ext(6).Bool(false);
      b.Times(30, [](Bytes& x) { x.Ext(0.5); });           //    multipliers of 15 rows
    }
  }
  b.Bool(true).Bool(false).Str("p").Str("f").Str("35 70").Str("bmp").Int(2);  // 8: print flags, drawing, bearing, bitmap, location
  b.Bool(false).Bool(true).Bool(true).Bool(false).Ext(100).Ext(200).Int(1);     //    point load, calc X/Y, query, dates, method
  b.Str("list").Str("7");                                                       //    timber list, schedule number 7
  if (v >= 24) b.Ext(45);                                                       //    MemberRotation from 24
  if (v >= 25) b.Bool(false);                                                   //    MarkDeleted from 25
  if (v >= 26) b.Str("TM").Str("BM").Str("F").Str("L").Int(450).Bool(true).Str("1 2").Str("3 4").Bool(true).Bool(true);
  if (v >= 28) b.Ext(1.5).Str("a").Ext(2.5).Ext(3.5).Str("b");                  //    maxima from 28
  b.Str(m.mat);
  if (QByteArray(m.mat) == "T") {
    b.Int(190).Int(45).Int(2).Str("MGP10").Str("Pine").Int(35).Int(70).Int(600).Int(0).Str("G").Bool(false);
    b.Str("nail").Int(12).Int(1).Str("").Str("").Str("").Bool(false).Int(0).Ext(0).Int(0).Str("");
    b.Str("").Str("").Str("").Str("");  // supporting grade, facia depth, width, grade
    if (v >= 31) b.Bool(true).Int(3);   // Treated, TreatementClass
  } else if (QByteArray(m.mat) == "S") {
    b.Str("UB").Str("200UB25").Str("300").Int(1).Int(0).Int(0);  // section, size, grade, number, no extras
    b.Times(2 * supports, [](Bytes& x) { x.Int(9); });          // web stiffeners, pairs per support count
    b.Bool(true).Int(180).Int(6).Str("int");
    if (v >= 20) b.Times(13, [](Bytes& x) { x.Ext(0.75); });     // overrides from 20
  }
  return b;
}

inline QByteArray LateFile(int v, std::initializer_list<ListedMark> marks) {
  Bytes b;
  b.Int(v).Int(int(marks.size()));
  for (const ListedMark& m : marks) LateMark(b, v, m);
  return b.data();
}

// ---- versions 7 to 17: the older order of values
inline Bytes& StreamMark(Bytes& b, int v, const ListedMark& m) {
  auto restraint = [](Bytes& x) {  // four texts, three reals, two flags, ten spacings, two texts
    x.Str("T").Str("B").Str("X").Str("Y").Ext(0.9).Ext(0.8).Ext(0.1).Bool(true).Bool(false);
    x.Times(10, [](Bytes& y) { y.Int(7); }).Str("100").Str("200");
  };
  auto variables = [&](Bytes& x) {
    x.Int(m.variables);
    for (int i = 0; i < m.variables; ++i) x.Str("SPN").Str("span").Ext(1).Str("mm");  // code, text, value, unit
    x.Int(m.loadVariables);
    for (int i = 0; i < m.loadVariables; ++i) x.Str("SW").Str("self").Ext(2).Str("kPa");
  };
  auto loads = [&](Bytes& x) {
    x.Str("U1").Str("U2");  // DefaultUdl1, DefaultUdl2
    x.Int(m.countX != kSameCount ? m.countX : m.loadsX);
    for (int i = 0; i < m.loadsX; ++i) LoadValues(x, m, 6, i == 0);
    x.Int(m.loadsY);
    for (int i = 0; i < (v == 7 ? m.loadsX : m.loadsY); ++i) LoadValues(x, m, 6);  // 7: Y loads by the X count
    x.Bool(true);  // AnalyseLoadsOnly
  };
  auto heading = [&](int c) { return c == 4 ? QByteArray(m.heading4) : "H" + QByteArray::number(c); };
  b.Str(m.mark).Str("").Str("desc").Str("note").Str("R").Str("3000");  // 1: marks, texts, X lengths
  b.Str(v >= 12 ? m.g13 : m.yLengths);                                 //    Y lengths, from 12 G13Equations
  b.Int(600).Ext(5).Int(4);                                            // 2: spacing, pitch, grid
  restraint(b);                                                        // 3: about X
  restraint(b);                                                        // 4: about Y
  variables(b);                                                        // 5, 6
  if (v <= 15) {
    for (int s = 0; s < 3; ++s)  // 7: factors by set, then by combination
      for (int c = 0; c < 8; ++c) {
        b.Ext(m.caseValue).Ext(m.caseValue);
        if (v == 15) b.Ext(1.1).Ext(1.2);  // 15: applied pair
      }
    for (int c = 1; c <= 8; ++c) {  // 8: headings
      b.Str(heading(c).constData());
      if (v == 15) b.Str(c == 3 ? "" : "AP");  // 15: applied heading
    }
    b.Times(8, [](Bytes& x) { x.Bool(true); });                         // 9: pitch flags
    b.Times(6 * 8 * 4, [&](Bytes& x) { x.Ext(m.caseValue); });          // 10: reactions by support, case
    b.Times(16, [&](Bytes& x) { x.Ext(m.caseValue); });                 // 11: axial loads
    b.Bool(m.dynamicLoads);                                             // 12
    if (!m.dynamicLoads) loads(b);
    b.Bool(true).Bool(false).Str("p").Str("f");                         // 13: print flags, drawing
    b.Times(8, [](Bytes& x) { x.Ext(12).Ext(300); });                   // 14: deflection limit, ratio
    b.Str("35 70").Str("bmp").Int(2).Bool(false).Ext(40).Ext(50).Ext(30).Bool(true);  // 15: bearing .. cyclonic
    b.Ext(0.1).Ext(0.2).Ext(0.3).Ext(0.4);                              //     CPT1, CPT2
    if (v >= 9) b.Ext(m.cpt3).Ext(0.6).Ext(0.7).Ext(0.8);               //     CPT3, CPT4 from 9
    if (v >= 11) b.Bool(true);                                          //     calculated from 11
    if (v >= 15) b.Bool(false);                                         //     calculated about Y in 15
    if (v >= 11) b.Bool(false);                                         //     query
    if (v >= 12) b.Ext(100).Ext(200).Int(1);                            //     dates, design method from 12
    if (v >= 13) b.Str("list").Str("7");                                //     timber list, schedule number from 13
    if (v == 13) b.Str("").Str("");                                     //     two spares of 13
    if (v >= 14) b.Times(8, [](Bytes& x) { x.Ext(4).Bool(false); });    //     cantilever limit, apply flag from 14
  } else {
    b.Bool(m.dynamicLoads);  // 4
    if (!m.dynamicLoads) loads(b);
    for (int c = 1; c <= 8; ++c) {  // 5: one block per combination
      b.Times(12, [&](Bytes& x) { x.Ext(m.caseValue); });  // a
      b.Str(heading(c).constData()).Str("AP");              // b
      b.Ext(0.6).Ext(0.9).Ext(0.6).Ext(0.9);                // c: K1
      b.Bool(true).Ext(m.caseValue).Ext(m.caseValue);       // d
      b.Times(24, [&](Bytes& x) { x.Ext(m.caseValue); });   // e: six supports
      b.Ext(12).Ext(300).Ext(12).Ext(300).Ext(6).Bool(false).Ext(6).Bool(false);  // f
      if (!m.dynamicLoads) {                                // g
        b.Times(6, [](Bytes& x) { x.Ext(1.1); }).Str("R").Ext(0.6).Ext(0.9).Bool(true).Ext(12).Ext(300).Ext(6).Bool(false);
        b.Times(30, [](Bytes& x) { x.Ext(0.5); });
      }
    }
    b.Bool(true).Bool(false).Str("p").Str("f").Str("35 70").Str("bmp").Int(2).Bool(false);  // 6
    b.Ext(40).Ext(50).Ext(30).Bool(true).Ext(0.1).Ext(0.2).Ext(0.3).Ext(0.4).Ext(m.cpt3).Ext(0.6).Ext(0.7).Ext(0.8);
    b.Bool(true).Bool(false).Bool(false).Ext(100).Ext(200).Int(1).Str("list").Str("7");
    if (v == 17) {  // frame values
      b.Bool(false).Str("f.txt").Int(1).Str("1").Str("2").Str("3");
      for (int c = 1; c <= 8; ++c) b.Str(QByteArray("FL" + QByteArray::number(c)).constData());
    }
  }
  b.Str(m.mat);  // 16 / 7: material
  if (QByteArray(m.mat) == "T") {
    b.Int(190).Int(45).Int(2).Str("MGP10").Str("Pine");
    if (v <= 15) b.Times(8, [](Bytes& x) { x.Ext(0.8).Ext(0.57); });  // k1 working stress, limit state
    b.Int(35).Int(70).Int(600).Int(0).Str("G").Bool(false).Str("nail").Int(12).Int(1);
    b.Str("").Str("").Str("").Bool(false).Int(0).Ext(0).Int(0).Str("");
    if (v >= 13) b.Str("SG").Str("").Str("").Str("");  // supporting grade, facia
  } else if (QByteArray(m.mat) == "S") {
    b.Str("UB").Str("200UB25").Str("300").Int(1).Int(0).Int(0);
    b.Times(12, [](Bytes& x) { x.Int(9); });
    b.Bool(true).Int(180).Int(6);
    if (v >= 13) b.Str("int");
    if (v == 13) b.Str("").Str("").Str("").Str("");  // four steel spares of 13
  }
  return b;
}

inline QByteArray StreamFile(int v, std::initializer_list<ListedMark> marks) {
  Bytes b;
  b.Int(v).Int(int(marks.size()));
  for (const ListedMark& m : marks) StreamMark(b, v, m);
  return b.data();
}

// ---- fixed records: values placed at the offsets of the old records
class Record {
 public:
  explicit Record(int size) : p_Bytes(size, '\0') {}
  Record& Str(int at, const char* text) {
    const QByteArray t(text);
    p_Bytes[at] = char(t.size());
    std::memcpy(p_Bytes.data() + at + 1, t.constData(), size_t(t.size()));
    return *this;
  }
  template <class T>
  Record& Put(int at, T value) {
    std::memcpy(p_Bytes.data() + at, &value, sizeof(T));
    return *this;
  }
  Record& I32(int at, std::int32_t v) { return Put(at, v); }
  Record& I16(int at, std::int16_t v) { return Put(at, v); }
  Record& U8(int at, std::uint8_t v) { return Put(at, v); }
  Record& U16Char(int at, char16_t v) { return Put(at, std::uint16_t(v)); }
  Record& F64(int at, double v) { return Put(at, v); }
  // Real6: exponent + 129 in byte 0, 39-bit fraction below the hidden 1 in
  // bytes 1 to 5, least significant first; sign in the top bit of byte 5.
  Record& Real6(int at, double v) {
    if (v == 0) return U8(at, 0);
    int e = 0;
    const double m = std::frexp(std::fabs(v), &e);  // v = m * 2^e, m in [0.5, 1)
    const std::uint64_t fraction = std::uint64_t(std::ldexp(m * 2 - 1, 39));
    U8(at, std::uint8_t(e - 1 + 129));
    for (int i = 0; i < 5; ++i) U8(at + 1 + i, std::uint8_t(fraction >> (8 * i)));
    if (v < 0) p_Bytes[at + 5] = char(p_Bytes[at + 5] | 0x80);
    return *this;
  }
  const QByteArray& bytes() const { return p_Bytes; }

 private:
  QByteArray p_Bytes;
};

// Offsets of one fixed-record version, from the old record tables.
struct FixedOffsets {
  int size, cases, loadSlots, factors, headings, pitch, reacts, axial, udl1, loadsX, loadsY, countX, countY, printSched,
      deflection, mat, base;
};
inline FixedOffsets FixedOffsetsOf(int v) {
  switch (v) {
    case 1: return {6752, 5, 10, 1024, 1264, 1344, 1352, 2312, 2392, 2434, 4014, 5596, 5600, 5608, -1, 6224, 6232};
    case 2: return {6832, 5, 10, 1024, 1264, 1344, 1352, 2312, 2392, 2434, 4014, 5596, 5600, 5608, 6128, 6310, 6312};
    case 3: return {7856, 5, 10, 1024, 1264, 1344, 1352, 2312, 2392, 2434, 4014, 5596, 5600, 5608, 6128, 6822, 6824};
    case 4: return {11576, 8, 15, 1024, 1408, 1536, 1544, 3080, 3208, 3330, 6300, 9272, 9276, 9284, 9800, 10542, 10544};
    case 5: return {11848, 8, 15, 1288, 1672, 1800, 1808, 3344, 3472, 3594, 6564, 9536, 9540, 9548, 10064, 10812, 10816};
    default: return {11936, 8, 15, 1336, 1720, 1848, 1856, 3392, 3520, 3642, 6612, 9584, 9588, 9596, 10112, 10896, 10904};
  }
}

struct FixedMark {
  const char* mark = "B1";
  std::uint16_t mat = 84;  // "T"
  int variableCode = 7;
  int slotsFilled = 1;     // load slots about X holding a load
  int countX = 1;          // stored NumberOfLoadsX
  const char* loadCase = "G";
  const char* heading4 = "";
};

inline QByteArray FixedRecord(int v, const FixedMark& fm) {
  const FixedOffsets f = FixedOffsetsOf(v);
  Record r(f.size);
  r.I32(0, v);                                                // bytes 0-3: not read
  r.Str(4, fm.mark).Str(15, "").Str(26, "desc");            // BM_Mark, LD_Mark, Description
  r.Str(127, "note A").Str(383, "note B").Str(639, "R");      // Note halves, member type
  r.Str(642, "3000").I32(696, 600).F64(704, 22.5).I32(712, 3);  // length, spacing, pitch, grid
  r.Str(720, "T").Str(731, "B").Str(742, "X").Str(753, "Y").F64(768, 0.9).F64(776, 0.8).F64(784, 0.1);  // restraints X
  r.Str(792, "T").Str(803, "B").Str(814, "X").Str(825, "Y").F64(840, 0.9).F64(848, 0.8).F64(856, 0.1);  // restraints Y
  if (v <= 4) {  // variable 1: code, description, whole value
    r.I32(864, fm.variableCode).Str(868, "span").I32(900, 150);
  } else if (v == 5) {
    r.U8(864, std::uint8_t(fm.variableCode)).Str(865, "span").I32(896, 150);
  } else {
    r.U8(864, std::uint8_t(fm.variableCode)).Str(865, "span").F64(896, 150.5).U8(904, 3);
  }
  if (v >= 5)  // five load variables: code, description, units, value
    for (int i = 0; i < 5; ++i) {
      const int e = (v == 5 ? 1008 : 1056) + 56 * i;
      r.U8(e, std::uint8_t(51 + i)).Str(e + 1, "load").U8(e + 42, 1).F64(e + 48, 2.0 + i);
    }
  for (int c = 0; c < f.cases; ++c) {
    for (int s = 0; s < 3; ++s)  // factors [s, c, t]
      r.F64(f.factors + 16 * f.cases * s + 16 * c, 1.1 + s).F64(f.factors + 16 * f.cases * s + 16 * c + 8, 1.6 + s);
    r.Str(f.headings + 16 * c, c == 3 ? fm.heading4 : "H");  // headings
    r.U8(f.pitch + c, 1);                                        // modify by pitch
    for (int s = 0; s < 6; ++s) r.F64(f.reacts + 8 * f.cases * s + 8 * c, 10.0 * (s + 1) + c);  // gravity actual
    r.F64(f.axial + 8 * c, 3.5);
    if (f.deflection >= 0) r.F64(f.deflection + 16 * c, 12).F64(f.deflection + 16 * c + 8, 300);
  }
  r.Str(f.udl1, "U1");
  const int slot = v <= 3 ? 158 : 198;
  for (int k = 0; k < fm.slotsFilled; ++k) {  // load slot: case, type, UDL, user UDL, magnitude, locations
    const int at = f.loadsX + slot * k;
    r.Str(at, fm.loadCase).Str(at + 2, "P").Str(at + 4, "UDL1").Str(at + 15, "");
    r.Str(at + (v <= 3 ? 36 : 76), "5").Str(at + (v <= 3 ? 97 : 137), "1000");
  }
  r.I32(f.countX, fm.countX).I32(f.countY, 0);
  r.U8(f.printSched, 1).U8(f.printSched + 1, 1);
  r.I16(f.mat, std::int16_t(fm.mat));
  if (fm.mat == 84) {  // timber: sizes, grade, timber, bearing, k1 working stress and limit state
    const int b = f.base;
    r.I32(b, 190).I32(b + 4, 45).I32(b + 8, 2).Str(b + 12, "MGP10").Str(b + 23, "Pine").Str(b + 124, "40 80");
    const int k1Limit = v >= 4 ? 200 : 176;
    for (int c = 0; c < f.cases; ++c) r.F64(b + 136 + 8 * c, 0.8).F64(b + k1Limit + 8 * c, 0.57);
    if (v == 2) r.F64(b + 400, 30).I32(b + 408, 200).Str(b + 412, "L");  // notch of version 2
  } else if (fm.mat == 83) {
    r.Str(f.base, "UB").Str(f.base + 61, "200UB25").Str(f.base + 92, "300").I32(f.base + 116, 1);
  }
  return r.bytes();
}

}  // namespace legacy_test
