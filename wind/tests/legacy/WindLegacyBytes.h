#pragma once
// Hand-made listings of the old ".WND" files: every value is its tag byte
// and payload written out here, never by the stream under test. Their
// lengths are metres: the marks made of them are upgraded to millimetres
// as model files of metres are.
#include <QByteArray>
#include <QtEndian>
#include <bit>
#include <cstdint>
#include <cstring>

namespace wind_legacy_test {

class Bytes {
 public:
  // Tags 2, 3, 4: the smallest that holds the value.
  Bytes& Int(std::int32_t v) {
    if (v >= -128 && v <= 127) return Tag(2).Little(std::uint8_t(v), 1);
    if (v >= -32768 && v <= 32767) return Tag(3).Little(std::uint16_t(v), 2);
    return Tag(4).Little(std::uint32_t(v), 4);
  }
  // Tag 5, an 80-bit extended real: the 64-bit mantissa with its integer
  // bit, then the sign and the exponent biased by 16383.
  Bytes& Real(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const int exponent = int((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = 0;
    std::uint16_t top = std::uint16_t((bits >> 63) << 15);
    if (exponent != 0) {
      mantissa = (std::uint64_t(1) << 63) | ((bits & ((std::uint64_t(1) << 52) - 1)) << 11);
      top |= std::uint16_t(exponent - 1023 + 16383);
    }
    return Tag(5).Little(mantissa, 8).Little(top, 2);
  }
  Bytes& Bool(bool v) { return Tag(v ? 9 : 8); }
  // Tag 6: a length byte, then the ASCII bytes.
  Bytes& Text(const char* text) {
    const QByteArray t(text);
    Tag(6).Little(std::uint8_t(t.size()), 1);
    p_Data.append(t);
    return *this;
  }
  template <class F>
  Bytes& Times(int n, F add) {
    for (int i = 0; i < n; ++i) add(*this);
    return *this;
  }
  const QByteArray& data() const { return p_Data; }

 private:
  Bytes& Tag(int tag) {
    p_Data.append(char(tag));
    return *this;
  }
  Bytes& Little(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) p_Data.append(char((v >> (8 * i)) & 0xFF));
    return *this;
  }
  QByteArray p_Data;
};

// The values a 1989 part takes in these listings.
struct Old1989 {
  const char* roofType = "Hip";
  std::int32_t zone = 3;             // region C
  std::int32_t condition = 4;        // Int_ConditionComplex: dominant opening
  std::int32_t whereIsOpening = 2;   // wall C
  std::int32_t wallOrientation = 7;  // north
  std::int32_t newBuildingType = 0;
  double pitchSideA = 15, pitchSideC = 25, pitchSkil = 5;
  double areaRatio = 1.5;
};

// Rows 2 to 21 of a 1989 part (version 3, and the body of version 2).
inline void Rows1989(Bytes& b, const Old1989& p) {
  b.Text(p.roofType);                                   // 2 Roof_type
  b.Bool(false);                                        // 3 DetailMthd
  b.Real(2);                                            // 4 Category
  b.Int(p.zone).Int(0).Int(p.condition).Int(0);         // 5 Zone, Int_ConditionSimple, Int_ConditionComplex, Import
  b.Bool(true).Bool(false);                             // 6 WindPerpendicular, HiSet
  b.Real(1.1);                                          // 7 Topog_Mult
  b.Times(5, [](Bytes& x) { x.Real(0).Bool(false); });  // 8 Wall entries
  b.Int(p.whereIsOpening).Int(0);                       // 9 WhereisOpening, WindDirection
  b.Real(p.pitchSideA).Real(p.pitchSideC).Real(p.pitchSkil);  // 10 pitches
  b.Int(0);                                                   // 11 PitchSkilfromWall
  b.Times(4, [](Bytes& x) { x.Bool(false); });                // 12 AnalysWindDir
  b.Bool(false).Bool(false);                                  // 13 UseMultiple/UserDefined
  b.Int(0).Int(p.wallOrientation).Int(39).Int(33).Int(45);    // 14 label, orientation, speeds
  b.Times(24, [](Bytes& x) { x.Int(300); });                  // 15 BasicWSArray
  b.Int(0);                                                   // 16 ClosestPopulationCentre
  b.Times(8, [](Bytes& x) { x.Real(1).Real(2).Real(1); });    // 17 Topog, Category, Shielding
  b.Real(0.9);                                                // 18 Shielding
  b.Int(p.newBuildingType);                                   // 19 NewBuildingType
  b.Int(0).Int(0);                                            // 20 Terrain, Exposure
  b.Bool(false);                                              // 21 ApplyWindReductionFactor
}

// A version-3 record of the 1989 code.
inline void Record1989(Bytes& b, const char* mark, const Old1989& p = {}) {
  b.Text(mark).Text("old shed").Text("");       // 1 Mark, Description, Notes
  b.Real(40000.5).Real(41000.25);               // 2 DateMarkCreated, DateMarkLastEdited
  b.Bool(false);                                // 3 DesignTo2002Code
  b.Real(12).Real(6).Real(3);                   // 4 depth, bredth, wall_height
  b.Real(p.areaRatio).Real(0).Real(0).Real(0);  // 1989 row 1: area_rat, Z, Bay_spacing, Purlin_spacing
  Rows1989(b, p);
}

// How much of the later 2002 values a record holds.
enum class Tail { None, All, SetbackBOnly };

// A version-3 record of the 2002 code.
inline void Record2002(Bytes& b, const char* mark, Tail tail) {
  b.Text(mark).Text("").Text("");                                // 1 Mark, Description, Notes
  b.Real(40000).Real(40001);                                     // 2 dates
  b.Bool(true);                                                  // 3 DesignTo2002Code
  b.Real(15).Real(9).Real(2.7);                                  // 4 depth, bredth, wall_height
  b.Real(20);                                                    // 1 RoofPitch
  b.Int(3);                                                      // 2 PitchSkilfromWall: wall C
  b.Int(1);                                                      // 3 BuildingType: Gable, and both roof ends
  b.Times(4, [](Bytes& x) { x.Bool(false); });                   // 4 SpareBool
  b.Int(8);                                                      // 5 Region: C
  b.Int(1000).Int(25);                                           // 6 ARIStrength, ARIServiceability
  b.Int(2);                                                      // 7 WallAOrientation: E
  b.Bool(false).Bool(true).Bool(false);                          // 8 different category, Ms, Mt
  b.Real(2.5).Real(0.85).Real(1.1);                              // 9 TerrainCategory, Ms_entered, Mt_entered
  b.Times(9, [](Bytes& x) { x.Real(1).Real(3).Real(0.95); });    // 10 arrays
  b.Bool(false).Bool(true).Bool(false).Bool(false).Bool(false);  // 11 PermeableWalls: B
  b.Int(3).Int(4);                                               // 12 Sealed, ratio 6
  b.Bool(false).Real(0);                                         // 13 ElevatedBuilding, ElevatedBuildingHeight
  if (tail == Tail::None) return;
  b.Real(18).Real(25).Real(19).Real(25);          // 14 RoofPitchA..D
  b.Real(0).Real(0).Real(0.3).Real(0);            //    CantileverA..D
  b.Real(0.25);                                   //    FaciaDepth
  b.Real(0.45).Real(0.45).Real(0.45).Real(0.45);  // OverhangA..D
  b.Real(0).Real(0).Real(0).Real(0);              //    ElevatedBuildingHeightAB..DA
  b.Int(6).Int(6);                                // 15 RoofTypeB, RoofTypeD: Dutch gables
  b.Real(1.2);                                    // 16 SetbackB
  if (tail == Tail::All) b.Real(1.3);             //    SetbackD
}

// A fixed version-1 record of 1960 bytes.
struct Version1 {
  const char* mark;
  const char* kind;                    // at 728: "CANOPY", "FREE", anything else
  std::uint8_t kindByte = 0;           // at 1256, read when the kind text is empty
  std::uint8_t descriptionLength = 0;  // 0: the description's own
};

inline QByteArray Version1Record(const Version1& r) {
  QByteArray b(1960, '\0');
  auto put = [&](int at, const void* v, int n) { std::memcpy(b.data() + at, v, std::size_t(n)); };
  auto real = [&](int at, double v) { put(at, &v, 8); };
  auto int32 = [&](int at, std::int32_t v) { put(at, &v, 4); };
  auto text = [&](int at, const char* t) {
    b[at] = char(std::strlen(t));
    put(at + 1, t, int(std::strlen(t)));
  };
  b[0] = 2;  // 0..3 not read; a whole file begins with the integer 1 (tag 2, value 1)
  b[1] = 1;
  for (int i = 0; r.mark[i]; ++i) b[4 + 2 * i] = r.mark[i];  // 4 Mark, UTF-16
  text(56, "Garage");                                        // 56 Description
  if (r.descriptionLength) b[56] = char(r.descriptionLength);
  text(157, "first part, ");   // 157 Notes, first part
  text(413, "second part");    // 413 Notes, second part
  real(672, 9);                // 672 depth
  real(680, 6);                // 680 bredth
  real(688, 2.7);              // 688 wall_height
  real(696, 1.0);              // 696 area_rat
  text(728, r.kind);           // 728 kind of structure
  text(739, "Hip");            // 739 Roof_type
  real(768, 3);                // 768 Category
  int32(776, 4);               // 776 Zone: region D
  int32(784, 2);               // 784 Int_ConditionComplex: two walls
  real(800, 1.0);              // 800 Topog_Mult
  real(896, 12);               // 896 PitchSideA
  real(904, 14);               // 904 PitchSideC
  real(912, 7);                // 912 PitchSkil
  int32(936, 0);               // 936 WallOrientation: north-east
  real(1248, 0.95);            // 1248 Shielding
  b[1256] = char(r.kindByte);  // 1256 NewBuildingType
  return b;
}

}  // namespace wind_legacy_test
