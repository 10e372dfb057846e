/*
 * Defines two settings classes, each a shell around a record generated from a field table. The
 * table gives a field its type, default and stored name; the record is public, and the methods add
 * what plain data cannot do, such as marking a change, keeping the target's recordSize in a copy
 * and reading older names. The settings object creates its schedule view and fonts in its
 * constructor, so the getters have something to return from the start. RegisterCompSettingsClasses
 * makes both classes known to the object system, together with two wall definition classes.
 */
#pragma once
// Settings of the beam/column module for one company and user: the defaults
// new models and members take, thresholds for loads and drawings, editor
// behaviour, colours and view switches, the frame-model fonts and the view of
// the member schedule. The company-and-user settings record owns one.
#include <cstdint>

#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"
#include "VeskFont.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"

// ---- member schedule view ----

#define VESK_FIELDS_VeskCompScheduleViewData(X)                   \
  X(bool, ShowFFInSchedule, true, "ShowFFInSchedule", IfChanged) \
  X(bool, ShowDesignSpans, false, "DesignSpansShown", IfChanged) \
  X(bool, ShowBaseSpans, false, "BaseSpansShown", IfChanged)     \
  X(bool, ShowSpacing, false, "ShowSpacing", IfChanged)
// Member name and stored name differ for the two span switches: ShowDesignSpans is stored as
// "DesignSpansShown" and ShowBaseSpans as "BaseSpansShown". That lets RestoreAttribute recognise
// "ShowDesignSpans" and "ShowBaseSpans" as coming from older files, where each stood for the other
// box. Storing a switch under its member's name again would make new files read as old ones, with
// the two switches swapped.
VESK_RECORD(VeskCompScheduleViewDataSaveDataType, VESK_FIELDS_VeskCompScheduleViewData)

// The member schedule of the beam/column module: the schedule view with four
// column switches, which new members copy into their schedule options.
class VeskCompScheduleViewDataClass : public VeskScheduleViewDataClass {
  // The settings object's RestoreObject asks for this class information to tell the module's view
  // from a plain one, so the macro has to stay although nothing in the class body refers to it.
  VESK_CLASS(VeskCompScheduleViewDataClass)
 public:
  using VeskScheduleViewDataClass::VeskScheduleViewDataClass;

  // Each setter marks the object modified on a real change. The switches do
  // not count in hasChanged, which stays the base's.
  bool showFFInSchedule() const { return compScheduleData.ShowFFInSchedule; }
  // Passes the field by reference, so that one helper does the compare, the store and the mark for
  // all four switches. A direct write into compScheduleData bypasses all three.
  void setShowFFInSchedule(bool value) { SetFlag(compScheduleData.ShowFFInSchedule, value); }
  bool showDesignSpans() const { return compScheduleData.ShowDesignSpans; }
  // Works on the member alone; the different stored name matters only when attributes are written
  // or read.
  void setShowDesignSpans(bool value) { SetFlag(compScheduleData.ShowDesignSpans, value); }
  bool showBaseSpans() const { return compScheduleData.ShowBaseSpans; }
  void setShowBaseSpans(bool value) { SetFlag(compScheduleData.ShowBaseSpans, value); }
  bool showSpacing() const { return compScheduleData.ShowSpacing; }
  void setShowSpacing(bool value) { SetFlag(compScheduleData.ShowSpacing, value); }

  // Copies the base's properties to whatever target it is given, and the switches only to one of
  // this class. The switches go over as a whole record, without the setters.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Adds the switch record after the base's part of the snapshot; RestoreIt depends on that order.
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Tries the module's table first and hands a name it does not find to the base, so a stored name
  // used in both tables would not reach the base.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Starts with ShowFFInSchedule on and the other three switches off. It also has a recordSize
  // that belongs to this object, so an assignment from another record has to be followed by
  // putting the old size back, as PastePropertiesTo does.
  VeskCompScheduleViewDataSaveDataType compScheduleData;

