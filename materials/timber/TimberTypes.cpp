#include "TimberTypes.h"

#include <array>

std::span<const char* const> VeskEnumNames(TimberType) {
  static const char* const names[] = {"CST", "GLB", "LVL", "MIB", "MIBCST", "MCL",
                                      "MTB", "PWB", "RT",  "SST", "NotDefTim"};
  return names;
}

std::span<const char* const> VeskEnumNames(StrengthGroupTypeSet) {
  static const char* const names[] = {"sgt_S1",  "sgt_S2",  "sgt_S3",  "sgt_S4",  "sgt_S5",
                                      "sgt_S6",  "sgt_S7",  "sgt_SD1", "sgt_SD2", "sgt_SD3",
                                      "sgt_SD4", "sgt_SD5", "sgt_SD6", "sgt_SD7", "sgt_SD8"};
  return names;
}

std::span<const char* const> VeskEnumNames(JointGroupTypeSet) {
  static const char* const names[] = {"jgt_J1",  "jgt_J2",  "jgt_J3",  "jgt_J4",  "jgt_J5",  "jgt_J6",
                                      "jgt_JD1", "jgt_JD2", "jgt_JD3", "jgt_JD4", "jgt_JD5", "jgt_JD6"};
  return names;
}

namespace {

using Table = std::array<FGradeRecord, FGradeCount>;

// Rows in FGradeTypeSet order: F4 .. F34, GL8 .. GL18, MGP10 .. MGP15, A17.
// Columns Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp, strength group, joint group.
const Table kWorkingStress{{
    {4.38, 2.68, 0.5, 3.3, 6100, 410, 2.6, 1.25, 0.5, sgt_SD8, jgt_JD6},
    {5.5, 3.3, 0.6, 4.1, 6900, 460, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD5},
    {6.9, 4.1, 0.7, 5.2, 7900, 530, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {8.6, 5.2, 0.85, 6.6, 9100, 610, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {11, 6.6, 1.05, 8.4, 10500, 700, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {14, 8.4, 1.25, 10.2, 12000, 800, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    {22, 13.2, 1.7, 16.5, 16000, 1070, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
    {27.5, 16.5, 2.05, 20.5, 18500, 1230, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
    {34.5, 20.7, 2.45, 26, 21500, 1430, 9, 3.45, 0.5, sgt_SD2, jgt_JD3},
    // GL8, GL10, GL12 have no working-stress values; their stiffness is that
    // of their limit-state rows (AS 1720.1 Table 7.1), the only one they
    // have (the F4 row's 6100 and 410 they once copied is 24 to 47 % low).
    {0, 0, 0, 0, 8000, 530, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {0, 0, 0, 0, 10000, 670, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {0, 0, 0, 0, 11500, 770, 0, 0, 0.5, sgt_SD8, jgt_JD4},
    {11.2, 5.4, 1.25, 11.2, 13300, 900, 5.2, 2.05, 0.5, sgt_SD5, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    {17.2, 8.6, 1.7, 17.2, 18500, 1230, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD4},
    // MGP10, MGP12, MGP15: the stiffness of the limit-state rows, which is
    // what the grades are made to (the F-grade rows they once copied are
    // 6 % and 1 % lower for MGP12 and MGP15).
    {6.9, 4.1, 0.7, 5.2, 10000, 670, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {8.6, 5.2, 0.85, 6.6, 12700, 850, 4.1, 1.7, 0.5, sgt_SD6, jgt_JD4},
    {11, 6.6, 1.05, 8.4, 15200, 1010, 6.6, 2.45, 0.5, sgt_SD4, jgt_JD4},
    {17, 10.2, 1.45, 13, 14000, 930, 7.8, 2.95, 0.5, sgt_SD3, jgt_JD3},
}};

// The groups of the limit-state and capacity-factor rows are not read.
#define LS(Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp) {Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp, sgt_SD3, jgt_JD4}

const Table kLimitStateSoftwood{{
    LS(12, 5.8, 1.3, 8.6, 6100, 410, 6.8, 3.3, 0.4),
    LS(14, 7.3, 1.6, 11, 6900, 460, 10, 4.2, 0.5),
    LS(18, 8.9, 1.9, 13, 7900, 530, 10, 4.2, 0.5),
    LS(22, 12, 2.2, 18, 9100, 610, 10, 4.2, 0.5),
    LS(31, 15, 2.8, 22, 10500, 700, 17, 6.1, 0.6),
    LS(36, 19, 3.3, 27, 12000, 800, 17, 6.1, 0.6),
    LS(42, 22, 3.6, 34, 14000, 930, 19, 7.3, 0.6),
    LS(55, 29, 4.2, 42, 16000, 1070, 19, 7.3, 0.6),
    LS(67, 34, 5.1, 51, 18500, 1230, 19, 7.3, 0.6),
    LS(84, 42, 6.1, 63, 21500, 1430, 23, 8.4, 0.8),
    LS(19, 6, 3.7, 14, 8000, 530, 10, 4.2, 0.5),
    LS(22, 8, 3.7, 18, 10000, 670, 10, 4.2, 0.5),
    LS(25, 11, 4.2, 22, 11500, 770, 10, 4.2, 0.5),
    LS(33, 16, 4.2, 26, 13300, 900, 10, 4.2, 0.5),
    LS(40, 20, 4.2, 33, 16700, 1110, 10, 4.2, 0.5),
    LS(45, 25, 5, 45, 18500, 1230, 10, 4.2, 0.5),
    LS(17, 7.7, 2.6, 18, 10000, 670, 10, 4.2, 0.5),
    LS(28, 12, 3.5, 24, 12700, 850, 10, 4.2, 0.5),
    LS(39, 18, 4.3, 30, 15200, 1010, 10, 4.2, 0.5),
    LS(45, 26, 5.1, 40, 16000, 930, 17, 6, 0.5),
}};

// MGP10, MGP12, MGP15 and A17 take the softwood rows.
const Table kLimitStateHardwood{{
    LS(12, 7, 1.3, 8.6, 6100, 410, 6.8, 3.3, 0.5),
    LS(14, 9, 1.6, 11, 6900, 460, 10, 4.2, 0.5),
    LS(18, 11, 1.9, 13, 7900, 530, 10, 4.2, 0.5),
    LS(22, 13, 2.2, 18, 9100, 610, 10, 4.2, 0.5),
    LS(31, 18, 2.8, 22, 10500, 700, 17, 6.1, 0.5),
    LS(36, 22, 3.3, 27, 12000, 800, 17, 6.1, 0.5),
    LS(42, 25, 3.6, 34, 14000, 930, 19, 7.3, 0.5),
    LS(55, 34, 4.2, 42, 16000, 1070, 19, 7.3, 0.5),
    LS(67, 42, 5.1, 51, 18500, 1230, 19, 7.3, 0.5),
    LS(84, 51, 6.1, 63, 21500, 1430, 23, 8.4, 0.5),
    LS(0, 0, 0, 0, 6100, 410, 0, 0, 0.5),
    LS(0, 0, 0, 0, 6100, 410, 0, 0, 0.5),
    LS(0, 0, 0, 0, 6100, 410, 0, 0, 0.5),
    LS(33, 16, 3.7, 33, 13300, 900, 15, 6.1, 0.5),
    LS(42, 25, 3.6, 34, 14000, 930, 19, 7.3, 0.5),
    LS(50, 25, 5, 50, 18500, 1230, 23, 8.7, 0.5),
    LS(17, 7.7, 2.6, 18, 10000, 670, 10, 4.2, 0.5),
    LS(28, 12, 3.5, 24, 12700, 850, 10, 4.2, 0.5),
    LS(39, 18, 4.3, 30, 15200, 1010, 10, 4.2, 0.5),
    LS(45, 26, 5.1, 40, 16000, 930, 17, 6, 0.5),
}};

// Capacity factors: Fb, Ft, Fs, Fc and Ftp share one value, Fp and Fsj
// another; E and G are 0.
#define CF(a, b) {a, a, a, a, 0, 0, b, b, a, sgt_SD3, jgt_JD4}
enum Band { Light, Heavy, Glulam };

Band BandOf(FGradeTypeSet g) {
  switch (g) {
    case fgt_F17: case fgt_F22: case fgt_F27: case fgt_F34: case fgt_MGP15: case fgt_A17: return Heavy;
    case fgt_GL8: case fgt_GL10: case fgt_GL12: case fgt_GL13: case fgt_GL17: case fgt_GL18: return Glulam;
    default: return Light;
  }
}

// [category - 1][band]
const FGradeRecord kCapacityFactors[3][3] = {
    {CF(0.9, 0.85), CF(0.95, 0.85), CF(0.95, 0.85)},
    {CF(0.7, 0.8), CF(0.85, 0.8), CF(0.9, 0.8)},
    {CF(0.6, 0.75), CF(0.75, 0.75), CF(0.8, 0.75)},
};

std::size_t Row(FGradeTypeSet g) { return g < FGradeCount ? std::size_t(g) : 0; }

}  // namespace

const FGradeRecord& WorkingStressDefaults(FGradeTypeSet grade) { return kWorkingStress[Row(grade)]; }
const FGradeRecord& LimitStateSoftwoodDefaults(FGradeTypeSet grade) { return kLimitStateSoftwood[Row(grade)]; }
const FGradeRecord& LimitStateHardwoodDefaults(FGradeTypeSet grade) { return kLimitStateHardwood[Row(grade)]; }
const FGradeRecord& CapacityFactorDefaults(int category, FGradeTypeSet grade) {
  const int c = category < 1 ? 1 : category > 3 ? 3 : category;
  return kCapacityFactors[c - 1][BandOf(grade)];
}
