#pragma once
// The web bearing and buckling check under a point load or reaction, with
// the stiffener when one is needed; it always has its bearing result.
#include <memory>

#include "BearingResult.h"
#include "VeskResultRecordPool.h"

struct WebStiffnerSaveDataType {
  std::int32_t recordSize = 0;
  bool AtReaction = false;
  double PointLoad = 0, Thickness = 0, Depth = 0;
  std::int32_t NumberOf = 0;
  bool IsApplied = false, HasFailed = false;
  double Bbf = 0, Bb = 0, Rb = 0, Rby = 0, Rbb = 0, Rbl = 0, k_f = 0, Alpha_b = 0, Ns = 0, Rs = 0, Rsy = 0;
  double Rsb = 0, Aef = 0, Rj = 0, Ie = 0, Le = 0, WebRatio = 0;
  // The unstiffened web's bearing buckling as a column (Ns, Le and the
  // rest above may be the stiffener's): the depth its length is of, its
  // effective length, squash load, slenderness and reduction factor.
  double WebD1 = 0, WebLe = 0, WebNs = 0, WebLamn = 0, WebAlphaC = 0;
};

class WebStiffnerClass : public VeskObjectClass {
  VESK_CLASS(WebStiffnerClass)
  VESK_POOLED_RECORD
 public:
  explicit WebStiffnerClass(VeskObjectClass* parent);
  ~WebStiffnerClass() override;

  BearingResultClass* bearingResult() const { return p_BearingResult.get(); }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  WebStiffnerSaveDataType stiffnerData;

 private:
  std::unique_ptr<BearingResultClass> p_BearingResult;
};
