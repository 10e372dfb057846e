#pragma once
// A point of the envelope drawn over all design cases of a calculation
// (the cases of a stud group): the extremes of axial force, shear, moment
// and deflection at one distance.
#include "EnvelopeInternalActions.h"
#include "VeskResultRecordPool.h"

struct VeskCompEnvelopeCheckPointSaveDataType {
  std::int32_t recordSize = 0;
  double Distance = 0;
  std::int32_t NumOfComb = 0;  // combinations every action holds at least
  bool IsEnvelop = false, IsSpecial = false;
};

class VeskCompEnvelopeCheckPointClass : public VeskObjectClass {
  VESK_CLASS(VeskCompEnvelopeCheckPointClass)
  VESK_POOLED_RECORD
 public:
  explicit VeskCompEnvelopeCheckPointClass(VeskObjectClass* parent);

  double distance() const { return envelopeData.Distance; }
  void setDistance(double value) { envelopeData.Distance = value; }
  bool isEnvelop() const { return envelopeData.IsEnvelop; }
  bool isSpecial() const { return envelopeData.IsSpecial; }
  int numOfComb() const { return envelopeData.NumOfComb; }
  // Grows every action to the larger count; it never shrinks.
  void setNumOfComb(int value);

  EnvelopeInternalActionsClass* GetIntAct(ActionTypeSet type) const;
  // Made with NumOfComb combinations when missing.
  EnvelopeInternalActionsClass* SetInternalAction(ActionTypeSet type);
  int numberOfInternalActions() const { return p_Actions.count(); }
  // Drawn on the least (maximum false) or greatest line of combination c.
  bool ShouldDrawPoint(ActionTypeSet type, int combination, bool maximum) const;
  // Widens the moment and deflection extremes by the other point's.
  void UpdateResults(const VeskCompEnvelopeCheckPointClass& other);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCompEnvelopeCheckPointSaveDataType envelopeData;

 private:
  EnvelopeInternalActionsListClass p_Actions;
};

class VeskCompEnvelopeCheckPointListClass : public VeskOwningList<VeskCompEnvelopeCheckPointClass> {};
