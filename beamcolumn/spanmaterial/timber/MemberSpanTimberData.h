#pragma once
// The timber choice that a span's material holder owns: the span timber
// data, which hands the primary section to the engine, with further timber
// sections and solid pieces built up around it.
#include "MemberSpanCommonTimberData.h"
#include "MemberSpanCompositeTimberData.h"
#include "MemberSpanSolidTimberData.h"

class MemberSpanTimberDataClass : public MemberSpanCommonTimberDataClass {
  VESK_CLASS(MemberSpanTimberDataClass)
 public:
  explicit MemberSpanTimberDataClass(VeskObjectClass* parent);
  ~MemberSpanTimberDataClass() override;

  // ---- further sections and solid pieces (1-based) ----
  MemberSpanCompositeTimberDataClass* CreateAndAddCompositeTimberData();
  MemberSpanSolidTimberDataClass* CreateAndAddSolidTimberData();
  void RemoveCompositeTimberData(MemberSpanCompositeTimberDataClass* piece);
  void RemoveSolidTimberData(MemberSpanSolidTimberDataClass* piece);
  // None outside the range.
  MemberSpanCompositeTimberDataClass* GetCompositeTimberData(int i) const {
    return i >= 1 && i <= p_Pieces.count() ? p_Pieces.GetItem(i) : nullptr;
  }
  MemberSpanSolidTimberDataClass* GetSolidTimberData(int i) const {
    return i >= 1 && i <= p_Solids.count() ? p_Solids.GetItem(i) : nullptr;
  }
  int numberOfCompositeTimberData() const { return p_Pieces.count(); }
  int numberOfSolidTimberData() const { return p_Solids.count(); }
  // Whether another piece of the list bears exactly that name.
  bool CompositeTimberDataNameAlreadyExists(const QString& name, const MemberSpanCompositeTimberDataClass* skip) const;
  bool SolidTimberDataNameAlreadyExists(const QString& name, const MemberSpanSolidTimberDataClass* skip) const;
  // "base n" for the first n from 1 that no piece of the list bears.
  QString GetNextCompositeTimberDataName(const QString& base) const;
  QString GetNextSolidTimberDataName(const QString& base) const;

  bool isComposite() const { return p_Pieces.count() > 0 || p_Solids.count() > 0; }
  // Some timber section piece names what the library lacks.
  bool hasMissingBuildUpData() const;
  // Replaces the data of every section piece that matches the set.
  void ReplaceMaterialBuildUpData(const MaterialDataSetClass& setToReplace, const MaterialDataSetClass& newSet,
                                  const ReplaceMaterialDataRecord& replace);
  // Maps the missing names of the pieces of that material to the new set.
  void UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                        const MaterialDataSetClass& newSet);

  // The engine receives the primary section's values.
  void CalculateBuildUpProperties() override { p_BuildUpCalculated = true; }
  // The span's checks with the caller's prefix, then each section piece's
  // with "Composite Timber Data - ".
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError) override;
  bool HasSameMaterial(const TimberDataClass& other) const override;
  // The primary section's faces repeated for each member, then the
  // placed pieces', the primary section offset keeping the whole centred;
  // false outside a span's material holder or when the holder's checks fail.
  bool UpdateDrawingPoints() override;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  void MarkPiecesChanged();

  MemberSpanCompositeTimberDataListClass p_Pieces;
  MemberSpanSolidTimberDataListClass p_Solids;
};
