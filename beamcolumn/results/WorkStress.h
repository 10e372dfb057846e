#pragma once
// Basic working stresses of a span's material and, in the same record, its
// capacity factors.
#include "VeskObject.h"

struct WorkStressSaveDataType {
  std::int32_t recordSize = 0;
  // Bending, tension, shear, compression, bearing, joint shear, tension
  // perpendicular; moduli of elasticity and rigidity; birdsmouth values.
  double F_b = 0, F_t = 0, F_s = 0, F_c = 0, F_p = 0, F_sj = 0, F_tp = 0, Y_mod = 0, G_mod = 0;
  double GBird = 0, Kbird = 0, F_l = 0;
  bool Normalised = false;
};

class WorkStressClass : public VeskObjectClass {
  VESK_CLASS(WorkStressClass)
 public:
  explicit WorkStressClass(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  WorkStressSaveDataType workStressData;
};

class BasicWorkStressClass : public WorkStressClass {
  VESK_CLASS(BasicWorkStressClass)
 public:
  using WorkStressClass::WorkStressClass;
};

class CapacityFactorsClass : public WorkStressClass {
  VESK_CLASS(CapacityFactorsClass)
 public:
  using WorkStressClass::WorkStressClass;
};
