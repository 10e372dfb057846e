#pragma once
// Everything one calculation finds for one axis of a member: the load cases
// and combinations it used, the calculation load cases, the span working
// records, the check points with their internal actions, the envelope, the
// reactions, the per-combination results and the design summary. Rebuilt by
// every calculation and kept only in memory: changes never mark the member
// modified, and neither files nor the member's snapshots carry it.
#include <memory>
#include <vector>

#include <initializer_list>

#include <QByteArray>
#include <QStringList>

#include "CalcCopeData.h"
#include "CalcMemberRigidData.h"
#include "CalcNotchData.h"
#include "CalcReaction.h"
#include "CalculationCombinationData.h"
#include "CommonMaterialData.h"
#include "CommonSpanData.h"
#include "LoadReduction.h"
#include "TimberCrossLamResults.h"
#include "TimberWebbedBeamResults.h"
#include "TimberZorIredCode.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompEnvelopeCheckPoint.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

inline constexpr int kSummaryCombinations = kLoadCombinationCount;
inline constexpr int kSummaryColumns = 15;
inline constexpr int kChartEntries = 4;

// The design summary's values of the whole axis.
struct VeskCompCalculationSummaryType {
  std::int32_t CriticalComb = 0;  // the governing combination; 0 for none
  bool BeamOverStressed = false, BearingFailure = false, AxialExceeded = false, ShearExceeded = false;
  bool DeflectionExceeded = false, MomentExceeded = false, EndReactExceeded = false, InterReactExceeded = false;
  bool HoleFailed = false, DynamicExceeded = false, NaturalFrequencyRatioExceeded = false;
  bool NaturalFrequencyExceeded = false, CantDeflectionFound = false, AxialStrainFound = false;
  double DynamicRatio = 0, FrequencyRatio = 0, Frequency = 0;
  double MaxRatio = 0;
  double CalculatedRLLarea = 0, CalculatedRLL = 0;
  std::int32_t EnvelopeNumberOfCombination = 0;
};

// The cracked stiffness in service of one concrete span under a combination
// (AS 3600 Cl 8.5.3.1), of one member of the span's number: at mid-span and
// at each end the span is continuous over (Ms 0 where it is not), and the
// span's average; kcs of the section whose sustained deflection creeps (Cl
// 8.5.3.2). Second moments in mm4, moments in kN.m.
struct ConcreteSpanStiffness {
  int span = 0;
  bool cantilever = false;  // Ief at its support alone
  double Ig = 0, Z = 0, fcf = 0, Mcr = 0;
  double IcrMid = 0, MsMid = 0, IefMaxMid = 0, IefMid = 0;
  double IcrA = 0, MsA = 0, IefA = 0;
  double IcrB = 0, MsB = 0, IefB = 0;
  double Ief = 0;
  double Ast = 0, Asc = 0, kcs = 0;
  double Ianalysis = 0;  // what the elastic analysis took, of one member
  double scale = 1;      // Ianalysis / Ief
};
// The concrete route's service stiffness of an axis under one combination:
// every case's elastic deflection is multiplied by scale (the largest of the
// spans', their least Ief), and the sustained part of a long-term
// combination by 1 + kcs more (the largest of the spans').
struct ConcreteServiceStiffness {
  bool worked = false;  // the design has worked it (made or not)
  bool made = false;
  QString why;  // when not made
  double scale = 1;
  double kcs = 0;
  int governing = -1;  // index of the span whose Ief governs
  std::vector<ConcreteSpanStiffness> spans;
};

// The design summary's line of one combination.
struct VeskCompSummaryLineType {
  double OutPutValues[kSummaryColumns] = {};
  VeskFixedText<10> OutPutStrings[kSummaryColumns] = {};
  double Allf_F[kActionTypeCount] = {};  // governing f/F per action
  char16_t FailStr = 0;                  // code of the governing check
  str20 FailLocn = {};
  double ChartMax[kChartEntries] = {};  // largest axial, shear, bending and hole ratios
  VeskFixedText<10> ChartMaxString[kChartEntries] = {};
  std::uint8_t DefLimitArray[kChartEntries] = {};  // 1: that deflection limit exceeded
};

