#pragma once
// Hand-made listings of the old ".FOT" files from their layout: each value
// is its tag byte and payload written out here (the beam/column tests'
// listing builder), never by the stream under test.
#include <QtEndian>
#include <cstring>

#include "../../../beamcolumn/tests/legacy/LegacyBytes.h"

namespace footing_legacy_test {

using legacy_test::Bytes;

struct Footing {
  const char* mark = "F1";
  const char* soil = "Sand";
  int pressure = 100;  // kPa
  int founding = 600;
  int depth = 300;
  const char* notes = "";
  const char* reactionMark = "B1";
  int reaction = 2;
};

// One streamed record; version 2 lacks IncludeWtFooting (field 13).
inline Bytes& StreamedFooting(Bytes& b, const Footing& f, int version) {
  b.Str(f.mark).Str("pad");                        // 1, 2: Mark, Description
  b.Int(f.pressure).Int(f.founding).Int(f.depth);  // 3-5: SoilBearingPressure, FoundingDepth, FootingDepth
  b.Int(0).Int(2).Int(450);                        // 6-8: UpStand, FootingShape (rectangle), MinimiumDiameter
  b.Ext(900).Ext(0).Ext(24);                       // 9-11: RectangleWidth, AdditionalGravityLoad, MassOfConcrete
  b.Bool(true);                                    // 12: CheckForUpLift
  if (version >= 3) b.Bool(false);                 // 13: IncludeWtFooting
  b.Ext(0).Str(f.soil).Bool(false).Str(f.notes);   // 14-17: AdditionalUpliftLoad, SoilType, ModifyFoundingDepth, Notes
  b.Str(f.reactionMark).Int(f.reaction);           // 18: MarkToDesign, entry 1
  b.Times(19, [](Bytes& x) { x.Str("").Int(0); }); //     entries 2 to 20 empty
  b.Int(0).Int(150).Ext(0);                        // 19-21: Eccentricity, RectangleEdgeDistance1, UpRectangleWidth
  b.Bool(false).Bool(false).Ext(0).Ext(0);         // 22-25: CalculatedOk, CalculationQuerry, applied loads
  b.Str(f.reactionMark).Int(100).Int(-50).Int(0).Int(2).Int(f.reaction);  // 26: entry 1, left and top
  b.Times(19, [](Bytes& x) { x.Str("").Int(0).Int(0).Int(1).Int(1).Int(0); });
  b.Bool(true).Bool(false);                        // 27, 28: LockDepth, LockWidth
  b.Ext(45000).Ext(45001.5);                       // 29, 30: dates as day numbers
  b.Times(5, [](Bytes& x) { x.Int(0); });          // 31: Diameter .. UpEdge
  b.Times(10, [](Bytes& x) { x.Ext(0); });         // 32: BearingArea .. EccentricityBearingPressure
  return b;
}

// A streamed file: its version, the count, the records.
inline QByteArray StreamedFile(int version, std::initializer_list<Footing> footings) {
  Bytes b;
  b.Int(version).Int(int(footings.size()));
  for (const Footing& f : footings) StreamedFooting(b, f, version);
  return b.data();
}

// One fixed record of version 1 (17,136 bytes); texts are a length byte and
// their characters in a field of fixed size.
class FixedFooting {
 public:
  FixedFooting() : p_Bytes(17136, '\0') {}
  FixedFooting& Text(int at, const char* text) {
    const int n = int(std::strlen(text));
    p_Bytes[at] = char(n);
    std::memcpy(p_Bytes.data() + at + 1, text, size_t(n));
    return *this;
  }
  FixedFooting& Int(int at, std::int32_t v) {
    qToLittleEndian(v, p_Bytes.data() + at);
    return *this;
  }
  FixedFooting& Float(int at, double v) {
    qToLittleEndian(v, p_Bytes.data() + at);
    return *this;
  }
  FixedFooting& Byte(int at, char v) {
    p_Bytes[at] = v;
    return *this;
  }
  const QByteArray& bytes() const { return p_Bytes; }

 private:
  QByteArray p_Bytes;
};

inline QByteArray Version1Footing(const char* mark, const char* notes1, const char* notes2) {
  FixedFooting f;
  f.Text(4, mark)           // Mark, 26 bytes
      .Text(30, "strip")    // Description, 101 bytes
      .Int(132, 100)        // SoilBearingPressure
      .Int(136, 500)        // FoundingDepth
      .Int(140, 250)        // FootingDepth
      .Int(152, 1)          // FootingShape: square
      .Int(156, 600)        // MinimiumDiameter
      .Float(176, 24)       // MassOfConcrete
      .Byte(184, 1)         // CheckForUpLift
      .Text(200, "Sand")    // SoilType, 41 bytes
      .Text(242, notes1)    // Notes, first part
      .Text(498, notes2)    // Notes, second part
      .Text(756, "C1")      // MarkToDesign entry 1: Mark (28 bytes)
      .Int(756 + 28, 0)     //   Reaction 0: the axial force
      .Int(16124, 120)      // RectangleEdgeDistance1
      .Text(16160, "C1")    // EccentricityRecord entry 1: Mark
      .Int(16160 + 28, 75)  //   XOffSet
      .Byte(16160 + 36, 1)  //   XFrom: centre
      .Byte(16160 + 37, 1)  //   YFrom: centre
      .Byte(16961, 1);      // LockWidth
  return f.bytes();
}

}  // namespace footing_legacy_test
