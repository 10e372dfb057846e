#pragma once
// A base load case of a member axis, built by the calculation from a member
// load (or kept from an older job), with its creep data per span.
#include <array>

#include "VeskStoreValue.h"
#include "VeskCompLoadTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

// J2S and J2US default to 1 and are left out of a file at 1: a new entry
// and one read back without them agree.
#define VESK_FIELDS_VeskCompLoadCaseSpanData(X)      \
  X(double, J2S, 1.0, "J2S", IfChanged)              \
  X(double, J2US, 1.0, "J2US", IfChanged)            \
  X(std::int32_t, Moisture, 0, "Moisture", IfChanged) \
  X(double, Creep, 0.0, "Creep", IfChanged)
VESK_RECORD(VeskCompLoadCaseSpanDataSaveDataType, VESK_FIELDS_VeskCompLoadCaseSpanData)

class VeskCompLoadCaseSpanDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCaseSpanDataClass)
 public:
  explicit VeskCompLoadCaseSpanDataClass(VeskObjectClass* parent);

  double J2S() const { return spanData.J2S; }
  void setJ2S(double value) { spanData.J2S = value; }
  double J2US() const { return spanData.J2US; }
  void setJ2US(double value) { spanData.J2US = value; }
  std::int32_t moisture() const { return spanData.Moisture; }
  void setMoisture(std::int32_t value) { spanData.Moisture = value; }
  double creep() const { return spanData.Creep; }
  void setCreep(double value) { spanData.Creep = value; }
  // The creep factor j2 at the moisture content: seasoned up to 15 %,
  // unseasoned from 25 %, straight between; kept within 1 to 3.
  void Recalculate();

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompLoadCaseSpanDataSaveDataType spanData;
};

class DimensionVariableClass;

struct TPoint3DF {
  float x = 0, y = 0, z = 0;
};

// The fields of a load case in the record's order: texts as TEXT(length,
// name, default), the heading of each load combination 1..15 (index 0 is
// combination 1) as HEADINGS(length, name), the others as VALUE(type, name,
// default).
#define VESK_FIELDS_VeskCompLoadCase(TEXT, HEADINGS, VALUE)      \
  TEXT(2, LoadCase, QStringLiteral("A"))                         \
  TEXT(1, LoadType, QStringLiteral("W"))                         \
  TEXT(255, Magnitude, QStringLiteral("1"))                      \
  TEXT(128, Location, )                                          \
  VALUE(LoadHeightTypeSet, LoadHeightType, lht_Top)              \
  VALUE(bool, ApplyJ2, false)                                    \
  TEXT(255, BaseMagnitude, )                                     \
  TEXT(20, Origin, )                                             \
  TEXT(255, LoadMagnitude, QStringLiteral("1"))                  \
  VALUE(bool, ToApply, true)                                     \
  VALUE(bool, LocationAlong, true)                               \
  VALUE(double, LoadAngle, 0)                                    \
  TEXT(10, LoadAngleStr, QStringLiteral("0"))                    \
  TEXT(128, MagnSource, )                                        \
  VALUE(std::int32_t, LocationAdj, 0)                            \
  VALUE(FrameLoadTypeSet, FrameLoadType, flt_None)               \
  VALUE(FrameLoadLocationTypeSet, FrameLoadLocation, fllt_Normal) \
  VALUE(bool, LocalLoad, false)                                  \
  TEXT(80, SourceLoadName, )                                     \
  HEADINGS(80, Headings)                                         \
  VALUE(std::int32_t, BaseCaseNumber, 0)                         \
  VALUE(bool, SameAxis, false)                                   \
  VALUE(std::int32_t, InputIndex, 0)                             \
  VALUE(bool, IsAdditional, false)                               \
  VALUE(bool, IsColumnSW, false)                                 \
  VALUE(bool, TransferAxial, false)                              \
  VALUE(HOffsetTypeSet, HOffsetType, ho_Centroids)               \
  VALUE(VOffsetTypeSet, VOffsetType, vo_Centroids)               \
  VALUE(TPoint3DF, GlobalOffset, {})                             \
  VALUE(TPoint3DF, EndOffset, {})

