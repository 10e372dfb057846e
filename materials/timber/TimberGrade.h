#pragma once
// One stress grade of a timber material: working-stress and limit-state
// strengths, capacity factors, moduli, density, groups, rates, the size
// factors of in-grade timber and the sizes offered in the grade.
#include "GradeProperties.h"
#include "VeskMaterialTypes.h"  // DesignMethodTypeSet
#include "Normalisation.h"
#include "TimberSize.h"

class VeskSystemDataClass;
class QObject;

#define VESK_FIELDS_TimberGrade(X)                                                     \
  X(double, E, 0.0, "E", IfChanged)                                                    \
  X(double, G, 0.0, "G", IfChanged)                                                    \
  X(double, Gr, 0.0, "Gr", IfChanged)                                                  \
  X(std::int32_t, Density, 500, "Density", IfChanged)                                  \
  X(std::int32_t, Moisture, 12, "Moisture", IfChanged)                                 \
  X(bool, UseInGrade, false, "UseInGrade", IfChanged)                                  \
  X(bool, Preference, true, "Preference", IfChanged)                                   \
  X(bool, Import, false, "", Never)                                                    \
  X(double, CostPer, 0.0, "CostPer", IfChanged)                                        \
  X(double, EmbodiedEnergy, 0.0, "EmbodiedEnergy", IfChanged)                          \
  X(std::int32_t, SortingIndex, 0, "SortingIndex", IfChanged)                          \
  X(StrengthGroupTypeSet, StrengthGroupWS, sgt_SD3, "StrengthGroupWS", IfChanged)      \
  X(StrengthGroupTypeSet, StrengthGroupLSSW, sgt_SD3, "StrengthGroupLSSW", IfChanged)  \
  X(StrengthGroupTypeSet, StrengthGroupLSHW, sgt_SD3, "StrengthGroupLSHW", IfChanged)  \
  X(JointGroupTypeSet, JointGroupWS, jgt_JD4, "JointGroupWS", IfChanged)               \
  X(JointGroupTypeSet, JointGroupLSSW, jgt_JD4, "JointGroupLSSW", IfChanged)           \
  X(JointGroupTypeSet, JointGroupLSHW, jgt_JD4, "JointGroupLSHW", IfChanged)          \
  X(double, Fl, 0.0, "Fl", IfChanged)
VESK_RECORD(TimberGradeSaveDataType, VESK_FIELDS_TimberGrade)

class TimberGradeClass : public VeskObjectClass {
  VESK_CLASS(TimberGradeClass)
 public:
  explicit TimberGradeClass(VeskObjectClass* parent);

  // ---- record fields (setters ignore no change; reals within 1e-6) ----
  double E() const { return gradeData.E; }
  void setE(double v);
  double G() const { return gradeData.G; }
  void setG(double v);
  double Gr() const { return gradeData.Gr; }
  void setGr(double v);
  std::int32_t density() const { return gradeData.Density; }
  void setDensity(std::int32_t v);
  std::int32_t moisture() const { return gradeData.Moisture; }
  void setMoisture(std::int32_t v);
  bool useInGrade() const { return gradeData.UseInGrade; }
  void setUseInGrade(bool v);
  bool preference() const { return gradeData.Preference; }
  void setPreference(bool v);
  bool import() const { return gradeData.Import; }
  void setImport(bool v) { gradeData.Import = v; }
  double costPer() const { return gradeData.CostPer; }  // per cubic metre
  void setCostPer(double v);
  double embodiedEnergy() const { return gradeData.EmbodiedEnergy; }  // per kilogram
  void setEmbodiedEnergy(double v);
  std::int32_t sortingIndex() const { return gradeData.SortingIndex; }
  void setSortingIndex(std::int32_t v);
  StrengthGroupTypeSet strengthGroupWS() const { return gradeData.StrengthGroupWS; }
  void setStrengthGroupWS(StrengthGroupTypeSet v);
  StrengthGroupTypeSet strengthGroupLSSW() const { return gradeData.StrengthGroupLSSW; }
  void setStrengthGroupLSSW(StrengthGroupTypeSet v);
  StrengthGroupTypeSet strengthGroupLSHW() const { return gradeData.StrengthGroupLSHW; }
  void setStrengthGroupLSHW(StrengthGroupTypeSet v);
  JointGroupTypeSet jointGroupWS() const { return gradeData.JointGroupWS; }
  void setJointGroupWS(JointGroupTypeSet v);
  JointGroupTypeSet jointGroupLSSW() const { return gradeData.JointGroupLSSW; }
  void setJointGroupLSSW(JointGroupTypeSet v);
  JointGroupTypeSet jointGroupLSHW() const { return gradeData.JointGroupLSHW; }
  void setJointGroupLSHW(JointGroupTypeSet v);
  // The limit-state characteristic strength in bearing parallel to the
  // grain f'l (MPa, AS 1720.1), 0 where the grade gives none.
  double Fl() const { return gradeData.Fl; }
  void setFl(double v);

