/*
 * Keeps one flat record of plain values, generated from a field table, beside a set of owned child
 * objects, and gives the program typed access to both. Text setters mark the object as modified,
 * while drawing scales and page counters change without marking. Page numbering is worked out
 * elsewhere: thin methods hand the object over, and virtual getters and setters expose the
 * run-time fields. Saving runs along two paths, stream snapshots and XML, and repeated children
 * such as fonts and rounding rules are matched to their slots by order. The user, the application
 * settings and the focused control are borrowed pointers that other code must keep alive.
 */
#pragma once
// Everything one user of one company has set up: printing and page layout,
// paths, the company header of reports, editor behaviour, colours, drawing
// scales, saving rules, list orders and defaults for new jobs, with the
// module settings, fonts, rounding rules, recent files, project types and hot
// keys it owns. The same record carries the run-time state of printing and
// editing, so that every part of the program reads both from one place.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <span>

#include "VeskCommonTypes.h"
#include "VeskMaterialSystemData.h"
#include "VeskModelInterfaces.h"
#include "VeskFieldTable.h"
#include "VeskHotKey.h"
#include "VeskObject.h"
#include "VeskPageNumbering.h"
#include "VeskRecentFiles.h"
#include "VeskReportTypes.h"
#include "VeskRounding.h"
#include "VeskTextUtils.h"

class QObject;
class VeskFontClass;

// These classes appear below just as pointers and smart pointers, so their names are enough here
// and their headers stay out of the units that include this one. Code that calls through one of
// the getters has to include the header of that class itself.
class VeskClientDataClass;
class VeskUserDataClass;
class VeskApplicationSettingsClass;
class VeskSystemCommonDataClass;
class ZudoVevezoSystemDataClass;
class VeskBracingSystemDataClass;
class ZoziRuvururSystemDataClass;
class VeskDraftSystemDataClass;
class DodeDizuSystemDataClass;
class ZuviVeduvSystemDataClass;
class VeskLoadSystemDataClass;
class ViviDaviSystemDataClass;
class VeskCompSystemDataClass;
class VeskRevisionSystemDataClass;
class VeskTreatmentSystemDataClass;
class VeskReportSelectClass;
class VeskSystemDataCollectionClass;

// What the suite window's status bar shows.
enum StatusBarDataTypeSet : std::uint8_t { sbd_Client = 0, sbd_JobTitle = 1, sbd_ClientJobTitle = 2 };
// The unnamed parameter serves to pick the overload by enum type; its value is not read. A name's
// position must equal its enum value, so value 2 finds "sbd_ClientJobTitle", and a new enumerator
// needs its name at the same position. The array is static because the returned span just points
// at it and would dangle if the array ended with the call.
inline std::span<const char* const> VeskEnumNames(StatusBarDataTypeSet) {
  static const char* const names[] = {"sbd_Client", "sbd_JobTitle", "sbd_ClientJobTitle"};
  return names;
}

// Kinds of missing library data the missing-data dialog handles; the record
// keeps a set of them as bits (bit i for value i).
enum UpdateMissingDataTypeSet : std::uint8_t { umd_Draft = 0, umd_Comp = 1, umd_Connect = 2 };

// A date and time (day number) that files hold as "dd/mm/yyyy hh:nn:ss".
// The value is kept as bytes: records are packed to 4.
struct VeskDateTimeField {
  // A char array has alignment 1, so this field fits at any offset of a packed record and adds no
  // padding of its own. The initializer makes a fresh field all zero bytes instead of leaving it
  // undefined.
  char Bytes[sizeof(TDateTime)] = {};
  // Has to be spelled out: declaring the constructor below would otherwise remove the implicit
  // default constructor, and a field could then not be created without a value.
  VeskDateTimeField() = default;
  // Explicit, so a plain date number does not turn into a field unnoticed. The field table
  // therefore writes the conversion out in its defaults, as in VeskDateTimeField(VeskToday()).
  explicit VeskDateTimeField(TDateTime value) { set(value); }
  // Copies the bytes into a properly aligned local before using them. Casting Bytes to a TDateTime
  // pointer instead could read a misaligned address and would break the aliasing rules. set() goes
  // the other way with the same copy, so a value comes back bit for bit.
  TDateTime get() const {
    TDateTime v;
    std::memcpy(&v, Bytes, sizeof v);
    return v;
  }
  void set(TDateTime value) { std::memcpy(Bytes, &value, sizeof value); }
};

// Midnight of the current day.
TDateTime VeskToday();

namespace VeskFieldDetail {
// This specialization has to be declared before the record is generated further down. If the first
// use came earlier, the general template would be picked for the field, and a later specialization
// would make the program ill-formed. The read side takes the text of an attribute and fills the
// field behind the untyped pointer, so the caller must pass a pointer to a field of exactly this
// type.
template <>
struct Traits<VeskDateTimeField> {
  static void write(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a);
  static void read(void* f, const QString& v);
};
// A full specialization, which wins over the general template and over any partial one that would
// also match an enum. In the table below, CurrentReportType is the one field of this type.
template <>
struct Traits<ReportTypeSet, void> {
  static void write(const char* n, const void* f, const void* d, VeskWriteRule r, VeskXMLAttributes& a);
  static void read(void* f, const QString& v);
};
}  // namespace VeskFieldDetail

