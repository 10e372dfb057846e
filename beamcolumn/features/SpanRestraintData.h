#pragma once
// The restraint rules of one span: its top and bottom rules for one axis
// (the class tells the axis), or its two column-axis rules.
#include <memory>

#include "CommonRestraintData.h"

// Two owned rules of the classes given, created with the owner, written
// only when changed, and replaced by restored rules of their own class.
class RestraintRulePairClass : public VeskObjectClass {
  VESK_CLASS(RestraintRulePairClass)
 public:
  RestraintRulePairClass(VeskObjectClass* parent, const VeskClassInfo& first, const VeskClassInfo& second);
  ~RestraintRulePairClass() override;

  void UpdateDefaultData(const VeskCompSystemDataClass* settings);
  virtual void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings);

  bool hasChanged() const override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;

 protected:
  std::unique_ptr<CommonRestraintDataClass> p_First;
  std::unique_ptr<CommonRestraintDataClass> p_Second;

 private:
  const VeskClassInfo* p_FirstClass;
  const VeskClassInfo* p_SecondClass;
};

class SpanRestraintDataClass : public RestraintRulePairClass {
  VESK_CLASS(SpanRestraintDataClass)
 public:
  explicit SpanRestraintDataClass(VeskObjectClass* parent);

  TopRestraintDataClass* topData() const { return static_cast<TopRestraintDataClass*>(p_First.get()); }
  BottomRestraintDataClass* bottomData() const { return static_cast<BottomRestraintDataClass*>(p_Second.get()); }
  // Unique locations of older jobs; not saved.
  QString topAdditional() const { return p_TopAdditional; }
  QString bottomAdditional() const { return p_BottomAdditional; }

  void SetPropertiesFromRecord(const TBeamDetails& record, const VeskCompSystemDataClass* settings) override;

 private:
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

class SpanColumnRestraintDataClass : public RestraintRulePairClass {
  VESK_CLASS(SpanColumnRestraintDataClass)
 public:
  explicit SpanColumnRestraintDataClass(VeskObjectClass* parent);

  ColumnXRestraintDataClass* xAxisData() const { return static_cast<ColumnXRestraintDataClass*>(p_First.get()); }
  ColumnYRestraintDataClass* yAxisData() const { return static_cast<ColumnYRestraintDataClass*>(p_Second.get()); }
};
