/*
 * Keeps the scalar values as plain fields and the per-axis ones as arrays of three within a single
 * record. One macro generates the getter and setter of each array, so they all share the same axis
 * check; code that goes to axialData directly gets no check.
 */
#pragma once
// The axial and combined-action values of a cold-formed section (AS/NZS
// 4600) at one design check point, per axis where they differ.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct AxialResultSaveDataType {
  std::int32_t recordSize = 0;
  double Cm = 0, M_lsb = 0, Mb_lsb = 0, Ns = 0, N_PhiNs = 0;
  // Indexed by LoadAxisTypeSet (x, y, z).
  double N_PhiN[3] = {}, Ne[3] = {}, Alpha_N[3] = {}, Le[3] = {}, r[3] = {}, Foc[3] = {}, Lamc[3] = {}, fn[3] = {};
  double Cm_M = 0;
  double CombinedRec[3] = {}, BiAxialRec[3] = {};
  double Aeff = 0, Anet = 0, Fy = 0, fu = 0, kt = 0, nt1 = 0, nt2 = 0;
};

class AxialResultClass : public VeskObjectClass {
  VESK_CLASS(AxialResultClass)
  VESK_POOLED_RECORD
 public:
  explicit AxialResultClass(VeskObjectClass* parent);

// An axis above lat_ZAxis reads as 0 and is ignored on writing, which keeps it from running past
// the third element. Field is both pasted into the method names and used as the member name, so it
// must match the record's array exactly: Ne gives GetNe and SetNe over axialData.Ne.
#define VESK_AXIAL_RESULT_AXIS(Field)                                                    \
  double Get##Field(LoadAxisTypeSet axis) const { return axis <= lat_ZAxis ? axialData.Field[axis] : 0; } \
  void Set##Field(LoadAxisTypeSet axis, double value) {                                   \
    if (axis <= lat_ZAxis) axialData.Field[axis] = value;                                 \
  }
  VESK_AXIAL_RESULT_AXIS(N_PhiN)
  VESK_AXIAL_RESULT_AXIS(Ne)
  VESK_AXIAL_RESULT_AXIS(Alpha_N)
  VESK_AXIAL_RESULT_AXIS(Le)
  VESK_AXIAL_RESULT_AXIS(r)
  VESK_AXIAL_RESULT_AXIS(Foc)
  VESK_AXIAL_RESULT_AXIS(Lamc)
  VESK_AXIAL_RESULT_AXIS(fn)
  VESK_AXIAL_RESULT_AXIS(CombinedRec)
  VESK_AXIAL_RESULT_AXIS(BiAxialRec)
#undef VESK_AXIAL_RESULT_AXIS

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  AxialResultSaveDataType axialData;
};