// Stored settings first, in the order the settings file holds them; then the
// run-time fields, which snapshots carry and files never hold.
#define VESK_FIELDS_VeskSystemData(X) \
  X(bool, PrintBorderAroundSched, true, "PrintBorderAroundSched", Always) \
  X(bool, ShowIntroductionScreen, true, "ShowIntroductionScreen", Always) \
  X(str100, LineStyleName, {}, "LineStyleName", Always) \
  X(std::int32_t, LastFileCount, 4, "LastFileCount", Always) \
  X(bool, PrintColor, false, "PrintColor", Always) \
  X(bool, PrintPageNumbers, true, "PrintPageNumbers", Always) \
  X(bool, PrintWarningMessages, true, "PrintWarningMessages", Always) \
  X(bool, PrintToFit, true, "PrintToFit", Always) \
  X(std::int32_t, MinimumFontSize, 5, "MinimumFontSize", Always) \
  X(str128, SelectedPDFPrinterName, {}, "SelectedPDFPrinterName", Always) \
  X(str128, SelectedPrinterName, {}, "SelectedPrinterName", Always) \
  X(str80, SubHeading, {}, "SubHeading", Always) \
  X(str20, PractNumber, {}, "PractNumber", Always) \
  X(str255, CompanyBMP, {}, "CompanyBMP", Always) \
  X(str255, MainFormBMP, {}, "MainFormBMP", Always) \
  X(str255, DataBaseSystemPath1, {}, "DataBaseSystemPath1", Always) \
  X(str255, DataBaseSystemPath2, {}, "DataBaseSystemPath2", Always) \
  X(str255, NSISPath, {}, "NSISPath", Always) \
  X(str128, CompanyName, {}, "CompanyName", Always) \
  X(str80, UserName, {}, "UserName", Always) \
  X(VeskFixedText<5>, BeforePageNumber, VeskFixedText<5>(QStringLiteral("C")), "BeforePageNumber", Always) \
  X(VeskFixedText<5>, AfterPageNumber, {}, "AfterPageNumber", Always) \
  X(bool, ResetPageNumber, false, "ResetPageNumber", Always) \
  X(bool, PrintRoundBorders, true, "PrintRoundBorders", Always) \
  X(bool, PrintSTDFormAsBorder, false, "PrintSTDFormAsBorder", Always) \
  X(bool, PrintDuplex, false, "PrintDuplex", Always) \
  X(bool, PrintAlternateMargins, false, "PrintAlternateMargins", Always) \
  X(bool, ShowRammedEarthEquation, false, "ShowRammedEarthEquation", Always) \
  X(bool, PrintDate, false, "PrintDate", Always) \
  X(bool, PrintTime, false, "PrintTime", Always) \
  X(bool, PrintUserName, true, "PrintUserName", Always) \
  X(bool, PrintRegistrationNumber, true, "PrintRegistrationNumber", Always) \
  X(bool, DoSpellCheck, true, "DoSpellCheck", Always) \
  X(bool, DoAutomaticUpdate, true, "DoAutomaticUpdate", Always) \
  X(bool, SaveMarkNameInUC, true, "SaveMarkNameInUC", Always) \
  X(bool, PrintVIVIdavi, false, "PrintVIVIdavi", Always) \
  X(bool, PrintVESKload, false, "PrintVESKload", Always) \
  X(bool, PrintMemberSchedule, false, "PrintMemberSchedule", Always) \
  X(bool, PrintImportedFrameSummary, false, "PrintImportedFrameSummary", Always) \
  X(bool, PrintFrameReaction, false, "PrintFrameReaction", Always) \
  X(bool, PrintCalculationSummary, false, "PrintCalculationSummary", Always) \
  X(bool, PrintCriticalCalculations, false, "PrintCriticalCalculations", Always) \
  X(bool, PrintAllCalculations, false, "PrintAllCalculations", Always) \
  X(bool, PrintMemberSummary, false, "PrintMemberSummary", Always) \
  X(bool, PrintVESKearth, false, "PrintVESKearth", Always) \
  X(bool, PrintVESKbrick, false, "PrintVESKbrick", Always) \
  X(bool, PrintVESKDazade, false, "PrintVESKDazade", Always) \
  X(bool, PrintFootingSchedule, false, "PrintFootingSchedule", Always) \
  X(bool, PrintDODEDizu, false, "PrintDODEDizu", Always) \
  X(bool, PrintZOZIRuvururion, false, "PrintZOZIRuvururion", Always) \
  X(bool, PrintSTDFormsToAssignedPr, false, "PrintSTDFormsToAssignedPr", Always) \
  X(bool, ShowFullPrintReportsTree, false, "ShowFullPrintReportsTree", Always) \
  X(bool, PrintBlankPages, false, "PrintBlankPages", Always) \
  X(std::int32_t, StartPageNumber, 1, "StartPageNumber", Always) \
  X(std::int32_t, LeftMargin, 20, "LeftMargin", Always) \
  X(std::int32_t, RightMargin, 5, "RightMargin", Always) \
  X(std::int32_t, TopMargin, 5, "TopMargin", Always) \
  X(std::int32_t, BottomMargin, 5, "BottomMargin", Always) \
  X(VeskDateTimeField, AutomaticUpdateDate, VeskDateTimeField(VeskToday()), "AutomaticUpdateDate", Always) \
  X(bool, ValidateJobFiles, true, "ValidateJobFiles", Always) \
  X(bool, ZipJobFiles, true, "ZipJobFiles", Always) \
  X(bool, ZipVeskCommonFiles, true, "ZipVeskCommonFiles", Always) \
  X(bool, ConfirmToDelete, true, "ConfirmToDelete", Always) \
  X(bool, ConfirmToCancel, true, "ConfirmToCancel", Always) \
  X(bool, SaveDeletedMarks, true, "SaveDeletedMarks", Always) \
  X(bool, AutomaticSaveRecovery, true, "AutomaticSaveRecovery", Always) \
  X(bool, AutomaticSaveRemind, true, "AutomaticSaveRemind", Always) \
  X(std::int32_t, RecoverySavingInterval, 5, "RecoverySavingInterval", Always) \
  X(std::int32_t, RemindSavingInterval, 5, "RemindSavingInterval", Always) \
  X(bool, MeasureDesignTime, true, "MeasureDesignTime", Always) \
  X(std::int32_t, BreakInterval, 5, "BreakInterval", Always) \
  X(bool, ShowDesignTime, true, "ShowDesignTime", Always) \
  X(bool, ShowMarksInTreeView, true, "ShowMarksInTreeView", Always) \
  X(std::int32_t, ScrollIncrementSpeed, 80, "ScrollIncrementSpeed", Always) \
  X(bool, ShowPreferredDimensions, false, "ShowPreferredDimensions", Always) \
  X(bool, ShowFocusColor, true, "ShowFocusColor", Always) \
  X(bool, ShowFocusBorder, true, "ShowFocusBorder", Always) \
  X(bool, ShowFocusLabel, true, "ShowFocusLabel", Always) \
  X(bool, ReturnIsTab, true, "ReturnIsTab", Always) \
  X(bool, ShowDimmerForm, true, "ShowDimmerForm", Always) \
  X(std::int32_t, DimmerAlphaBlendValue, 125, "DimmerAlphaBlendValue", Always) \
  X(TColor, DimmerFormColor, -16777201, "DimmerFormColor", Always) \
  X(std::int32_t, NumberOfJobFilesBackups, 5, "NumberOfJobFilesBackups", Always) \
  X(std::int32_t, NumberOfVeskCommonFilesBackups, 3, "NumberOfVeskCommonFilesBackups", Always) \
  X(std::int32_t, NumberOfUndoRedoCopies, 6, "NumberOfUndoRedoCopies", Always) \
  X(str80, SummaryTitle, str80(QStringLiteral("C O N T E N T S")), "SummaryTitle", Always) \
  X(bool, ShowAppHeaders, true, "ShowAppHeaders", Always) \
  X(bool, ShowReportHeaders, true, "ShowReportHeaders", Always) \
  X(bool, ShowItemHeaders, true, "ShowItemHeaders", Always) \
  X(bool, ShowItemDescription, true, "ShowItemDescription", Always) \
  X(bool, ShowAlternativeItems, true, "ShowAlternativeItems", Always) \
  X(bool, ShowImportedItems, true, "ShowImportedItems", Always) \
  X(bool, PrintSummaryFirst, false, "PrintSummaryFirst", Always) \
  X(std::int32_t, SummaryLeftMargin, 10, "SummaryLeftMargin", Always) \
  X(std::int32_t, SummaryRightMargin, 10, "SummaryRightMargin", Always) \
  X(std::int32_t, SummaryIndentation, 10, "SummaryIndentation", Always) \
  X(bool, DrawSolid, true, "DrawSolid", Always) \
  X(bool, Draw2D, true, "Draw2D", Always) \
  X(bool, DrawTransparent, false, "DrawTransparent", Always) \
  X(bool, DrawTransparentSM, false, "DrawTransparentSM", Always) \
  X(double, TransparencyIndex, 0.4, "TransparencyIndex", Always) \
  X(bool, ShowCoordinateSystem, true, "ShowCoordinateSystem", Always) \
  X(bool, ShowBackground, true, "ShowBackground", Always) \
  X(bool, ShowGlobalCSystem, true, "ShowGlobalCSystem", Always) \
  X(bool, ShowNodeNumber, true, "ShowNodeNumber", Always) \
  X(bool, ShowNode, true, "ShowNode", Always) \
  X(bool, ShowEdgeNumber, true, "ShowEdgeNumber", Always) \
  X(TColor, BackgroundColour, 16777088, "BackgroundColour", Always) \
  X(TColor, RoofColor, 255, "RoofColor", Always) \
  X(TColor, SubFloorColor, 8421504, "SubFloorColor", Always) \
  X(TColor, CantileverPathColor, 255, "CantileverPathColor", Always) \
  X(TColor, OverhangPatchColor, 255, "OverhangPatchColor", Always) \
  X(TColor, ErrorColor, 65535, "ErrorColor", Always) \
  X(TColor, ErrorFontColor, 255, "ErrorFontColor", Always) \
  X(TColor, SelectedColor, 33023, "SelectedColor", Always) \
  X(TColor, MarkListBackgroundColour, 15780518, "MarkListBackgroundColour", Always) \
  X(TColor, HintBackgroundColour, -16777192, "HintBackgroundColour", Always) \
  X(THintStyle, HintStyle, hsRectangle, "HintStyle", Always) \
  X(StatusBarDataTypeSet, StatusBarDataType, sbd_Client, "StatusBarDataType", Always) \
  X(std::int32_t, StatusBarDataWidth, 300, "StatusBarDataWidth", Always) \
  X(TColor, FocusColor, 15780518, "FocusColor", Always) \
  X(TColor, FocusFontColor, 0, "FocusFontColor", Always) \
  X(TColor, FocusBorderColor, 255, "FocusBorderColor", Always) \
  X(double, SpanDepthCoefficient, 1.0, "SpanDepthCoefficient", Always) \
  X(double, LoadDepthCoefficient, 1.0, "LoadDepthCoefficient", Always) \
  X(double, ArrowDepthCoefficient, 1.0, "ArrowDepthCoefficient", Always) \
  X(double, ArrowWidthCoefficient, 1.0, "ArrowWidthCoefficient", Always) \
  X(double, NodeSize, 6.0, "NodeSize", Always) \
  X(double, PictureSizeScr, 1.0, "PictureSizeScr", Always) \
  X(double, PictureSizeRep, 1.0, "PictureSizeRep", Always) \
  X(double, LabelSize, 8.0, "LabelSize", Always) \
  X(double, FastenerLogoSize, 1.0, "FastenerLogoSize", Always) \
  X(double, LineDiameter, 1.0, "LineDiameter", Always) \
  X(std::int32_t, DisplayMaterialInOrder, 0, "DisplayMaterialInOrder", Always) \
  X(std::int32_t, DisplayTimberSizeInOrder, 0, "DisplayTimberSizeInOrder", Always) \
  X(std::int32_t, DisplayBoltInOrder, 1, "DisplayBoltInOrder", Always) \
  X(std::int32_t, DisplayBoltGroupInOrder, 1, "DisplayBoltGroupInOrder", Always) \
  X(std::int32_t, DisplayBoltGradeInOrder, 1, "DisplayBoltGradeInOrder", Always) \
  X(std::int32_t, DisplayWeldInOrder, 1, "DisplayWeldInOrder", Always) \
  X(std::int32_t, DisplayDescriptionInOrder, 0, "DisplayDescriptionInOrder", Always) \
  X(std::int32_t, DisplayMemberModelInOrder, 0, "DisplayMemberModelInOrder", Always) \
  X(std::int32_t, DisplayProjectTypeInOrder, 0, "DisplayProjectTypeInOrder", Always) \
  X(TColor, NonPreferredSizeColor, 8421504, "NonPreferredSizeColor", Always) \
  X(TColor, PreferredWidthSizeColor, 15780518, "PreferredWidthSizeColor", Always) \
  X(double, AllowableStress, 1.0, "AllowableStress", IfChanged) \
  X(MaterialCodeTypeSet, MaterialCodeType, mct_Australia, "MaterialCodeType", IfChanged) \
  /* Run-time state */ \
  X(str255, PastFileName, {}, "", Never) \
  X(str255, PastDataPath, {}, "", Never) \
  X(str255, LastCADDataPath, {}, "", Never) \
  X(str255, LastCADFile, {}, "", Never) \
  X(str255, LastPDFFilePath, {}, "", Never) \
  X(VeskDateTimeField, PrintDateTime, VeskDateTimeField(VeskToday()), "", Never) \
  X(std::int32_t, UserPageCount, 0, "", Never) \
  X(bool, UseUserPageCount, false, "", Never) \
  X(std::int32_t, CurrentPageNumber, 0, "", Never) \
  X(std::int32_t, TotalPageCount, 0, "", Never) \
  X(ReportTypeSet, CurrentReportType, rt_None, "", Never) \
  X(bool, PrintingJobSummary, false, "", Never) \
  X(bool, PrintingPreview, false, "", Never) \
  X(bool, ShowPageReference, true, "", Never) \
  X(bool, ShowBorder, true, "", Never) \
  X(bool, UseSTDFormWorkingArea, false, "", Never) \
  X(std::int32_t, WarningCount, 0, "", Never) \
  X(bool, PrintToDummyCanvas, true, "", Never) \
  X(bool, PrintPortrait, true, "", Never) \
  X(str128, PrinterName, {}, "", Never) \
  X(std::int32_t, PrinterPageWidth, 0, "", Never) \
  X(std::int32_t, PrinterPageHeight, 0, "", Never) \
  X(str40, PaperSize, {}, "", Never) \
  X(bool, DBSystemPathChanged, false, "", Never) \
  X(bool, PrintingFirstPage, true, "", Never) \
  X(bool, MoveDrawingsDown, false, "", Never) \
  X(bool, PrintToPDF, false, "", Never) \
  X(bool, PrintNewPage, false, "", Never) \
  X(double, PixelsPerInch, 1.0, "", Never) \
  X(bool, PrintToPrinter, false, "", Never) \
  X(bool, PrintingInColor, true, "", Never) \
  X(bool, ViewResults, false, "", Never) \
  X(bool, UpdateSummary, false, "", Never) \
  X(bool, DrawSelected, true, "", Never) \
  X(bool, UseMinimumScale, false, "", Never) \
  X(bool, RecalculateAll, false, "", Never) \
  X(bool, HoldCalculation, false, "", Never) \
  X(bool, DefaultPrinterValid, true, "", Never) \
  X(bool, SelectedPrinterValid, true, "", Never) \
  X(bool, SelectedPDFPrinterValid, true, "", Never) \
  X(bool, CalculateAllFailed, false, "", Never) \
  X(bool, AutoPopUpEditor, true, "", Never) \
  X(bool, ShowValidationError, true, "", Never) \
  X(bool, JobInUse, false, "", Never) \
  X(VeskFixedText<15>, ApplicationName, {}, "", Never) \
  X(bool, ValidDataEntered, false, "", Never) \
  X(std::int32_t, CompRunningCount, 0, "", Never) \
  X(std::int32_t, FootRunningCount, 0, "", Never) \
  X(std::int32_t, LoadRunningCount, 0, "", Never) \
  X(std::int32_t, WindRunningCount, 0, "", Never) \
  X(std::int32_t, DraftRunningCount, 0, "", Never) \
  X(bool, LockDrawings, false, "", Never) \
  X(bool, ShowDesignMethod, false, "", Never) \
  X(bool, ShowCritical, false, "", Never) \
  X(std::int32_t, MissingDataType, 0, "", Never) \
  X(bool, OpenInViewMode, false, "", Never) \
  X(bool, DrawScaledFont, false, "", Never) \
  X(bool, DoUnderLine, false, "", Never) \
  X(bool, DoMeasureTime, false, "", Never)
