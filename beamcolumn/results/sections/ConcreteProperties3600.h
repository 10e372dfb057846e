#pragma once
// The AS 3600 bending and shear values of a concrete section for one load
// combination at a design check point.
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct ConcreteProperties3600SaveDataType {
  std::int32_t recordSize = 0;
  double P = 0, Q = 0, k_dash = 0, Lambda = 0, Phi = 0, ju = 0, ku = 0, au = 0, a_d = 0, a = 0, d = 0;
  double Ast = 0, Mu = 0, Vu = 0;
};

class ConcreteProperties3600Class : public VeskObjectClass {
  VESK_CLASS(ConcreteProperties3600Class)
  VESK_POOLED_RECORD
 public:
  explicit ConcreteProperties3600Class(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ConcreteProperties3600SaveDataType concreteData;
};
