#pragma once
// The base of timber, steel and concrete library materials: their place in
// the library's order, cost and embodied energy, the coefficients of the
// floor-dynamics check, the size-text format and the links to the library's
// treatments. Only its descendants are registered.
#include <cmath>
#include <cstdint>

#include "MaterialSizeFormat.h"
#include "VeskFieldTable.h"
#include "VeskMaterialTreatment.h"
#include "VeskMaterialTypes.h"
#include "VeskSettingsEnums.h"  // FaceMaterialTypeSet

class QObject;
struct VeskDimmerSettings;
class VeskMaterialSystemDataClass;

// DynamicFactor6 (a formula in the span spn) is written by hand: its default
// is compared ignoring case.
#define VESK_FIELDS_VeskMaterial(X)                                         \
  X(std::int32_t, SortNumber, 0, "SortNumber", Always)                      \
  X(bool, Import, false, "", Never)                                         \
  X(double, CostPerTonne, 0.0, "CostPerTonne", IfChanged)                   \
  X(double, EmbodiedEnergy, 0.0, "EmbodiedEnergy", IfChanged)               \
  X(double, DynamicFactor1, 0.88, "DynamicFactor1", IfChanged)              \
  X(double, DynamicFactor2, 0.34, "DynamicFactor2", IfChanged)              \
  X(double, DynamicFactor3, 0.44, "DynamicFactor3", IfChanged)              \
  X(double, DynamicFactor4, 10000.0, "DynamicFactor4", IfChanged)           \
  X(double, DynamicFactor5, 2.0, "DynamicFactor5", IfChanged)               \
  X(str60, DynamicFactor6, str60(QStringLiteral("16500/spn^1.1")), "", Never) \
  X(double, DynamicFactor17, 0.2, "DynamicFactor17", IfChanged)             \
  X(double, DynamicFactor18, 1.0, "DynamicFactor18", IfChanged)             \
  X(double, KAmps, 1.0, "KAmps", IfChanged)                                 \
  X(double, KAmpc, 1.0, "KAmpc", IfChanged)                                 \
  X(double, ModifierCanti, 2.0, "ModifierCanti", IfChanged)                 \
  X(double, ModifierSingle, 1.0, "ModifierSingle", IfChanged)               \
  X(double, ModifierOuter, 0.9, "ModifierOuter", IfChanged)                 \
  X(double, ModifierInner, 0.85, "ModifierInner", IfChanged)
VESK_RECORD(VeskMaterialSaveDataType, VESK_FIELDS_VeskMaterial)

class VeskMaterialClass : public VeskObjectClass {
  VESK_CLASS(VeskMaterialClass)
 public:
  explicit VeskMaterialClass(VeskObjectClass* parent);

  // Every dynamic factor, KAmps, KAmpc and the modifiers back to defaults.
  void SetDefaultDynamicFactors();

  // ---- values (a change of 1e-6 or less is none) ----
  std::int32_t sortNumber() const { return materialData.SortNumber; }
  void setSortNumber(std::int32_t value);
  bool import() const { return materialData.Import; }
  void setImport(bool value) { materialData.Import = value; }
  double costPerTonne() const { return materialData.CostPerTonne; }
  void setCostPerTonne(double v) { if (RealDiffers(materialData.CostPerTonne, v)) { materialData.CostPerTonne = v; SetModified(); } }
  double embodiedEnergy() const { return materialData.EmbodiedEnergy; }
  void setEmbodiedEnergy(double v) { if (RealDiffers(materialData.EmbodiedEnergy, v)) { materialData.EmbodiedEnergy = v; SetModified(); } }
  double dynamicFactor1() const { return materialData.DynamicFactor1; }
  void setDynamicFactor1(double v) { if (RealDiffers(materialData.DynamicFactor1, v)) { materialData.DynamicFactor1 = v; SetModified(); } }
  double dynamicFactor2() const { return materialData.DynamicFactor2; }
  void setDynamicFactor2(double v) { if (RealDiffers(materialData.DynamicFactor2, v)) { materialData.DynamicFactor2 = v; SetModified(); } }
  double dynamicFactor3() const { return materialData.DynamicFactor3; }
  void setDynamicFactor3(double v) { if (RealDiffers(materialData.DynamicFactor3, v)) { materialData.DynamicFactor3 = v; SetModified(); } }
  double dynamicFactor4() const { return materialData.DynamicFactor4; }
  void setDynamicFactor4(double v) { if (RealDiffers(materialData.DynamicFactor4, v)) { materialData.DynamicFactor4 = v; SetModified(); } }
  double dynamicFactor5() const { return materialData.DynamicFactor5; }
  void setDynamicFactor5(double v) { if (RealDiffers(materialData.DynamicFactor5, v)) { materialData.DynamicFactor5 = v; SetModified(); } }
  QString dynamicFactor6() const { return materialData.DynamicFactor6.ToString(); }
  void setDynamicFactor6(const QString& v) { SetText(materialData.DynamicFactor6, v); }
  double dynamicFactor17() const { return materialData.DynamicFactor17; }
  void setDynamicFactor17(double v) { if (RealDiffers(materialData.DynamicFactor17, v)) { materialData.DynamicFactor17 = v; SetModified(); } }
  double dynamicFactor18() const { return materialData.DynamicFactor18; }
  void setDynamicFactor18(double v) { if (RealDiffers(materialData.DynamicFactor18, v)) { materialData.DynamicFactor18 = v; SetModified(); } }
  double kAmps() const { return materialData.KAmps; }
  void setKAmps(double v) { if (RealDiffers(materialData.KAmps, v)) { materialData.KAmps = v; SetModified(); } }
  double kAmpc() const { return materialData.KAmpc; }
  void setKAmpc(double v) { if (RealDiffers(materialData.KAmpc, v)) { materialData.KAmpc = v; SetModified(); } }
  double modifierCanti() const { return materialData.ModifierCanti; }
  void setModifierCanti(double v) { if (RealDiffers(materialData.ModifierCanti, v)) { materialData.ModifierCanti = v; SetModified(); } }
  double modifierSingle() const { return materialData.ModifierSingle; }
  void setModifierSingle(double v) { if (RealDiffers(materialData.ModifierSingle, v)) { materialData.ModifierSingle = v; SetModified(); } }
  double modifierOuter() const { return materialData.ModifierOuter; }
  void setModifierOuter(double v) { if (RealDiffers(materialData.ModifierOuter, v)) { materialData.ModifierOuter = v; SetModified(); } }
  double modifierInner() const { return materialData.ModifierInner; }
  void setModifierInner(double v) { if (RealDiffers(materialData.ModifierInner, v)) { materialData.ModifierInner = v; SetModified(); } }