// Expands the table into the record type. A row gives the C++ type, the field name, the default,
// the attribute name in files and the write rule: LeftMargin is an int32 that starts at 20 and is
// stored as "LeftMargin" under Always. Row order matters, because it sets both the layout of the
// record and the order of the attributes. Put a new stored setting before the run-time block, and
// give a new run-time field the rule Never. Renaming an attribute cuts off the values in existing
// files unless RestoreAttribute also accepts the old name.
VESK_RECORD(VeskSystemDataSaveDataType, VESK_FIELDS_VeskSystemData)

// The seven fonts, in the order files and snapshots hold them.
enum class VeskSystemFont { System, SummaryTitle, AppTitle, ReportTitle, ItemTitle, Hint, SystemCAD };
// The PDF printer lists' entry for the suite's own PDF file writer.
inline constexpr const char* PDFFileDeviceName = "PDF file";
// Must equal the number of enumerators in VeskSystemFont, since font() uses the enum value as an
// index into an array of this size. SystemCAD, the last one, has value 6 and takes the last slot;
// an eighth font needs this raised to 8.
constexpr int NumberOfSystemFonts = 7;
// Has to cover the values of VeskRoundingRule in the same way, because rounding() indexes an array
// of this size. The ten named rounding getters of the class match it.
constexpr int NumberOfRoundingRules = 10;