#define VESK_LOAD_CASE_FIXED_TEXT(length, name, def) VeskFixedText<length> name{def};
#define VESK_LOAD_CASE_FIXED_HEADINGS(length, name) std::array<VeskFixedText<length>, kLoadCombinationCount> name{};
#define VESK_LOAD_CASE_CUT_TEXT(length, name, def) VeskCutText<length> name{def};
#define VESK_LOAD_CASE_CUT_HEADINGS(length, name) std::array<VeskCutText<length>, kLoadCombinationCount> name{};
#define VESK_LOAD_CASE_VALUE(type, name, def) type name = def;

#pragma pack(push, 4)
struct VeskCompLoadCaseSaveDataType {
  std::int32_t recordSize = 0;
  VESK_FIELDS_VeskCompLoadCase(VESK_LOAD_CASE_FIXED_TEXT, VESK_LOAD_CASE_FIXED_HEADINGS, VESK_LOAD_CASE_VALUE)
};
#pragma pack(pop)

// The load case as it is held: the record's fields, its texts at their own
// length (the fixed texts took 2.4 KB a case, most of it fifteen empty
// headings); snapshots still write the record above.
struct VeskCompLoadCaseData {
  VESK_FIELDS_VeskCompLoadCase(VESK_LOAD_CASE_CUT_TEXT, VESK_LOAD_CASE_CUT_HEADINGS, VESK_LOAD_CASE_VALUE)
};

#undef VESK_LOAD_CASE_FIXED_TEXT
#undef VESK_LOAD_CASE_FIXED_HEADINGS
#undef VESK_LOAD_CASE_CUT_TEXT
#undef VESK_LOAD_CASE_CUT_HEADINGS
#undef VESK_LOAD_CASE_VALUE

class VeskCompLoadCaseClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCaseClass)
 public:
  explicit VeskCompLoadCaseClass(VeskObjectClass* parent);

  QString loadCase() const { return loadCaseData.LoadCase.ToString(); }
  void setLoadCase(const QString& value) { VeskStoreText(loadCaseData.LoadCase, value); }
  QString loadType() const { return loadCaseData.LoadType.ToString(); }
  void setLoadType(const QString& value) { SetCalculatedText(loadCaseData.LoadType, value); }
  QString magnitude() const { return loadCaseData.Magnitude.ToString(); }
  void setMagnitude(const QString& value) { SetCalculatedText(loadCaseData.Magnitude, value); }
  // "0" for an empty or blank location.
  QString location() const;
  void setLocation(const QString& value) { SetCalculatedText(loadCaseData.Location, value); }
  LoadHeightTypeSet loadHeightType() const { return loadCaseData.LoadHeightType; }
  void setLoadHeightType(LoadHeightTypeSet value) { SetCalculatedValue(loadCaseData.LoadHeightType, value); }
  bool applyJ2() const { return loadCaseData.ApplyJ2; }
  void setApplyJ2(bool value) { SetCalculatedValue(loadCaseData.ApplyJ2, value); }
  QString baseMagnitude() const { return loadCaseData.BaseMagnitude.ToString(); }
  void setBaseMagnitude(const QString& value) { VeskStoreText(loadCaseData.BaseMagnitude, value); }
  QString origin() const { return loadCaseData.Origin.ToString(); }
  void setOrigin(const QString& value) { VeskStoreText(loadCaseData.Origin, value); }
  QString loadMagnitude() const { return loadCaseData.LoadMagnitude.ToString(); }
  void setLoadMagnitude(const QString& value) { VeskStoreText(loadCaseData.LoadMagnitude, value); }
  bool toApply() const { return loadCaseData.ToApply; }
  void setToApply(bool value) { SetCalculatedValue(loadCaseData.ToApply, value); }
  bool locationAlong() const { return loadCaseData.LocationAlong; }
  void setLocationAlong(bool value) { SetCalculatedValue(loadCaseData.LocationAlong, value); }
  QString loadAngleStr() const { return loadCaseData.LoadAngleStr.ToString(); }
  void setLoadAngleStr(const QString& value) { SetCalculatedText(loadCaseData.LoadAngleStr, value); }
  QString magnSource() const { return loadCaseData.MagnSource.ToString(); }
  void setMagnSource(const QString& value) { VeskStoreText(loadCaseData.MagnSource, value); }
  QString sourceLoadName() const { return loadCaseData.SourceLoadName.ToString(); }
  void setSourceLoadName(const QString& value) { VeskStoreText(loadCaseData.SourceLoadName, value); }
  std::int32_t locationAdj() const { return loadCaseData.LocationAdj; }
  void setLocationAdj(std::int32_t value) { loadCaseData.LocationAdj = value; }
  FrameLoadTypeSet frameLoadType() const { return loadCaseData.FrameLoadType; }
  void setFrameLoadType(FrameLoadTypeSet value) { loadCaseData.FrameLoadType = value; }
  FrameLoadLocationTypeSet frameLoadLocation() const { return loadCaseData.FrameLoadLocation; }
  void setFrameLoadLocation(FrameLoadLocationTypeSet value) { loadCaseData.FrameLoadLocation = value; }
  bool localLoad() const { return loadCaseData.LocalLoad; }
  void setLocalLoad(bool value) { loadCaseData.LocalLoad = value; }
  bool sameAxis() const { return loadCaseData.SameAxis; }
  void setSameAxis(bool value) { loadCaseData.SameAxis = value; }
  std::int32_t inputIndex() const { return loadCaseData.InputIndex; }
  void setInputIndex(std::int32_t value) { loadCaseData.InputIndex = value; }
  bool isAdditional() const { return loadCaseData.IsAdditional; }
  void setIsAdditional(bool value) { loadCaseData.IsAdditional = value; }
  bool isColumnSW() const { return loadCaseData.IsColumnSW; }
  void setIsColumnSW(bool value) { loadCaseData.IsColumnSW = value; }
  bool transferAxial() const { return loadCaseData.TransferAxial; }
  void setTransferAxial(bool value) { loadCaseData.TransferAxial = value; }
  std::int32_t baseCaseNumber() const { return loadCaseData.BaseCaseNumber; }
  void setBaseCaseNumber(std::int32_t value) { loadCaseData.BaseCaseNumber = value; }
  HOffsetTypeSet HOffsetType() const { return loadCaseData.HOffsetType; }
  void setHOffsetType(HOffsetTypeSet value) { loadCaseData.HOffsetType = value; }
  VOffsetTypeSet VOffsetType() const { return loadCaseData.VOffsetType; }
  void setVOffsetType(VOffsetTypeSet value) { loadCaseData.VOffsetType = value; }
  TPoint3DF globalOffset() const { return loadCaseData.GlobalOffset; }
  void setGlobalOffset(const TPoint3DF& value) { loadCaseData.GlobalOffset = value; }
  TPoint3DF endOffset() const { return loadCaseData.EndOffset; }
  void setEndOffset(const TPoint3DF& value) { loadCaseData.EndOffset = value; }

  // LoadAngleStr evaluated in degrees with the member's pitch as PCH; 0 when
  // it does not evaluate.
  double loadAngle() const;
  // The magnitude before its comment names WIND, WPU or WPS.
  bool useWind() const;
  QString GetHeadings(int i) const;
  void SetHeadings(int i, const QString& text);

  VeskCompLoadCaseSpanDataClass* GetSpanData(int i) const { return p_SpanData.GetItem(i); }
  // Entry i, appended when the list is shorter.
  VeskCompLoadCaseSpanDataClass* UpdateSpanData(int i);
  int numberOfSpanData() const { return p_SpanData.count(); }
  void Recalculate();
  // The variable's code names in the magnitude, else in the location
  // (before their comments); applied tells whether the case applies.
  bool VariableUsed(Variables variable, bool& applied) const;
  // Writes the value of a dimension variable in degrees in place of its
  // code (LW0..LW8, LS0..LS8) in the magnitude, outside the comment.
  void ReplacePitchVariables(Variables code, double value);
  void ReplacePitchVariables(const DimensionVariableClass& variable);

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompLoadCaseData loadCaseData;

 private:
  template <class Text>
  void SetCalculatedText(Text& field, const QString& value) {
    if (VeskStoreText(field, value)) MarkToCalculate();
  }
  template <class T>
  void SetCalculatedValue(T& field, T value) {
    if (VeskStoreValue(field, value)) MarkToCalculate();
  }
  void MarkToCalculate() {
    SetModified();
    SetToCalculate();
  }
  VeskOwningList<VeskCompLoadCaseSpanDataClass> p_SpanData;
};

// The magnitude text before its first "'", upper-cased.
QString LoadTextBeforeComment(const QString& text);
// The text before its comment names WIND, WPU or WPS.
bool LoadTextUsesWind(const QString& text);