  // ---- the six property sets, always present ----
  GradePropertiesClass* workingStress() const { return p_Sets[0].get(); }
  GradePropertiesClass* limitStateSW() const { return p_Sets[1].get(); }
  GradePropertiesClass* limitStateHW() const { return p_Sets[2].get(); }
  GradePropertiesClass* chiCase1() const { return p_Sets[3].get(); }
  GradePropertiesClass* chiCase2() const { return p_Sets[4].get(); }
  GradePropertiesClass* chiCase3() const { return p_Sets[5].get(); }

  // ---- lists ----
  int numberOfDepthNormalisation() const { return p_DepthNormalisations.count(); }
  int numberOfWidthNormalisation() const { return p_WidthNormalisations.count(); }
  int numberOfTimberSizes() const { return p_Sizes.count(); }
  NormalisationClass* GetDepthNormalisation(int i) const;
  NormalisationClass* GetWidthNormalisation(int i) const;
  TimberSizeClass* GetTimberSize(int i) const;
  NormalisationClass* GetDepthNormalisationForDimension(const DimensionClass* dimension) const;
  NormalisationClass* GetWidthNormalisationForDimension(const DimensionClass* dimension) const;
  TimberSizeClass* CreateAndAddTimberSize();
  void RemoveTimberSize(TimberSizeClass* size);
  void ClearTimberSizes() { p_Sizes.Clear(); }
  void ClearNormalisationLists();
  void SortDepthNormalisationList();
  void SortWidthNormalisationList();

  // Fills the grade from the built-in tables, through the setters.
  void SetDefaults(FGradeTypeSet grade);
  NormalisationClass* FindNormalisationForSize(bool isDepth, double size) const;
  // In-grade grades only: adds (or re-links) or removes the size factors of
  // a dimension.
  void UpdateNormalisationList(DimensionClass* dimension, bool toAdd, bool isDepth);
  void FixUpDuplicates();
  void CheckNormalisationData();
  // Frees the factors of a dimension that is about to be freed, in-grade or
  // not.
  void RemoveNormalisationsOf(const DimensionClass* dimension);
  // Keeps each linked factor's stored position in step with its dimension's
  // place in the material's lists, so a FixUp finds the same dimension.
  void StoreDimensionPositions();
  // Before the material's dimensions are freed: every factor lets go of its
  // dimension and keeps its stored position.
  void UnlinkNormalisations();
  // Links by stored position the factors that have no dimension.
  void RelinkUnlinkedNormalisations();
  TimberSizeClass* FindTimberSize(double depth, double width) const;
  // One size per depth and candidate width of the owning material.
  void UpdateTimberSizes();
  void SortTimberSizes(std::int32_t sortIndex);

  // The first value that is 0 or less, as the message shown to the user;
  // empty when all pass. Designed in limit states a grade needs no
  // working-stress strengths; in working stress one that has none at all
  // says so. The library's own check (no method) passes a grade without
  // any, which is a limit-states grade, and checks those of the others.
  QString CheckPositiveValues() const;
  QString CheckPositiveValues(DesignMethodTypeSet method) const;
  // Some working-stress strength, F'b to F'sj, is given (above 0).
  bool hasWorkingStressValues() const;
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError);

  // Old ini-style files; a row item that is not a number raises EConvertError.
  void LoadFromFile(const QString& fileName);
  void LoadNormalisationDataFromFile(const QString& fileName);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  TimberGradeSaveDataType gradeData;

 private:
  std::unique_ptr<GradePropertiesClass> p_Sets[6];
  NormalisationListClass p_DepthNormalisations;
  NormalisationListClass p_WidthNormalisations;
  TimberSizeListClass p_Sizes;
  int p_RestoredSets = 0;
};

class TimberGradeListClass : public VeskOwningList<TimberGradeClass> {};