// The focus look of edit controls, filled from the settings.
struct TFocusAttributes {
  // The switches start off and the colours at 0, so an object that has not been through
  // SetFocusAttributes() asks for no focus look at all. The record's own defaults differ: there
  // the three switches start on.
  bool ShowFocusColor = false;
  bool ShowFocusBorder = false;
  bool ShowFocusLabel = false;
  TColor FocusColor = 0;
  TColor FocusFontColor = 0;
  TColor FocusBorderColor = 0;
};

// One object plays three parts: a node in the tree of saved objects, the counters that page
// numbering works on, and the settings interface for code that should not depend on this whole
// class. The smart pointer members rule out plain copying; use PastePropertiesTo() or a snapshot
// to carry the contents over.
class VeskSystemDataClass : public VeskObjectClass, public IVeskPrintingCounters, public IVeskSystemData {
  VESK_CLASS(VeskSystemDataClass)
 public:
  explicit VeskSystemDataClass(VeskObjectClass* parent);
  // Must be defined in the source file, where the owned classes are complete types. A destructor
  // generated here would have to delete objects of classes that are merely declared, which
  // unique_ptr refuses to compile.
  ~VeskSystemDataClass() override;

  // ---- owned objects ----
  VeskFontClass* font(VeskSystemFont which) const { return p_Fonts[std::size_t(which)].get(); }
  // The named getters are shortcuts for font() with a fixed enumerator, so hintFont() reads slot
  // 5. The result stays owned by this object: do not delete it, and do not keep it beyond the
  // object's life.
  VeskFontClass* systemFont() const { return font(VeskSystemFont::System); }
  VeskFontClass* systemCADFont() const { return font(VeskSystemFont::SystemCAD); }
  VeskFontClass* summaryTitleFont() const { return font(VeskSystemFont::SummaryTitle); }
  VeskFontClass* appTitleFont() const { return font(VeskSystemFont::AppTitle); }
  VeskFontClass* reportTitleFont() const { return font(VeskSystemFont::ReportTitle); }
  VeskFontClass* itemTitleFont() const { return font(VeskSystemFont::ItemTitle); }
  VeskFontClass* hintFont() const { return font(VeskSystemFont::Hint); }
  // The rule's value is the array index and is not checked, so it must lie between 0 and 9. As
  // with the fonts, the pointer is borrowed, and it is null while the slot is empty.
  VeskRoundingClass* rounding(VeskRoundingRule rule) const { return p_Roundings[std::size_t(rule)].get(); }
  VeskRoundingClass* forceRound() const { return rounding(VeskRoundingRule::Force); }
  VeskRoundingClass* momentRound() const { return rounding(VeskRoundingRule::Moment); }
  VeskRoundingClass* pressureRound() const { return rounding(VeskRoundingRule::Pressure); }
  VeskRoundingClass* distanceRound() const { return rounding(VeskRoundingRule::Distance); }
  VeskRoundingClass* areaRound() const { return rounding(VeskRoundingRule::Area); }
  VeskRoundingClass* inertiaRound() const { return rounding(VeskRoundingRule::Inertia); }
  VeskRoundingClass* stressRatioRound() const { return rounding(VeskRoundingRule::StressRatio); }
  VeskRoundingClass* stressRound() const { return rounding(VeskRoundingRule::Stress); }
  VeskRoundingClass* volumeRound() const { return rounding(VeskRoundingRule::Volume); }
  VeskRoundingClass* angleRound() const { return rounding(VeskRoundingRule::Angle); }
  // This getter and those for the module settings lend out the raw pointer and leave ownership
  // with the smart pointer. An empty member gives null, and replacing or destroying the member
  // invalidates pointers taken earlier.
  VeskClientDataClass* companyData() const { return p_CompanyData.get(); }
  ZudoVevezoSystemDataClass* didudiSystemData() const { return p_DidudiSystemData.get(); }
  VeskBracingSystemDataClass* bracingSystemData() const { return p_BracingSystemData.get(); }
  ZoziRuvururSystemDataClass* connectSystemData() const { return p_ConnectSystemData.get(); }
  VeskDraftSystemDataClass* draftSystemData() const { return p_DraftSystemData.get(); }
  DodeDizuSystemDataClass* footSystemData() const { return p_FootSystemData.get(); }
  ZuviVeduvSystemDataClass* frontSystemData() const { return p_FrontSystemData.get(); }
  VeskLoadSystemDataClass* loadSystemData() const { return p_LoadSystemData.get(); }
  ViviDaviSystemDataClass* windSystemData() const { return p_WindSystemData.get(); }
  VeskCompSystemDataClass* compSystemData() const { return p_CompSystemData.get(); }
  VeskRevisionSystemDataClass* revisionSystemData() const { return p_RevisionSystemData.get(); }
  VeskTreatmentSystemDataClass* treatmentSystemData() const { return p_TreatmentSystemData.get(); }
  // The one module getter that overrides a virtual of a base, so code that holds just an interface
  // reference can reach the material settings without knowing this class.
  VeskMaterialSystemDataClass* materialSystemData() const override { return p_MaterialSystemData.get(); }
  VeskReportSelectClass* reportSelect() const { return p_ReportSelect.get(); }

