#pragma once
// The bar data of one face of a bar group: the bar material and spacing
// rules of the face with the list of its bars. The rows, columns and ring
// classes lay out their bars in RecalculateBars; user bars are placed by
// hand and never laid out.
#include "LongitudinalBarGroupTypes.h"
#include "VeskCompReinforcementBar.h"
#include "VeskReinforcementData.h"

class LongitudinalBarGroupClass;
class MemberSpanConcreteDataClass;
class TVeskCanvas;

#pragma pack(push, 4)
// Kept in memory only: the result of the last Validate.
struct VeskCompReinforcementDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ValidMaterial = false;
};
#pragma pack(pop)

class VeskCompReinforcementDataClass : public VeskReinforcementDataClass {
  VESK_CLASS(VeskCompReinforcementDataClass)
 public:
  explicit VeskCompReinforcementDataClass(VeskObjectClass* parent);
  ~VeskCompReinforcementDataClass() override;

  // ---- bars ----
  int numberOfBars() const { return p_BarList.count(); }
  // 1-based; none at 0 or below.
  LongitudinalBarClass* GetBar(int index) const { return p_BarList.GetItem(index); }
  const LongitudinalBarListClass& barList() const { return p_BarList; }
  // A new bar of this face's class, numbered by its position; name and
  // material are the caller's.
  LongitudinalBarClass* CreateAndAddLongitudinalBar();
  // Frees the bar; the reinforcement's flat list is rebuilt at once.
  void RemoveLongitudinalBar(LongitudinalBarClass* bar);
  // Frees every bar that is not selected; the flat list is rebuilt once.
  void RemoveUnselectedBars();
  void ClearBars();
  bool LongitudinalBarNameAlreadyExists(const QString& name, const LongitudinalBarClass* skip) const;
  QString GetNextLongitudinalBarName(const QString& base) const;
  void SetBarsSelected(bool state);
  void SetBarsUnitLength(std::int32_t value);

  // ---- relations ----
  LongitudinalBarGroupClass* group() const;
  MemberSpanConcreteDataClass* spanConcreteData() const;
  // The face of this bar data within its group.
  virtual BarSubgroupTypeSet subgroupType() const { return bsgt_User; }

  // ---- layout (rows, columns and ring in the face classes) ----
  virtual void RecalculateBars() {}
  // Adds the bend data the group's cogs and hooks need for these bars.
  void RecalculateBarBendData();

  // ---- checks ----
  bool validMaterial() const { return compReinforcementData.ValidMaterial; }
  void setValidMaterial(bool value) { compReinforcementData.ValidMaterial = value; }
  // The face data's material and spacing; the result is kept in validMaterial.
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError) override;
  // The material of every bar.
  bool ValidateBarMaterial(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                           bool showError);
  // Every bar inside the concrete with its cover, and clear of the others.
  bool ValidateBarPosition(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                           bool showError);

  // ---- library data ----
  double memberRotation() const override;
  IVeskMaterialLibraries* materialCollection() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const override;
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void UpdateMissingBarMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                    const MaterialDataSetClass& newSet);
  bool GetHasMissingBarData() const;

  // ---- drawing ----
  void DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
              VeskCADDataClass* cadData) override;
  void DrawCrossSection(TVeskCanvas& canvas, const TVeskRect& rect, VeskCADDataClass* cadData, double rotation,
                        double ratio, const TVeskRectF& sectionRect);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;

  // ---- persistence ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompReinforcementDataSaveDataType compReinforcementData;

 protected:
  // The bar class of this face.
  virtual std::unique_ptr<LongitudinalBarClass> NewBar();
  // Tells the reinforcement that bars were freed, so its flat list never
  // holds one.
  void BarsRemoved();

  // Bars leave only through RemoveLongitudinalBar or ClearBars, which keep
  // the reinforcement's flat list free of freed bars.
  LongitudinalBarListClass p_BarList;
};

// The rows along the bottom or top of a rectangle and the single row of a line.
class VeskCompTopBottomReinforcementDataClass : public VeskCompReinforcementDataClass {
  VESK_CLASS(VeskCompTopBottomReinforcementDataClass)
 public:
  using VeskCompReinforcementDataClass::VeskCompReinforcementDataClass;
  void RecalculateBars() override;

 protected:
  // The row along a line or along the bottom or top of a rectangle.
  void RecalculateRowBars();
};

class VeskCompTopReinforcementDataClass : public VeskCompTopBottomReinforcementDataClass {
  VESK_CLASS(VeskCompTopReinforcementDataClass)
 public:
  explicit VeskCompTopReinforcementDataClass(VeskObjectClass* parent);
  BarSubgroupTypeSet subgroupType() const override { return bsgt_Top; }
  void RecalculateBars() override;

 protected:
  std::unique_ptr<LongitudinalBarClass> NewBar() override;
};

// The bottom row of a rectangle, the row of a line and the ring of a circle.
class VeskCompBottomReinforcementDataClass : public VeskCompTopBottomReinforcementDataClass {
  VESK_CLASS(VeskCompBottomReinforcementDataClass)
 public:
  explicit VeskCompBottomReinforcementDataClass(VeskObjectClass* parent);
  BarSubgroupTypeSet subgroupType() const override { return bsgt_Bottom; }
  void RecalculateBars() override;

 protected:
  std::unique_ptr<LongitudinalBarClass> NewBar() override;
  // The ring of a circle group.
  void RecalculateRingBars();
};

// The columns up the sides of a rectangle between its bottom and top rows.
class VeskCompLeftRightReinforcementDataClass : public VeskCompReinforcementDataClass {
  VESK_CLASS(VeskCompLeftRightReinforcementDataClass)
 public:
  using VeskCompReinforcementDataClass::VeskCompReinforcementDataClass;
  void RecalculateBars() override;

 protected:
  void RecalculateColumnBars();
};

class VeskCompLeftReinforcementDataClass : public VeskCompLeftRightReinforcementDataClass {
  VESK_CLASS(VeskCompLeftReinforcementDataClass)
 public:
  explicit VeskCompLeftReinforcementDataClass(VeskObjectClass* parent);
  BarSubgroupTypeSet subgroupType() const override { return bsgt_Left; }

 protected:
  std::unique_ptr<LongitudinalBarClass> NewBar() override;
};

class VeskCompRightReinforcementDataClass : public VeskCompLeftRightReinforcementDataClass {
  VESK_CLASS(VeskCompRightReinforcementDataClass)
 public:
  explicit VeskCompRightReinforcementDataClass(VeskObjectClass* parent);
  BarSubgroupTypeSet subgroupType() const override { return bsgt_Right; }

 protected:
  std::unique_ptr<LongitudinalBarClass> NewBar() override;
};

class VeskCompUserReinforcementDataClass : public VeskCompReinforcementDataClass {
  VESK_CLASS(VeskCompUserReinforcementDataClass)
 public:
  explicit VeskCompUserReinforcementDataClass(VeskObjectClass* parent);
  BarSubgroupTypeSet subgroupType() const override { return bsgt_User; }
  void RecalculateBars() override {}
};