 private:
  // Call it with a member of this object's compScheduleData only: it marks this object modified,
  // whatever the reference points at.
  void SetFlag(bool& field, bool value);
};

// ---- module settings ----

// Every field is the attribute of the same name; DrawLoads lives only in
// memory, snapshots and copies, so it is true after every start.
#define VESK_FIELDS_VeskCompSystemData(X) \
  /* Deflection and design */ \
  X(bool, LiveLoadDeflectionOnly, true, "LiveLoadDeflectionOnly", IfChanged) \
  X(bool, LiveLoadDeflectionOnlyT, true, "LiveLoadDeflectionOnlyT", IfChanged) \
  X(bool, LiveLoadDeflectionOnlyS, true, "LiveLoadDeflectionOnlyS", IfChanged) \
  X(bool, LiveLoadDeflectionOnlyC, true, "LiveLoadDeflectionOnlyC", IfChanged) \
  X(std::int32_t, DeflectionSpanLimit, 5000, "DeflectionSpanLimit", IfChanged) \
  X(std::int32_t, DeflectionSpanLimitT, 4500, "DeflectionSpanLimitT", IfChanged) \
  X(std::int32_t, DeflectionSpanLimitS, 5000, "DeflectionSpanLimitS", IfChanged) \
  X(std::int32_t, DeflectionSpanLimitC, 5000, "DeflectionSpanLimitC", IfChanged) \
  X(bool, ApplyLoadSharing, true, "ApplyLoadSharing", IfChanged) \
  X(bool, DesignLimitState, true, "DesignLimitState", Always) \
  X(bool, AxialReactsPosDown, true, "AxialReactsPosDown", Always) \
  /* Input editors */ \
  X(bool, ShowUDLListEditor, true, "ShowUDLListEditor", Always) \
  X(bool, ShowUDLListAlphabetically, false, "ShowUDLListAlphabetically", Always) \
  X(bool, ShowRestraintEditor, true, "ShowRestraintEditor", Always) \
  X(bool, UseLoadMagnitudeEditor, true, "UseLoadMagnitudeEditor", Always) \
  X(bool, ShowPercentageCapacity, false, "ShowPercentageCapacity", Always) \
  /* Floating mark list: older copies, live in the base's floating mark viewer */ \
  X(std::int32_t, FMListLEft, 100, "FMListLEft", Always) \
  X(std::int32_t, FMListTop, 10, "FMListTop", Always) \
  X(std::int32_t, FMListWidth, 500, "FMListWidth", Always) \
  X(std::int32_t, FMListHeight, 500, "FMListHeight", Always) \
  X(std::int32_t, FMShowDependiciesType, 0, "FMShowDependiciesType", Always) \
  X(std::int32_t, FMColumnWidth0, 120, "FMColumnWidth0", Always) \
  X(std::int32_t, FMColumnWidth1, 120, "FMColumnWidth1", Always) \
  X(std::int32_t, FMColumnWidth2, 120, "FMColumnWidth2", Always) \
  X(std::int32_t, FMColumnWidth3, 120, "FMColumnWidth3", Always) \
  X(std::int32_t, FMColumnWidth4, 120, "FMColumnWidth4", Always) \
  X(std::int32_t, FMColumnWidth5, 120, "FMColumnWidth5", Always) \
  X(std::int32_t, FMColumnWidth6, 120, "FMColumnWidth6", Always) \
  X(std::int32_t, FMColumnWidth7, 120, "FMColumnWidth7", Always) \
  X(bool, FMListVisible, false, "FMListVisible", Always) \
  X(bool, FMShowSize, true, "FMShowSize", Always) \
  X(bool, FMShowDescription, true, "FMShowDescription", Always) \
  X(bool, FMShowReactions, false, "FMShowReactions", Always) \
  X(bool, FMShowFrameSets, false, "FMShowFrameSets", Always) \
  /* Spreadsheet results viewer window */ \
  X(std::int32_t, ExcelViewerLeft, 600, "ExcelViewerLeft", Always) \
  X(std::int32_t, ExcelViewerTop, 10, "ExcelViewerTop", Always) \
  X(std::int32_t, ExcelViewerWidth, 600, "ExcelViewerWidth", Always) \
  X(std::int32_t, ExcelViewerHeight, 370, "ExcelViewerHeight", Always) \
  /* Member options */ \
  X(bool, UseHalfLayEqn, false, "UseHalfLayEqn", Always) \
  X(bool, ViewAllF_fRatios, false, "ViewAllF_fRatios", Always) \
  /* Default materials: older copies, live in the default-materials settings */ \
  X(SpanMaterialTypeSet, DefaultSpanMaterialType, smt_Timber, "DefaultSpanMaterialType", Always) \
  X(SpanMaterialTypeSet, DefaultSupportMaterialType, smt_Timber, "DefaultSupportMaterialType", Always) \
  X(str80, TimberMaterialName, {}, "TimberMaterialName", Always) \
  X(str80, TimberGradeName, {}, "TimberGradeName", Always) \
  X(str80, DepthDimensionName, {}, "DepthDimensionName", Always) \
  X(str80, WidthDimensionName, {}, "WidthDimensionName", Always) \
  X(str80, ManufacturedCodeName, {}, "ManufacturedCodeName", Always) \
  X(double, TimberBearingLength, 35.0, "TimberBearingLength", Always) \
  X(double, TimberWebStiffnerDepth, 10.0, "TimberWebStiffnerDepth", Always) \
  X(double, TimberWebStiffnerWidth, 100.0, "TimberWebStiffnerWidth", Always) \
  X(CrossLamPNMethodTypeSet, CrossLamPNMethodType, clpnmt_SAM, "CrossLamPNMethodType", Always) \
  X(CrossLamPAMethodTypeSet, CrossLamPAMethodType, clpamt_Simple, "CrossLamPAMethodType", Always) \
  X(str80, SteelMaterialName, {}, "SteelMaterialName", Always) \
  X(str80, SteelMaterialSizeName, {}, "SteelMaterialSizeName", Always) \
  X(str80, SteelMaterialGradeName, {}, "SteelMaterialGradeName", Always) \
  X(double, SteelBearingLength, 50.0, "SteelBearingLength", Always) \
  X(double, SteelWebStiffnerDepth, 50.0, "SteelWebStiffnerDepth", Always) \
  X(double, SteelWebStiffnerWidth, 8.0, "SteelWebStiffnerWidth", Always) \
  X(str80, ConcreteMaterialName, {}, "ConcreteMaterialName", Always) \
  X(str80, ConcreteMaterialSizeName, {}, "ConcreteMaterialSizeName", Always) \
  X(str80, ConcreteMaterialGradeName, {}, "ConcreteMaterialGradeName", Always) \
  X(double, ConcreteBearingLength, 100.0, "ConcreteBearingLength", Always) \
  X(str80, SuppTimberMaterialName, {}, "SuppTimberMaterialName", Always) \
  X(str80, SuppTimberGradeName, {}, "SuppTimberGradeName", Always) \
  X(str80, SuppSteelGradeName, {}, "SuppSteelGradeName", Always) \
  X(str80, SuppConcreteGradeName, {}, "SuppConcreteGradeName", Always) \
  /* Thresholds and calculation counts */ \
  X(double, MinimumRestraintSpacing, 100.0, "MinimumRestraintSpacing", Always) \
  X(std::int32_t, MinimumEdgeLength, 50, "MinimumEdgeLength", Always) \
  X(double, MinimumAxialLoad, 0.01, "MinimumAxialLoad", Always) \
  X(double, MinimumPointLoad, 0.01, "MinimumPointLoad", Always) \
  X(double, MinimumAppliedMoment, 0.01, "MinimumAppliedMoment", Always) \
  X(double, MinimumUDLLoad, 0.01, "MinimumUDLLoad", Always) \
  X(std::int32_t, NumberOfLoadDivisions, 2, "NumberOfLoadDivisions", Always) \
  X(bool, CheckLocalDeflection, false, "CheckLocalDeflection", Always) \
  /* Section-type colours: older copies, live in the default-materials settings */ \
  X(TColor, TimberColor, 32896, "TimberColor", Always) \
  X(TColor, CSTTimberColor, 32896, "CSTTimberColor", Always) \
  X(TColor, LVLTimberColor, 32896, "LVLTimberColor", Always) \
  X(TColor, GLBTimberColor, 32896, "GLBTimberColor", Always) \
  X(TColor, MIBTimberColor, 32896, "MIBTimberColor", Always) \
  X(TColor, MIBFlTimberColor, 32896, "MIBFlTimberColor", Always) \
  X(TColor, MTBTimberColor, 32896, "MTBTimberColor", Always) \
  X(TColor, MTBFlTimberColor, 32896, "MTBFlTimberColor", Always) \
  X(TColor, MIBCSTTimberColor, 32896, "MIBCSTTimberColor", Always) \
  X(TColor, MCLTimberColor, 32896, "MCLTimberColor", Always) \
  X(TColor, RTTimberColor, 32896, "RTTimberColor", Always) \
  X(TColor, SSTTimberColor, 32896, "SSTTimberColor", Always) \
  X(TColor, RFSTimberColor, 0, "RFSTimberColor", Always) \
  X(TColor, GlueGapColor, 16711680, "GlueGapColor", Always) \
  X(TColor, SteelColor, 16711680, "SteelColor", Always) \
  X(TColor, EASteelColor, 16711680, "EASteelColor", Always) \
  X(TColor, UASteelColor, 16711680, "UASteelColor", Always) \
  X(TColor, UBSteelColor, 16711680, "UBSteelColor", Always) \
  X(TColor, UCSteelColor, 16711680, "UCSteelColor", Always) \
  X(TColor, TFBSteelColor, 16711680, "TFBSteelColor", Always) \
  X(TColor, CHSteelColor, 16711680, "CHSteelColor", Always) \
  X(TColor, CHSSteelColor, 16711680, "CHSSteelColor", Always) \
  X(TColor, RBSteelColor, 16711680, "RBSteelColor", Always) \
  X(TColor, CFZSSteelColor, 16711680, "CFZSSteelColor", Always) \
  X(TColor, CFCSSteelColor, 16711680, "CFCSSteelColor", Always) \
  X(TColor, RHSSteelColor, 16711680, "RHSSteelColor", Always) \
  X(TColor, SHSSteelColor, 16711680, "SHSSteelColor", Always) \
  X(TColor, ITSteelColor, 16711680, "ITSteelColor", Always) \
  X(TColor, MSFSteelColor, 16711680, "MSFSteelColor", Always) \
  X(TColor, LSBSteelColor, 16711680, "LSBSteelColor", Always) \
  X(TColor, SPSteelColor, 16711680, "SPSteelColor", Always) \
  X(TColor, THSteelColor, 0, "THSteelColor", Always) \
  X(TColor, ConcreteColor, 16711680, "ConcreteColor", Always) \
  X(TColor, EAConcreteColor, 16711680, "EAConcreteColor", Always) \
  X(TColor, UBConcreteColor, 16711680, "UBConcreteColor", Always) \
  X(TColor, CHConcreteColor, 16711680, "CHConcreteColor", Always) \
  X(TColor, CHSConcreteColor, 16711680, "CHSConcreteColor", Always) \
  X(TColor, RHSConcreteColor, 16711680, "RHSConcreteColor", Always) \
  X(TColor, SHSConcreteColor, 16711680, "SHSConcreteColor", Always) \
  X(TColor, ITConcreteColor, 16711680, "ITConcreteColor", Always) \
  X(TColor, UAConcreteColor, 16711680, "UAConcreteColor", Always) \
  X(TColor, SPConcreteColor, 16711680, "SPConcreteColor", Always) \
  X(TColor, MSFConcreteColor, 16711680, "MSFConcreteColor", Always) \
  X(TColor, TFBConcreteColor, 16711680, "TFBConcreteColor", Always) \
  X(TColor, UDOConcreteColor, 16711680, "UDOConcreteColor", Always) \
  /* Frame, editor and member-part colours */ \
  X(TColor, FrameReactionLimitsColor, 16711680, "FrameReactionLimitsColor", Always) \
  X(TColor, FrameDisplaceLimitsColor, 8421376, "FrameDisplaceLimitsColor", Always) \
  X(TColor, FrameSpanColor, 16711680, "FrameSpanColor", Always) \
  X(TColor, FrameNodeColor, 16711680, "FrameNodeColor", Always) \
  X(TColor, FrameFailedColor, 255, "FrameFailedColor", Always) \
  X(TColor, FramePassColor, 32768, "FramePassColor", Always) \
  /* System colours: 255 in the top byte, the colour number in the low byte. */ \
  X(TColor, WSEditorColor, -16777199, "WSEditorColor", Always) \
  X(TColor, LSEditorColor, -16777188, "LSEditorColor", Always) \
  X(TColor, LSSEditorColor, -16777197, "LSSEditorColor", Always) \
  X(TColor, BearingXColor, 0, "BearingXColor", Always) \
  X(TColor, BearingYColor, 0, "BearingYColor", Always) \
  X(TColor, WebStiffnerColor, 0, "WebStiffnerColor", Always) \
  X(TColor, HaunchColor, 0, "HaunchColor", Always) \
  X(TColor, CopeColor, 0, "CopeColor", Always) \
  X(TColor, HoleColor, 0, "HoleColor", Always) \
  X(TColor, HoleBoltColor, 16711680, "HoleBoltColor", Always) \
  X(TColor, SupportXColor, 16711680, "SupportXColor", Always) \
  X(TColor, SupportYColor, 16711680, "SupportYColor", Always) \
  X(TColor, AxialSupportColor, 255, "AxialSupportColor", Always) \
  X(TColor, ResultsEnvelopColor, 0, "ResultsEnvelopColor", Always) \
  X(TColor, RestraintFullColor, 16711680, "RestraintFullColor", Always) \
  X(TColor, RestraintPartialColor, 16711680, "RestraintPartialColor", Always) \
  X(TColor, RestraintLateralColor, 16711680, "RestraintLateralColor", Always) \
  X(TColor, RestraintXAxisColor, 16711680, "RestraintXAxisColor", Always) \
  X(TColor, RestraintYAxisColor, 16711680, "RestraintYAxisColor", Always) \
  /* Model and frame view switches */ \
  X(bool, ShowMemberNumbers, true, "ShowMemberNumbers", Always) \
  X(bool, ShowReactionNumbers, true, "ShowReactionNumbers", Always) \
  X(bool, ShowRestraintNumbers, true, "ShowRestraintNumbers", Always) \
  X(bool, ShowSupportNumbers, true, "ShowSupportNumbers", Always) \
  X(bool, ShowReactions, true, "ShowReactions", Always) \
  X(bool, ShowRestraintsX, true, "ShowRestraintsX", Always) \
  X(bool, ShowRestraintsY, true, "ShowRestraintsY", Always) \
  X(bool, ShowColumnRestraintsX, true, "ShowColumnRestraintsX", Always) \
  X(bool, ShowColumnRestraintsY, true, "ShowColumnRestraintsY", Always) \
  X(bool, ShowSupportsX, true, "ShowSupportsX", Always) \
  X(bool, ShowSupportsY, true, "ShowSupportsY", Always) \
  X(bool, ShowRigidData, true, "ShowRigidData", Always) \
  X(bool, ShowCrossSectionCAD, true, "ShowCrossSectionCAD", Always) \
  X(bool, ShowFrameSolid, true, "ShowFrameSolid", Always) \
  X(bool, ShowFrameNodes, true, "ShowFrameNodes", Always) \
  X(bool, ShowFrameNodeNumbers, true, "ShowFrameNodeNumbers", Always) \
  X(bool, ShowFrameSpanNumbers, true, "ShowFrameSpanNumbers", Always) \
  X(bool, ShowFrameSpanMarks, true, "ShowFrameSpanMarks", Always) \
  X(bool, ShowFrameSpanFullMarks, true, "ShowFrameSpanFullMarks", Always) \
  /* Input screen and load drawing */ \
  X(std::int32_t, UsedSimplifiedCount, 1, "UsedSimplifiedCount", Always) \
  X(bool, ShowSimplifiedInput, true, "ShowSimplifiedInput", Always) \
  X(bool, ShowMagnitudeString, true, "ShowMagnitudeString", Always) \
  X(bool, ShowMagnSourceString, true, "ShowMagnSourceString", Always) \
  X(bool, ShowBaseLoadCaseString, true, "ShowBaseLoadCaseString", Always) \
  X(bool, ShowActualCrossSection, false, "ShowActualCrossSection", Always) \
  X(bool, DrawLoads, true, "DrawLoads", Never) \
  X(bool, DrawCompactedLoads, true, "DrawCompactedLoads", Always) \
  X(bool, DrawSimpleLoadArrow, false, "DrawSimpleLoadArrow", Always) \
  X(std::int32_t, LoadArrowSpacing, 5, "LoadArrowSpacing", Always) \
  /* Results and diagrams */ \
  X(std::int32_t, NumberOfSegments, 8, "NumberOfSegments", Always) \
  X(std::int32_t, NumberOfSegmentsDraw, 32, "NumberOfSegmentsDraw", Always) \
  X(std::int32_t, DeflectionDiagramScale, 10, "DeflectionDiagramScale", Always) \
  X(bool, DeflectionDiagramToFit, false, "DeflectionDiagramToFit", Always) \
  X(bool, ShowIBShearDeflection, true, "ShowIBShearDeflection", Always) \
  X(bool, ShowResultsEnvelope, false, "ShowResultsEnvelope", Always) \
  X(bool, ShowDetailedEnvelope, false, "ShowDetailedEnvelope", Always) \
  X(bool, ShowSupportOnResult, false, "ShowSupportOnResult", Always) \
  X(bool, ShowBearingOnResult, false, "ShowBearingOnResult", Always) \
  X(bool, Show3DLocationSettings, false, "Show3DLocationSettings", Always)