  // ---- links, never owned ----
  VeskUserDataClass* user() const { return p_User; }
  // A new link copies the user's name into UserName at once.
  void setUser(VeskUserDataClass* value);
  VeskApplicationSettingsClass* applicationSettings() const { return p_ApplicationSettings; }
  // Stores the bare pointer and does nothing else: no ownership, no change mark. Pass null before
  // the settings object is destroyed, or the link dangles.
  void setApplicationSettings(VeskApplicationSettingsClass* value) { p_ApplicationSettings = value; }
  // A plain member outside the field table, so it has no attribute in files. The pointer does not
  // notice when its control is deleted; whoever sets it has to clear it or replace it when the
  // control goes away.
  QObject* currentControl = nullptr;  // the focused control of the running editor

  // ---- text properties: a setter stores only a real change (case counts),
  // cut to the field's length, and marks the object modified ----
  QString lineStyleName() const { return systemData.LineStyleName.ToString(); }
  void setLineStyleName(const QString& v) { SetText(systemData.LineStyleName, v); }
  QString selectedPDFPrinterName() const { return systemData.SelectedPDFPrinterName.ToString(); }
  void setSelectedPDFPrinterName(const QString& v) { SetText(systemData.SelectedPDFPrinterName, v); }
  // "Default Printer" when no printer was chosen.
  QString selectedPrinterName() const;
  // The getter's "Default Printer" is a display text and not a stored value. Code that reads the
  // name through the getter and writes it back here would store that text as if it were a real
  // printer's name; to test whether a printer was chosen, look at the record's field.
  void setSelectedPrinterName(const QString& v) { SetText(systemData.SelectedPrinterName, v); }
  QString subHeading() const { return systemData.SubHeading.ToString(); }
  void setSubHeading(const QString& v) { SetText(systemData.SubHeading, v); }
  QString practNumber() const { return systemData.PractNumber.ToString(); }
  void setPractNumber(const QString& v) { SetText(systemData.PractNumber, v); }
  QString companyBMP() const { return systemData.CompanyBMP.ToString(); }
  void setCompanyBMP(const QString& v) { SetText(systemData.CompanyBMP, v); }
  QString mainFormBMP() const { return systemData.MainFormBMP.ToString(); }
  void setMainFormBMP(const QString& v) { SetText(systemData.MainFormBMP, v); }
  QString NSISPath() const { return systemData.NSISPath.ToString(); }
  void setNSISPath(const QString& v) { SetText(systemData.NSISPath, v); }
  QString lastCADDataPath() const { return systemData.LastCADDataPath.ToString(); }
  // The last CAD path, CAD file and PDF path go through the marking setter although their rows
  // carry the rule Never. They therefore live for the session and travel with snapshots, while the
  // settings file does not keep them.
  void setLastCADDataPath(const QString& v) { SetText(systemData.LastCADDataPath, v); }
  QString lastCADFile() const { return systemData.LastCADFile.ToString(); }
  void setLastCADFile(const QString& v) { SetText(systemData.LastCADFile, v); }
  QString lastPDFFilePath() const { return systemData.LastPDFFilePath.ToString(); }
  void setLastPDFFilePath(const QString& v) { SetText(systemData.LastPDFFilePath, v); }
  // Virtual, as page numbering asks for the prefix through a base interface. The field is a fixed
  // text of length 5 and starts as "C"; a longer text given to the setter is cut to fit.
  QString beforePageNumber() const override { return systemData.BeforePageNumber.ToString(); }
  void setBeforePageNumber(const QString& v) { SetText(systemData.BeforePageNumber, v); }
  QString afterPageNumber() const override { return systemData.AfterPageNumber.ToString(); }
  void setAfterPageNumber(const QString& v) { SetText(systemData.AfterPageNumber, v); }
  QString printerName() const { return systemData.PrinterName.ToString(); }
  void setPrinterName(const QString& v) { SetText(systemData.PrinterName, v); }
  QString paperSize() const { return systemData.PaperSize.ToString(); }
  void setPaperSize(const QString& v) { SetText(systemData.PaperSize, v); }
  QString summaryTitle() const { return systemData.SummaryTitle.ToString(); }
  void setSummaryTitle(const QString& v) { SetText(systemData.SummaryTitle, v); }
  QString companyName() const { return systemData.CompanyName.ToString(); }
  void setCompanyName(const QString& v) { SetText(systemData.CompanyName, v); }
  QString applicationName() const { return systemData.ApplicationName.ToString(); }
  void setApplicationName(const QString& v) { SetText(systemData.ApplicationName, v); }
  // Has no matching setter, because the name follows the linked user and is copied by setUser().
  // It is a copy: if the user object is renamed later, this text stays as it was until the link is
  // set again.
  QString userName() const { return systemData.UserName.ToString(); }

