#pragma once
// The timber choice that a span's material holder owns: the span timber
// data, which hands the primary section to the engine.
#include "MemberSpanCommonTimberData.h"

class MemberSpanTimberDataClass : public MemberSpanCommonTimberDataClass {
  VESK_CLASS(MemberSpanTimberDataClass)
 public:
  using MemberSpanCommonTimberDataClass::MemberSpanCommonTimberDataClass;

  // Built-up pieces beside the primary section.
  bool isComposite() const { return false; }
  bool hasMissingBuildUpData() const { return false; }
  void CalculateBuildUpProperties() override { p_BuildUpCalculated = true; }
};