// A system colour is a negative number here. WSEditorColor is -16777199, which as 32 bits is
// FF000011 in hexadecimal: 255 in the top byte and 17 in the low one. Code that splits such a
// value into colour parts would get a wrong colour; it has to be resolved as a system colour
// first. Ordinary colours have 0 in the top byte, as 16711680 (00FF0000) does. The rows called
// older copies are still stored and copied with the rest, although the values in use live
// elsewhere.
VESK_RECORD(VeskCompSystemDataSaveDataType, VESK_FIELDS_VeskCompSystemData)

class VeskCompSystemDataClass : public VeskSystemCommonDataClass {
  // Goes with the VESK_CLASS_IMPL line of this class, which has to name the same base as the
  // declaration above, and with the entry in RegisterCompSettingsClasses.
  VESK_CLASS(VeskCompSystemDataClass)
 public:
  // Fills the inherited schedule view slot with the module's view class and creates both fonts. No
  // settings file is read here; compData holds the table's defaults until an import, a restore or
  // a caller changes it.
  explicit VeskCompSystemDataClass(VeskObjectClass* parent);

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }
  // Imports the module's keys of the old text settings "Vesksys.sys" and
  // "Veskprogram.sys" in the folder; a missing file or key gives the default.
  void LoadFromFile(const QString& settingsFolder, VeskProgressClass* progress) override;

  // The base's schedule view slot, always of this module's class.
  VeskCompScheduleViewDataClass* compScheduleViewData() const;
  // The font stays the property of this object, and the pointer goes stale when RestoreObject puts
  // a restored font in its place. Fetch it again after a restore; the same holds for the node
  // font.
  VeskFrameSpanFontClass* frameSpanFont() const { return p_FrameSpanFont.get(); }
  VeskFrameNodeFontClass* frameNodeFont() const { return p_FrameNodeFont.get(); }

  // Result envelopes are built and shown only while one of them is on.
  bool showEnvelope() const { return compData.ShowResultsEnvelope || compData.ShowDetailedEnvelope; }
  // Resetting the deflection ratio scale sets the diagram scale back to 10;
  // the other scales are not this module's.
  void ResetScale(ScaleType scale);

  // The material families and names have setters that mark the object
  // modified on a real change (texts compared exactly, cut to 80); every
  // other field is read and written directly in compData.
  SpanMaterialTypeSet defaultSpanMaterialType() const { return compData.DefaultSpanMaterialType; }
  // Setting smt_Timber on a new object changes nothing and leaves no mark, since that is already
  // the default; a different family is stored and marks the object.
  void setDefaultSpanMaterialType(SpanMaterialTypeSet value) { SetValue(compData.DefaultSpanMaterialType, value); }
  SpanMaterialTypeSet defaultSupportMaterialType() const { return compData.DefaultSupportMaterialType; }
  void setDefaultSupportMaterialType(SpanMaterialTypeSet value) {
    // The support family is a field of its own, so setting it leaves the span family alone.
    SetValue(compData.DefaultSupportMaterialType, value);
  }
  CrossLamPNMethodTypeSet crossLamPNMethodType() const { return compData.CrossLamPNMethodType; }
  // PastePropertiesTo calls this setter and the others like it on the target, which is how a copy
  // marks the target modified when one of these values differs.
  void setCrossLamPNMethodType(CrossLamPNMethodTypeSet value) { SetValue(compData.CrossLamPNMethodType, value); }
  CrossLamPAMethodTypeSet crossLamPAMethodType() const { return compData.CrossLamPAMethodType; }
  void setCrossLamPAMethodType(CrossLamPAMethodTypeSet value) { SetValue(compData.CrossLamPAMethodType, value); }

  QString timberMaterialName() const { return compData.TimberMaterialName.ToString(); }
  // The record holds the text at a fixed size, so the rest of a longer name is lost and the getter
  // returns the shortened form. Two long names that agree in their first 80 characters are
  // therefore stored as the same text.
  void setTimberMaterialName(const QString& v) { SetText(compData.TimberMaterialName, v); }
  QString timberGradeName() const { return compData.TimberGradeName.ToString(); }
  void setTimberGradeName(const QString& v) { SetText(compData.TimberGradeName, v); }
  QString depthDimensionName() const { return compData.DepthDimensionName.ToString(); }
  // Depth and width are held here as names, in text fields, and not as numbers to calculate with.
  void setDepthDimensionName(const QString& v) { SetText(compData.DepthDimensionName, v); }
  QString widthDimensionName() const { return compData.WidthDimensionName.ToString(); }
  void setWidthDimensionName(const QString& v) { SetText(compData.WidthDimensionName, v); }
  QString manufacturedCodeName() const { return compData.ManufacturedCodeName.ToString(); }
  void setManufacturedCodeName(const QString& v) { SetText(compData.ManufacturedCodeName, v); }
  QString steelMaterialName() const { return compData.SteelMaterialName.ToString(); }
  // Sets one field only. The size and grade names stay as they are, so a caller that switches the
  // steel material has to set all three for them to belong together; the concrete names work the
  // same way.
  void setSteelMaterialName(const QString& v) { SetText(compData.SteelMaterialName, v); }
  QString steelMaterialSizeName() const { return compData.SteelMaterialSizeName.ToString(); }
  void setSteelMaterialSizeName(const QString& v) { SetText(compData.SteelMaterialSizeName, v); }
  QString steelMaterialGradeName() const { return compData.SteelMaterialGradeName.ToString(); }
  void setSteelMaterialGradeName(const QString& v) { SetText(compData.SteelMaterialGradeName, v); }
  QString concreteMaterialName() const { return compData.ConcreteMaterialName.ToString(); }
  void setConcreteMaterialName(const QString& v) { SetText(compData.ConcreteMaterialName, v); }
  QString concreteMaterialSizeName() const { return compData.ConcreteMaterialSizeName.ToString(); }
  void setConcreteMaterialSizeName(const QString& v) { SetText(compData.ConcreteMaterialSizeName, v); }
  QString concreteMaterialGradeName() const { return compData.ConcreteMaterialGradeName.ToString(); }
  void setConcreteMaterialGradeName(const QString& v) { SetText(compData.ConcreteMaterialGradeName, v); }
  QString suppTimberMaterialName() const { return compData.SuppTimberMaterialName.ToString(); }
  // Reading a file does not come through here: RestoreAttribute lets the field table write into
  // the record, under the present name or the older one, so this setter's modified mark is not
  // involved.
  void setSuppTimberMaterialName(const QString& v) { SetText(compData.SuppTimberMaterialName, v); }
  QString suppTimberGradeName() const { return compData.SuppTimberGradeName.ToString(); }
  void setSuppTimberGradeName(const QString& v) { SetText(compData.SuppTimberGradeName, v); }
  QString suppSteelGradeName() const { return compData.SuppSteelGradeName.ToString(); }
  // Steel and concrete supports have only a grade name in this record, while timber supports have
  // a material name as well.
  void setSuppSteelGradeName(const QString& v) { SetText(compData.SuppSteelGradeName, v); }
  QString suppConcreteGradeName() const { return compData.SuppConcreteGradeName.ToString(); }
  void setSuppConcreteGradeName(const QString& v) { SetText(compData.SuppConcreteGradeName, v); }

  // The base's copy, every field (DrawLoads too), then the two fonts.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Appends compData to the base's data. The record goes in whole, so a snapshot brings back
  // DrawLoads as it was, even when it had been turned off.
  void SaveIt(VeskMemoryStream& stream) override;
  // The base reads first because its data stands first in the stream; reading compData before that
  // would take the wrong part of the snapshot.
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // Writes the fonts first and then the base's children. RestoreObject tells the two fonts apart
  // by class and not by position, so each font needs to keep a class of its own.
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Takes ownership of the child. A null child is ignored, a font replaces the one held, a plain
  // schedule view is first converted into the module's class, and the rest goes to the base. The
  // conversion is what compScheduleViewData() depends on, since it casts the slot's content
  // without a test.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // The progress object is handed on to the base only; the two fonts are written before that
  // without it.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // Also reads the older names "SupportingMaterialName" and
  // "SupportingGradeName" of the support timber names.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Direct writes leave the modified mark alone, so code that changes LoadArrowSpacing, for
  // example, has to mark the object itself if the change counts as an edit; for the families and
  // names use the setters above. A field takes whatever value its type allows, so limits have to
  // be checked before the write or where the value is used.
  VeskCompSystemDataSaveDataType compData;

 private:
  // Serves the material families and the two method enums. E is deduced from both arguments, so
  // field and value must have exactly the same type; passing a plain integer for the value does
  // not compile.
  template <class E>
  void SetValue(E& field, E value) {
    // An equal value returns before SetModified, so writing back what was read is not counted as
    // an edit.
    if (field == value) return;
    field = value;
    // The field is set before the mark, so whatever runs from SetModified already finds the new
    // value.
    SetModified();
  }

  // Both fonts are filled by the constructor and only replaced by RestoreObject, which ignores a
  // null child, so the getters have a font to return. PastePropertiesTo relies on this: it calls
  // through the source's fonts without a test.
  std::unique_ptr<VeskFrameSpanFontClass> p_FrameSpanFont;
  std::unique_ptr<VeskFrameNodeFontClass> p_FrameNodeFont;
};

// Registers the beam/column settings and wall definition classes in their
// fixed order; called after RegisterSettingsClasses.
void RegisterCompSettingsClasses();