  // The job open before the current one; stored as given, not marking.
  void SetPastFileData(const QString& dataPath, const QString& fileName);
  QString pastDataPath() const { return systemData.PastDataPath.ToString(); }
  QString pastFileName() const { return systemData.PastFileName.ToString(); }

  // ---- database folder ----
  // The stored folder with one trailing separator; when none is stored, the
  // "database" folder beside the executable, which is then stored.
  QString dataBaseSystemPath();
  void setDataBaseSystemPath(const QString& value);
  // The stored folder without trailing separators.
  QString dataBaseSystemPath1() const;

  // ---- other queries ----
  bool printBothSideOfPage() const { return systemData.PrintDuplex || systemData.PrintAlternateMargins; }
  // A constant yes that consults neither DefaultPrinterValid nor SelectedPrinterValid; a caller
  // that needs the state of a queue reads those flags. Of the three print targets, PDF is the one
  // whose answer depends on the printers installed.
  bool canPrintToPrinter() const { return true; }
  bool canPrintToCADPrinter() const { return true; }
  // Whether the chosen PDF printer can be printed to: the suite's own PDF
  // file writer (PDFFileDeviceName) needs no queue; any other name must be
  // one of the installed printers (as the printer unit lists them),
  // ignoring case.
  bool canPrintToPDFPrinter(const QStringList& installedPrinters) const;
  // Over the installed printers of this run (VeskInstalledPrinters); without
  // them only the suite's own PDF file.
  bool canPrintToPDFPrinter() const;
  // The user's name, or "Default user" without one.
  QString currentUserName() const;
  // Answers from JobInUse. The record also has a separate run-time flag called OpenInViewMode, and
  // setting that flag does not change the result here.
  bool openInViewMode() const { return systemData.JobInUse; }
  // Fills the caller's struct with copies, so controls can paint without holding the settings. A
  // later change of a focus colour or switch reaches them after another call.
  void SetFocusAttributes(TFocusAttributes& attributes) const;
  // Of the user of that name in the settings file holding this object.
  QString FindUserQualification(const QString& userName) const;
  QString FindUserRegNumber(const QString& userName) const;
  // Makes the current user's name and registration number the company's
  // contact and practitioner number.
  void SetCurrentCompanyData();

  // ---- hot keys ----
  int numberOfHotKeys() const { return hotKeyList.count(); }
  VeskHotKeyClass* GetHotKey(int i) const { return hotKeyList.GetItem(i); }
  // Leads from a key press, given as a key code and the state of the three modifiers, to its
  // entry, while the overload below starts from the action. The entry belongs to hotKeyList, so do
  // not hold on to the pointer across ClearHotKeys().
  VeskHotKeyClass* FindHotKey(std::int32_t key, bool shift, bool ctrl, bool alt) const;
  VeskHotKeyClass* FindHotKey(HotKeyTypeSet keyType) const;
  // Adds a hot key for every action that has none.
  void UpdateHotKeys() override;
  // Leaves the actions without keys until UpdateHotKeys() runs, which adds an entry for every
  // action lacking one. To go back to a full set, call the two in this order; calling just
  // UpdateHotKeys() keeps the existing entries.
  void ClearHotKeys() { hotKeyList.Clear(); }

