#pragma once
// One point load of a calculation load case, with the references its
// magnitude makes to other members' results.
#include "VeskCompLoadCase.h"  // TPoint3DF and the offset kinds
#include "VeskCompReactionData.h"

struct CalcPointLoadSaveDataType {
  std::int32_t recordSize = 0;
  VeskFixedText<1> LoadType{};
  // The magnitude term of this load's position.
  str255 Magnitude{};
  double PtL = 0, PtA = 0, PtM = 0;  // across the member, axial, moment
  double G42 = 0, G45 = 0;           // load-sharing factors
  double Ptloc = 0;
  // Ptloc less the case's location adjustment for "P", "M" and "A" loads.
  double PtlocOrig = 0;
  double LoadAngle = 0;  // degrees
  LoadHeightTypeSet LoadHeightType = lht_Top;
  HOffsetTypeSet HOffsetType = ho_Centroids;
  VOffsetTypeSet VOffsetType = vo_Centroids;
  TPoint3DF GlobalOffset{};
  TPoint3DF EndOffset{};
};

class CalcPointLoadClass : public VeskObjectClass {
  VESK_CLASS(CalcPointLoadClass)
 public:
  explicit CalcPointLoadClass(VeskObjectClass* parent);

  QString loadType() const { return pointData.LoadType.ToString(); }
  void setLoadType(const QString& value) { VeskStoreText(pointData.LoadType, value); }
  QString magnitude() const { return pointData.Magnitude.ToString(); }
  void setMagnitude(const QString& value) { VeskStoreText(pointData.Magnitude, value); }

  VeskCompReactionDataClass* GetReactionData(int i) const { return p_ReactionData.GetItem(i); }
  int numberOfReactionData() const { return p_ReactionData.count(); }
  // Rebuilds the references of the magnitude ("R>", "A>", "M>" terms) in
  // text order; nothing happens outside a module model.
  void UpdateReactionList();

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalcPointLoadSaveDataType pointData;

 private:
  VeskCompReactionDataListClass p_ReactionData;
};

class CalcPointLoadListClass : public VeskOwningList<CalcPointLoadClass> {};