// The summary record of a snapshot: every combination's line, held or not.
struct VeskCompCalculationDataSaveDataType {
  std::int32_t recordSize = 0;
  VeskCompCalculationSummaryType values;
  VeskCompSummaryLineType lines[kSummaryCombinations] = {};
  std::int32_t NumberOfLines = 0;  // the combinations whose lines are held
};

class VeskCompCalculationDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompCalculationDataClass)
 public:
  explicit VeskCompCalculationDataClass(VeskObjectClass* parent);
  ~VeskCompCalculationDataClass() override;
  // With its load reduction and both load-case collections.
  template <class T = VeskCompCalculationDataClass>
  static std::unique_ptr<T> CreateCalculationData(VeskObjectClass* parent) {
    auto data = std::make_unique<T>(parent);
    data->CreateOwnedObjects();
    return data;
  }

  LoadReductionClass* loadReduction() const {
    MakeParked();
    return p_LoadReduction.get();
  }
  VeskCompLoadCaseCollectionClass* LCCollection() const {
    MakeParked();
    return p_LCCollection.get();
  }
  VeskCompCalcLoadCaseCollectionClass* calcLCCollection() const {
    MakeParked();
    return p_CalcLCCollection.get();
  }

  // The load cases and combinations the calculation used, the reactions,
  // the combination records and the summary, packed into one snapshot;
  // every reader makes them again as they were. The load reduction and
  // the calculation load cases go with them when they hold nothing. Called
  // with the check results freed.
  void ParkRecords();
  bool recordsParked() const { return !p_Parked.bytes.isEmpty(); }

  // ---- clearing ----
  // Ready for a new design case: the envelope and timber-product results
  // stay; the summary record is freed.
  void SetDefaultData();
  // Frees the detail results; reactions, support materials, the combination
  // reactions, the load cases, the summary and the product results stay.
  void ClearUnusedResults();
  // Besides those, what only pages, diagrams and detailed views read: the
  // reactions' checks per combination, the rigid points' results, the
  // support materials (the member's supports let go of them first) and the
  // calculation load cases, of which the places of their point loads stay.
  // The summary, the reactions, the combinations' reactions and the load
  // cases stay, parked (ParkRecords).
  void ClearCheckResults();
  void ClearDrawingResults();
  void ClearDrawingCheckPoint() { p_DrawingPoints.Clear(); }
  void ClearEnvelopeCheckPoints();
  void ClearCrossLamResults() { p_CrossLamResults.Clear(); }
  void ClearZorIredResults() { p_ZorIredResults.Clear(); }
  void ClearWebbedBeamResults() { p_WebbedBeamResults.Clear(); }
  void ResetArrays();
  // Drawing points (flag set), else the reactions and design points.
  void ResetData(bool drawing);

  // ---- creating ----
  VeskCompBasicCheckPointClass* CreateAndAddCheckPoint(bool drawing);
  VeskCompEnvelopeCheckPointClass* CreateAndAddEnvelopeCheckPoint();
  CalcNotchDataClass* CreateAndAddNotchData();
  CalcCopeDataClass* CreateAndAddCopeData();
  CalcMemberRigidDataClass* CreateAndAddMemberRigidData();
  // A reaction with an entry per calculation load case (at least as many as
  // the last set combination's number).
  CalcReactionClass* CreateAndAddReaction();
  CommonSpanDataClass* CreateAndAddCommonSpanData(SpanMaterialTypeSet type);
  TimberCrossLamResultsClass* CreateAndAddCrossLamResult(double designLength);
  TimberZorIredResultsClass* CreateAndAddZorIredResult(double designLength);
  TimberWebbedBeamResultsClass* CreateAndAddWebbedBeamResult(double designLength);

  // The entry of the state with the distance added; a state not seen before
  // gets a new entry (created set), whose property record the span fills.
  CheckPointMaterialDataClass* AddCheckPointMaterialData(const CheckPointMaterialClass& material, double distance,
                                                         bool* created = nullptr);
  CheckPointMaterialDataClass* FindCheckPointMaterialData(const CheckPointMaterialClass& material) const;
  CheckPointMaterialDataClass* GetCheckPointMaterialData(int index) const {
    return p_CheckPointMaterials.GetItem(index);
  }
  int numberOfCheckPointMaterialData() const { return p_CheckPointMaterials.count(); }
  // The same for a support's bearing material; the support material fills
  // a new entry's property record.
  SupportMaterialDataClass* AddSupportMaterialData(const SupportMaterialClass& material, double distance,
                                                   bool* created = nullptr);
  SupportMaterialDataClass* FindSupportMaterialData(const SupportMaterialClass& material) const;
  SupportMaterialDataClass* GetSupportMaterialData(int index) const { return p_SupportMaterials.GetItem(index); }
  int numberOfSupportMaterialData() const { return p_SupportMaterials.count(); }
  void ClearMaterialData();

  // At least n combination items, the load cases cut to n combinations, and
  // each combination a reaction item per support position of the axis.
  void UpdateCombinationDataList(int n);
  // Widens the envelope by the drawing points of a design case.
  void UpdateEnvelopeCheckPoints();
  // Chooses the envelope points drawn on each line, after the last case.
  void SmoothEnvelope();
  void SortCheckPointList(bool drawing);
  void SortEnvelopeCheckPointList();
  void RemoveCheckPoint(VeskCompBasicCheckPointClass* point, bool drawing);

  // ---- finding (within 1e-6) ----
  VeskCompBasicCheckPointClass* CheckPointOnDistance(int spanIndex, bool drawing, double distance) const;
  VeskCompBasicCheckPointClass* CheckPointOnDistanceInd(bool drawing, double distance) const;
  // The nearest point: on the drawing list only points at or after the
  // distance count, on the design list every point.
  VeskCompBasicCheckPointClass* CheckPointClosestToDistance(bool drawing, double distance) const;
  VeskCompBasicCheckPointClass* CheckPointClosestToDistanceLeft(bool drawing, double distance) const;
  VeskCompBasicCheckPointClass* CheckPointClosestToDistanceRight(bool drawing, double distance) const;
  VeskCompEnvelopeCheckPointClass* EnvelopeCheckPointOnDistance(double distance) const;
  CalcNotchDataClass* FindNotchOnDistance(double distance) const;
  CalcNotchDataClass* FindNotchOnOHLength(double length) const;
  CalcCopeDataClass* FindCopeOnDistance(double distance) const;
  CalcMemberRigidDataClass* FindMemberRigidDataAtDistance(double distance) const;
  // The first at the distance whose type is one of the given.
  CalcMemberRigidDataClass* FindMemberRigidDataAtDistanceByType(std::initializer_list<MemberRigidDataTypeSet> types,
                                                                double distance) const;
  CalcReactionClass* FindReactionAtDistance(double distance) const;
  // The places of the calculation load cases' point loads, case by case in
  // order, also once the cases went with the check results: a restraint
  // rule lays restraints there.
  std::vector<double> PointLoadPlaces() const;
  TimberCrossLamResultsClass* FindCrossLamResult(double designLength) const;
  TimberZorIredResultsClass* FindZorIredResult(double designLength) const;
  TimberWebbedBeamResultsClass* FindWebbedBeamResult(double designLength) const;

  // ---- reading (1-based) ----
  VeskCompCheckPointClass* GetCheckPoint(int i) const { return p_DesignPoints.GetItem(i); }
  VeskCompBasicCheckPointClass* GetCheckPointD(int i) const { return p_DrawingPoints.GetItem(i); }
  VeskCompEnvelopeCheckPointClass* GetEnvelopeCheckPoint(int i) const { return p_EnvelopePoints.GetItem(i); }
  CalcNotchDataClass* GetNotchData(int i) const { return p_NotchData.GetItem(i); }
  CalcCopeDataClass* GetCopeData(int i) const { return p_CopeData.GetItem(i); }
  CalcMemberRigidDataClass* GetMemberRigidData(int i) const { return p_MemberRigidData.GetItem(i); }
  CalcReactionClass* GetReaction(int i) const {
    MakeParked();
    return p_Reactions.GetItem(i);
  }
  CalculationCombinationDataClass* GetCombinationData(int i) const {
    MakeParked();
    return p_CombinationData.GetItem(i);
  }
  CommonSpanDataClass* GetCommonSpanData(int i) const { return p_CommonSpanData.GetItem(i); }
  int numberOfCheckPoints() const { return p_DesignPoints.count(); }
  int numberOfCheckPointsD() const { return p_DrawingPoints.count(); }
  int numberOfEnvelopCheckPoints() const { return p_EnvelopePoints.count(); }
  int numberOfNotchData() const { return p_NotchData.count(); }
  int numberOfCopeData() const { return p_CopeData.count(); }
  int numberOfMemberRigidData() const { return p_MemberRigidData.count(); }
  int numberOfReactions() const {
    MakeParked();
    return p_Reactions.count();
  }
  int numberOfCombinationData() const {
    MakeParked();
    return p_CombinationData.count();
  }
  int numberOfCommonSpanData() const { return p_CommonSpanData.count(); }
  int numberOfCrossLamResults() const { return p_CrossLamResults.count(); }
  int numberOfZorIredResults() const { return p_ZorIredResults.count(); }
  int numberOfWebbedBeamResults() const { return p_WebbedBeamResults.count(); }
  SpanMaterialDataClass* GetSpanMaterialData(int span) const;
  BasicWorkStressClass* GetBasicWS(int span) const;
  CapacityFactorsClass* GetCapacityFactors(int span) const;

  // ---- the design summary; indices outside the arrays read 0 and store
  // nothing ----
  double GetOutPutValues(int combination, int column) const;
  void SetOutPutValues(int combination, int column, double value);
  QString GetOutPutStrings(int combination, int column) const;
  void SetOutPutStrings(int combination, int column, const QString& value);
  double GetAllf_F(int combination, ActionTypeSet type) const;
  void SetAllf_F(int combination, ActionTypeSet type, double value);
  QChar GetFailStr(int combination) const;
  void SetFailStr(int combination, QChar value);
  QString GetFailLocn(int combination) const;
  double GetChartMax(int combination, int chart) const;
  void SetChartMax(int combination, int chart, double value);
  QString GetChartMaxString(int combination, int chart) const;
  void SetChartMaxString(int combination, int chart, const QString& value);
  int GetDefLimitArray(int combination, int entry) const;
  void SetDefLimitArray(int combination, int entry, int value);
  int criticalComb() const { return summary().CriticalComb; }
  void setCriticalComb(int value) { editSummary().CriticalComb = value; }

  // The design summary is made by the calculation's first write: a member
  // never calculated holds none and reads the default values, and clearing
  // the results frees it. It holds a line for each combination up to the
  // last one written; the others read 0.
  const VeskCompCalculationSummaryType& summary() const;
  VeskCompCalculationSummaryType& editSummary();
  int numberOfSummaryLines() const {
    MakeParked();
    return p_Summary ? int(p_Summary->lines.size()) : 0;
  }
  bool hasSummary() const {
    MakeParked();
    return p_Summary != nullptr;
  }

  // No check failed (the natural-frequency flags do not count).
  bool calculatedOk() const;
  bool hasHole() const;
  // The combination of the largest absolute value; the first of equals,
  // none only without combinations.
  CalculationCombinationDataClass* maxBearingStress() const;
  CalculationCombinationDataClass* GetMaxDesignValue(ActionTypeSet type) const;
  CalculationCombinationDataClass* GetMaxStressFactor(ActionTypeSet type) const;
  double GetTotalAxialStrain(int combination) const;
  // From the design point listed before; 0 for the first.
  double SegmentLength(const VeskCompBasicCheckPointClass* point) const;
  // Not at a reaction, or on a cantilever span.
  bool CheckDeflectionAtPoint(const VeskCompBasicCheckPointClass* point) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  // The checks the last design could not make on this axis (empty: none);
  // a member with any is never shown as a plain pass.
  QStringList notFullyChecked;
  // The concrete route's service stiffness of each combination its design
  // worked (index: the combination); none for another material.
  std::vector<ConcreteServiceStiffness> concreteStiffness;
  const ConcreteServiceStiffness* ConcreteStiffnessOf(int combination) const {
    return combination >= 1 && combination < int(concreteStiffness.size()) &&
                   concreteStiffness[size_t(combination)].made
               ? &concreteStiffness[size_t(combination)]
               : nullptr;
  }
  // Lists a check not made, once.
  void MarkNotChecked(const QString& what) {
    if (!what.isEmpty() && !notFullyChecked.contains(what)) notFullyChecked.append(what);
  }

 protected:
  // The data of the X spans (the Y data with ApplySameSpan reads them too).
  virtual bool usesXSpans() const;

 private:
  void CreateOwnedObjects();
  int SupportPositions() const;
  template <class Value>
  CalculationCombinationDataClass* LargestCombination(Value value) const;

  struct Summary {
    VeskCompCalculationSummaryType values;
    std::vector<VeskCompSummaryLineType> lines;
  };
  // What ParkRecords packed: the compressed snapshot and its size unpacked.
  struct Parked {
    QByteArray bytes;
    qsizetype size = 0;
  };
  void MakeParked() const {
    if (!p_Parked.bytes.isEmpty()) UnparkRecords();
  }
  void UnparkRecords() const;
  mutable Parked p_Parked;
  // The line of the combination; none when not held (read) or outside the
  // combinations (both).
  const VeskCompSummaryLineType* Line(int combination) const;
  VeskCompSummaryLineType* EditLine(int combination);
  // Mutable: a const reader makes them again from the parked snapshot.
  mutable std::unique_ptr<Summary> p_Summary;
  mutable std::unique_ptr<LoadReductionClass> p_LoadReduction;
  mutable std::unique_ptr<VeskCompLoadCaseCollectionClass> p_LCCollection;
  mutable std::unique_ptr<VeskCompCalcLoadCaseCollectionClass> p_CalcLCCollection;
  // PointLoadPlaces of the calculation load cases freed.
  std::vector<double> p_PointLoadPlaces;
  CalcNotchDataListClass p_NotchData;
  CalcCopeDataListClass p_CopeData;
  CalcMemberRigidDataListClass p_MemberRigidData;
  mutable CalcReactionListClass p_Reactions;
  CommonSpanDataListClass p_CommonSpanData;
  VeskCompCheckPointListClass p_DesignPoints;
  VeskCompBasicCheckPointListClass p_DrawingPoints;
  VeskCompEnvelopeCheckPointListClass p_EnvelopePoints;
  CheckPointMaterialDataListClass p_CheckPointMaterials;
  SupportMaterialDataListClass p_SupportMaterials;
  mutable CalculationCombinationDataListClass p_CombinationData;
  VeskOwningList<TimberCrossLamResultsClass> p_CrossLamResults;
  VeskOwningList<TimberZorIredResultsClass> p_ZorIredResults;
  VeskOwningList<TimberWebbedBeamResultsClass> p_WebbedBeamResults;
};

// A parked snapshot's bytes packed, and unpacked to the size they had;
// packed bytes that name another size, or more than a parked snapshot may
// hold, raise EReadError, and nothing larger than that size is allocated.
QByteArray PackParkedRecords(const QByteArray& raw);
QByteArray UnpackParkedRecords(const QByteArray& packed, qsizetype size);

class VeskCompCalculationDataXClass : public VeskCompCalculationDataClass {
  VESK_CLASS(VeskCompCalculationDataXClass)
 public:
  using VeskCompCalculationDataClass::VeskCompCalculationDataClass;
};

class VeskCompCalculationDataYClass : public VeskCompCalculationDataClass {
  VESK_CLASS(VeskCompCalculationDataYClass)
 public:
  using VeskCompCalculationDataClass::VeskCompCalculationDataClass;

 protected:
  bool usesXSpans() const override;
};