  // ---- recent files and project types ----
  int numberOfLastFiles() const { return lastFileDataList.count(); }
  VeskFileDataClass* GetLastFile(int i) const { return lastFileDataList.GetItem(i); }
  VeskFileDataClass* CreateAndAddFileData() { return lastFileDataList.CreateAndAddFileData(this); }
  // Answered by the recent-files list, whereas pastFileName() reads a run-time field of the
  // record. The two are set by separate calls, SetLastFileData() and SetPastFileData(), so setting
  // one does not imply the other.
  QString lastFileName() const { return lastFileDataList.lastFileName(); }
  QString lastDataPath() const { return lastFileDataList.lastDataPath(); }
  void SetLastFileData(const QString& dataPath, const QString& fileName);
  // The stored setting, 4 by default, and not the length of the list. Use numberOfLastFiles() as
  // the bound when walking the entries with GetLastFile().
  std::int32_t lastFileCount() const { return systemData.LastFileCount; }
  void setLastFileCount(std::int32_t value);
  void ClearBackupDirFromFileData() { lastFileDataList.ClearBackupDirFromFileData(); }
  int numberOfProjectTypes() const { return projectTypeList.count(); }
  ProjectTypeClass* GetProjectType(int i) const { return projectTypeList.GetItem(i); }
  ProjectTypeClass* CreateAndAddProjectType() { return projectTypeList.CreateAndAddProjectType(this); }
  void RemoveProjectType(ProjectTypeClass* type) { projectTypeList.RemoveProjectType(type); }
  void ClearProjectTypes() { projectTypeList.ClearProjectTypes(); }
  // The skip argument names an entry to leave out, so that a type being edited need not clash with
  // its own name.
  bool ProjectTypeNameAlreadyExists(const QString& name, const ProjectTypeClass* skip) const {
    return projectTypeList.ProjectTypeNameAlreadyExists(name, skip);
  }
  QString GetNextProjectTypeName(const QString& base) const { return projectTypeList.GetNextProjectTypeName(base); }
  void SortProjectTypes(std::int32_t key) { projectTypeList.SortProjectTypes(key); }

  // ---- drawing scales: fixed small values while UseMinimumScale is set;
  // setters clamp into their range and do not mark ----
  double spanDepthCoefficient() const;
  // While UseMinimumScale is set, the getter returns a fixed small value and not the stored one.
  // Reading a scale and writing it back in that state would replace the user's own value, so do
  // such round trips with the flag off. As no change is marked, a caller that wants the scale
  // saved must mark the object itself. This holds for the other scales too.
  void setSpanDepthCoefficient(double v);
  double loadDepthCoefficient() const;
  void setLoadDepthCoefficient(double v);
  double arrowDepthCoefficient() const;
  void setArrowDepthCoefficient(double v);
  double arrowWidthCoefficient() const;
  void setArrowWidthCoefficient(double v);
  double nodeSize() const;
  // Node size starts at 6.0 and label size at 8.0, whereas the other scales start at 1.0. Do not
  // treat these two as factors around 1 when choosing limits or resetting them.
  void setNodeSize(double v);
  double pictureSizeScr() const;
  void setPictureSizeScr(double v);
  double pictureSizeRep() const;
  void setPictureSizeRep(double v);
  double labelSize() const;
  void setLabelSize(double v);
  double fastenerLogoSize() const;
  void setFastenerLogoSize(double v);
  double lineDiameter() const;
  void setLineDiameter(double v);
  // Takes a single scale by its enum value. ResetAllScales() takes a bit set instead: the number 5
  // has bits 0 and 2 set and so names ScaleType 0 and ScaleType 2, not ScaleType 5. Do not pass an
  // enumerator there without shifting it first.
  void ResetScale(ScaleType scale);
  // Bit i of the set stands for ScaleType i.
  void ResetAllScales(std::uint32_t scales);

  // ---- printing counters ----
  std::int32_t startPageNumber() const override { return systemData.StartPageNumber; }
  bool resetPageNumber() const override { return systemData.ResetPageNumber; }
  std::int32_t currentPageNumber() const override { return systemData.CurrentPageNumber; }
  // Writes the run-time field directly, without the comparison and change mark of the text
  // setters. Counting pages thus does not make the settings look edited, and the rule Never keeps
  // the count out of files.
  void setCurrentPageNumber(std::int32_t value) override { systemData.CurrentPageNumber = value; }
  // The raw counter as last set. It can differ from actualTotalPageCount(), which leaves the
  // answer to the page numbering code; that code can also see the user's own page count and its
  // switch through the two getters below.
  std::int32_t totalPageCount() const override { return systemData.TotalPageCount; }
  void setTotalPageCount(std::int32_t value) override { systemData.TotalPageCount = value; }
  // Read access alone is offered here. Code that starts a report sets CurrentReportType in the
  // public record, and has to do so before it asks for page texts that depend on the report.
  ReportTypeSet currentReportType() const override { return systemData.CurrentReportType; }
  bool printingJobSummary() const override { return systemData.PrintingJobSummary; }
  std::int32_t userPageCount() const override { return systemData.UserPageCount; }
  bool useUserPageCount() const override { return systemData.UseUserPageCount; }
  // Gives page numbering a module's own counters behind an interface, so that it need not know the
  // module settings classes. The counter objects are held in p_ModuleCounters; the caller borrows
  // the pointer and must not delete it.
  IVeskModulePageCounters* ModulePageCounters(VeskPageModule module) override;
  // The module settings whose counters number the module's reports.
  VeskSystemCommonDataClass* ModuleSettings(VeskPageModule module) const;
  // This and the next methods hold no numbering logic. They pass the object to VeskPageNumbering,
  // which can come back through the virtual getters, setters and ModulePageCounters(). A change to
  // the numbering rules belongs there, while a new input for them needs a getter on the interface
  // and an override here.
  void ResetPrintingCounters() { VeskPageNumbering::ResetPrintingCounters(*this); }
  void UpdatePrintingCounters() { VeskPageNumbering::UpdatePrintingCounters(*this); }
  void UpdateCurrentPageNumber() { VeskPageNumbering::UpdateCurrentPageNumber(*this); }
  // Not const, unlike actualTotalPageCount(), because the numbering function receives the object
  // as a changeable one. Code that holds a const pointer to the settings can therefore not ask for
  // a page number or page text.
  std::int32_t pageNumber() { return VeskPageNumbering::PageNumber(*this); }
  QString pageString() { return VeskPageNumbering::PageString(*this); }
  // Takes the report type as an argument and leaves CurrentReportType alone, so a caller can ask
  // for the prefix of a report that is not the one being printed. The start number below works the
  // same way.
  QString FindBeforePageNumber(ReportTypeSet type) { return VeskPageNumbering::FindBeforePageNumber(*this, type); }
  std::int32_t FindStartPageNumber(ReportTypeSet type) { return VeskPageNumbering::FindStartPageNumber(*this, type); }
  std::int32_t actualTotalPageCount() const { return VeskPageNumbering::ActualTotalPageCount(*this); }
  bool hasToPrintReportContents() const;

