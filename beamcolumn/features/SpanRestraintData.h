#pragma once
// The restraint rules of one span: its top and bottom rules for one axis
// (the class tells the axis), or its two column-axis rules.
#include <memory>

#include "CommonRestraintData.h"

class SpanRestraintDataClass : public VeskObjectClass {
  VESK_CLASS(SpanRestraintDataClass)
 public:
  explicit SpanRestraintDataClass(VeskObjectClass* parent);
  ~SpanRestraintDataClass() override;

  TopRestraintDataClass* topData() const { return p_Top.get(); }
  BottomRestraintDataClass* bottomData() const { return p_Bottom.get(); }
  // Unique locations of older jobs; not saved.
  QString topAdditional() const { return p_TopAdditional; }
  QString bottomAdditional() const { return p_BottomAdditional; }

  void UpdateDefaultData(const VeskCompSystemDataClass* settings);
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  bool hasChanged() const override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Each rule only when it differs from a new one.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 private:
  std::unique_ptr<TopRestraintDataClass> p_Top;
  std::unique_ptr<BottomRestraintDataClass> p_Bottom;
  QString p_TopAdditional;
  QString p_BottomAdditional;
};

class SpanXRestraintDataClass : public SpanRestraintDataClass {
  VESK_CLASS(SpanXRestraintDataClass)
 public:
  using SpanRestraintDataClass::SpanRestraintDataClass;
};

class SpanYRestraintDataClass : public SpanRestraintDataClass {
  VESK_CLASS(SpanYRestraintDataClass)
 public:
  using SpanRestraintDataClass::SpanRestraintDataClass;
};

class SpanColumnRestraintDataClass : public VeskObjectClass {
  VESK_CLASS(SpanColumnRestraintDataClass)
 public:
  explicit SpanColumnRestraintDataClass(VeskObjectClass* parent);
  ~SpanColumnRestraintDataClass() override;

  ColumnXRestraintDataClass* xAxisData() const { return p_X.get(); }
  ColumnYRestraintDataClass* yAxisData() const { return p_Y.get(); }

  void UpdateDefaultData(const VeskCompSystemDataClass* settings);
  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  bool hasChanged() const override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 private:
  std::unique_ptr<ColumnXRestraintDataClass> p_X;
  std::unique_ptr<ColumnYRestraintDataClass> p_Y;
};