  // ---- kind-specific behaviour ----
  FaceMaterialTypeSet faceMaterialType() const { return GetfaceMaterialType(); }
  virtual FaceMaterialTypeSet GetfaceMaterialType() const { return fmt_NotDef; }
  virtual void ResetImportFlag(ResetImportFlagTypeSet /*kind*/, bool /*state*/) {}
  // Fills the size-format list with the kind's default entries.
  virtual void SetDefaultSizeFormatList() {}
  // Keeps the treatment links in step with the library's treatments.
  virtual void UpdateTreatmentList() {}
  // Name only when copyName, no base copy; values and size formats as
  // PastePropertiesTo.
  virtual void PastePropertiesToImport(VeskMaterialClass* target, bool copyName);
  // The colour of the material in drawings and 3D views.
  virtual TColor GetMaterialColor(const VeskMaterialSystemDataClass& settings) const;
  // True when every factor is in range and DynamicFactor6 is a valid formula;
  // otherwise, when asked, shows the first problem.
  virtual bool ValidateDynamicFactors(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // The first problem of the dynamic factors; empty when there is none.
  QString DynamicFactorsProblem() const;

  // ---- size formats ----
  int numberOfSizeFormats() const { return p_SizeFormats.count(); }
  MaterialSizeFormatClass* GetSizeFormat(int i) const { return p_SizeFormats.GetItem(i); }  // 1-based
  MaterialSizeFormatClass* CreateAndAddMaterialSizeFormat();
  // Swaps the entry with the one before (moveUp) or after it, where there is
  // one; the material is marked modified in every case.
  void MoveSizeFormat(MaterialSizeFormatClass* entry, bool moveUp);
  void ClearSizeFormatLists() { p_SizeFormats.Clear(); }
  // The codes of the applied entries, each followed by a blank and, when not
  // blank, its text and a blank; trimmed. Empty when no entry applies.
  QString displayFormat() const;

  // ---- treatment links ----
  int numberOfTreatments() const { return p_Treatments.count(); }
  VeskMaterialTreatmentClass* GetTreatment(int i) const { return p_Treatments.GetItem(i); }  // 1-based
  VeskMaterialTreatmentClass* CreateAndAddTreatment();
  // The first link whose linked treatment has the name (ASCII case
  // ignored); links without a treatment are skipped.
  VeskMaterialTreatmentClass* FindTreatmentByName(const QString& name) const;
  void RemoveMaterialTreatment(VeskMaterialTreatmentClass* link);
  void FixUpTreatmentData();
  void StoreSaveTreatmentData();
  // The undo snapshot of the treatment links alone.
  void SaveItUndoRedoTreatments(VeskMemoryStream& stream);
  void RestoreItUndoRedoTreatments(VeskMemoryStream& stream);

  // ---- persistence ----
  void CreateLists() override;
  void ClearLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  // Costs, energy, dynamic factors, K factors, modifiers and size formats;
  // treatment links are not copied.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskMaterialSaveDataType materialData;

 protected:
  // By value: the record is packed, its doubles may not be aligned.
  static bool RealDiffers(double stored, double value) { return std::abs(stored - value) > 1e-6; }
  MaterialSizeFormatClass* AddSizeFormat(const QString& name, const QString& code);
  // The kinds' UpdateTreatmentList: one link per treatment of the library,
  // in library order, found by name or added with the family; links to
  // treatments the library no longer has are removed. Without a library
  // every link is removed.
  void UpdateTreatmentListFrom(const IVeskTreatmentLibrary* library, SpanMaterialTypeSet family);

 private:
  void CopyValuesAndFormats(VeskMaterialClass* target) const;

  MaterialSizeFormatListClass p_SizeFormats;
  VeskMaterialTreatmentListClass p_Treatments;
};