  // ---- older text settings ----
  // Fills the object from "Vesksys.sys", "Veskprogram.sys" and the project
  // types of the database folder, then lets each module read its own.
  void ReadOldSettingsFiles(const QString& systemFolder, VeskProgressClass* progress);

  // ---- persistence ----
  void FixUp() override;
  void StoreSaveData() override;
  // Everything but the identity (company, user) and the warning switch.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  // Writes the snapshot that RestoreIt() reads back. A stream carries no field names to search by,
  // so both must handle the same items in the same order; a change to one has to be made in the
  // other as well.
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // Receives the children one at a time and takes ownership through the unique_ptr. Fonts share
  // one class, and so do rounding rules, so the type alone cannot tell their slot; running indexes
  // count them. The third font read, for example, meets index 2 and belongs in the AppTitle slot.
  // Leaving out or reordering a child when saving would shift the ones after it.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // What gets written follows the rule in the table: Always gives an attribute each time,
  // IfChanged just for a value other than the default, and Never none. An AllowableStress of 1.0
  // thus leaves no trace in the file, so a record must hold its defaults before reading starts, or
  // the absent value would keep whatever was there.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Fonts have to go out in the order of VeskSystemFont and roundings in slot order, since reading
  // places them by position.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  // Also reads the older names "PageNumbers", "RoundBorders",
  // "ShowDateOnPrintOuts", "ShowTimeOnPrintOuts" and "ZipVeskCompCommonFiles".
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public, so other code can read and write settings without an accessor. Such a write skips the
  // cutting, clamping and change mark of the setters; mark the object yourself when a stored
  // setting has to be saved.
  VeskSystemDataSaveDataType systemData;
  // The three lists are held by value and so live exactly as long as this object. They are
  // separate from the record: copying systemData alone takes no recent files, project types or hot
  // keys along.
  VeskFileDataListClass lastFileDataList;
  ProjectTypeListClass projectTypeList;
  VeskHotKeyListClass hotKeyList;

 private:
  // Declared here and defined in the source file, which keeps the counter adapters out of the
  // public interface. Like the owned settings, it is incomplete at this point and relies on the
  // destructor being defined there.
  class ModuleCounters;

  void StoreDataBaseSystemPath(const QString& value);
  VeskSystemDataCollectionClass* collection() const;
  // The owned module and schedule settings in snapshot order.
  std::array<VeskObjectClass*, 13> SettingsObjects() const;

  // Slot order is the order of VeskSystemFont, which is also the order in files and snapshots. A
  // new enumerator in the middle would therefore move existing fonts into other slots when older
  // data is read.
  std::array<std::unique_ptr<VeskFontClass>, NumberOfSystemFonts> p_Fonts;
  std::array<std::unique_ptr<VeskRoundingClass>, NumberOfRoundingRules> p_Roundings;
  std::unique_ptr<VeskClientDataClass> p_CompanyData;
  // A further settings object needs more than a member here: SettingsObjects() returns an array of
  // fixed size 13 in snapshot order, and saving, restoring and pasting must all know the new
  // object. Its place in that order affects how snapshots are read.
  std::unique_ptr<ZudoVevezoSystemDataClass> p_DidudiSystemData;
  std::unique_ptr<VeskBracingSystemDataClass> p_BracingSystemData;
  std::unique_ptr<ZoziRuvururSystemDataClass> p_ConnectSystemData;
  std::unique_ptr<VeskDraftSystemDataClass> p_DraftSystemData;
  std::unique_ptr<DodeDizuSystemDataClass> p_FootSystemData;
  std::unique_ptr<ZuviVeduvSystemDataClass> p_FrontSystemData;
  std::unique_ptr<VeskLoadSystemDataClass> p_LoadSystemData;
  std::unique_ptr<ViviDaviSystemDataClass> p_WindSystemData;
  std::unique_ptr<VeskCompSystemDataClass> p_CompSystemData;
  std::unique_ptr<VeskRevisionSystemDataClass> p_RevisionSystemData;
  std::unique_ptr<VeskTreatmentSystemDataClass> p_TreatmentSystemData;
  std::unique_ptr<VeskMaterialSystemDataClass> p_MaterialSystemData;
  std::unique_ptr<VeskReportSelectClass> p_ReportSelect;
  // Owned here so that a pointer returned by ModulePageCounters() outlives the call. There are
  // nine slots but more settings objects than that, so do not index this array by a position in
  // SettingsObjects().
  std::array<std::unique_ptr<ModuleCounters>, 9> p_ModuleCounters;
  // Borrowed, and null until setUser() is called; currentUserName() has "Default user" for the
  // case without a name. The link must be reset before the user object is destroyed.
  VeskUserDataClass* p_User = nullptr;
  VeskApplicationSettingsClass* p_ApplicationSettings = nullptr;
  // Names the slot for the next rounding child and has to stay below 10. It starts at 0 with the
  // object; reading a second time into the same object requires it to be back at 0, or the
  // children would land behind the last slot.
  std::int32_t p_RoundingIndex = 0;  // rounding children met while reading
  // The same count for fonts, with 7 slots. It is kept apart from the rounding index, so the two
  // kinds of children may come mixed as long as each kind keeps its own order.
  std::int32_t p_FontIndex = 0;      // font children met while reading
};

// How many undo steps a controller keeps: the settings' number, or its
// default without settings.
inline int UndoRedoCopiesOf(const VeskSystemDataClass* settings) {
  // A null pointer is allowed and gives 6, the same number the field table uses as the default of
  // NumberOfUndoRedoCopies; change both together. The stored number is passed on without a range
  // check, so a caller must be ready for 0 or less.
  return settings ? int(settings->systemData.NumberOfUndoRedoCopies) : 6;
}
