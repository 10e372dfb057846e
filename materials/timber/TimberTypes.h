#pragma once
// Enumerations of the timber library. Each is stored as one byte; those
// written to files by name give their names through VeskEnumNames, in value
// order.
#include <cstdint>
#include <span>

// Kind of a timber material; 3 to 7 are manufactured products.
enum TimberType : std::uint8_t { CST, GLB, LVL, MIB, MIBCST, MCL, MTB, PWB, RT, SST, NotDefTim };
std::span<const char* const> VeskEnumNames(TimberType);

enum StrengthGroupTypeSet : std::uint8_t {
  sgt_S1, sgt_S2, sgt_S3, sgt_S4, sgt_S5, sgt_S6, sgt_S7,
  sgt_SD1, sgt_SD2, sgt_SD3, sgt_SD4, sgt_SD5, sgt_SD6, sgt_SD7, sgt_SD8
};
std::span<const char* const> VeskEnumNames(StrengthGroupTypeSet);

enum JointGroupTypeSet : std::uint8_t {
  jgt_J1, jgt_J2, jgt_J3, jgt_J4, jgt_J5, jgt_J6,
  jgt_JD1, jgt_JD2, jgt_JD3, jgt_JD4, jgt_JD5, jgt_JD6
};
std::span<const char* const> VeskEnumNames(JointGroupTypeSet);

// The standard grades of the built-in default tables.
enum FGradeTypeSet : std::uint8_t {
  fgt_F4, fgt_F5, fgt_F7, fgt_F8, fgt_F11, fgt_F14, fgt_F17, fgt_F22, fgt_F27, fgt_F34,
  fgt_GL8, fgt_GL10, fgt_GL12, fgt_GL13, fgt_GL17, fgt_GL18, fgt_MGP10, fgt_MGP12, fgt_MGP15, fgt_A17
};
inline constexpr int FGradeCount = 20;

// One row of a default grade table: strengths in MPa (factors in a
// capacity-factor table), E and G in MPa.
struct FGradeRecord {
  double Fb, Ft, Fs, Fc, E, G, Fp, Fsj, Ftp;
  StrengthGroupTypeSet SG;
  JointGroupTypeSet JG;
};

// The four default tables and the three capacity-factor tables, one row per
// FGradeTypeSet value.
const FGradeRecord& WorkingStressDefaults(FGradeTypeSet grade);
const FGradeRecord& LimitStateSoftwoodDefaults(FGradeTypeSet grade);
const FGradeRecord& LimitStateHardwoodDefaults(FGradeTypeSet grade);
const FGradeRecord& CapacityFactorDefaults(int category, FGradeTypeSet grade);  // category 1 to 3
