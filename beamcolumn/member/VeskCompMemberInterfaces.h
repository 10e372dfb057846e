#pragma once
// What the span material choices need of the beam/column member and span
// that own them. The member and span classes implement these; a choice
// finds them up its parent links, so it works before they exist.
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskCommonTypes.h"  // SteelType

#include "VeskCommonModelSystemData.h"  // DesignMethodTypeSet
#include "VeskFormulaVariables.h"
#include "VeskInterfaceCast.h"
#include "VeskObject.h"

class IVeskCompMemberSpan;
class VeskCompMaterialDataClass;

class IVeskCompMember {
 public:
  virtual ~IVeskCompMember() = default;
  virtual DesignMethodTypeSet markDesignMethod() const = 0;
  virtual int structuralApplication() const = 0;
  // Either end free.
  virtual bool hasCantilever() const = 0;
  virtual bool hasNotchWallStud() const = 0;
  virtual double notchEModifier() const = 0;
  virtual QString markName() const = 0;
  // Rotation of the section about the member's axis, degrees.
  virtual double memberRotation() const = 0;
  virtual bool applyMaterialToAllSpans() const = 0;
  // Length along the member, mm. Not pure, so the stand-ins of other
  // holders need not answer it.
  virtual double memberLength() const { return 0; }
  // 1-based spans of the current axis; none outside the list.
  virtual int numberOfMemberSpans() const { return 0; }
  virtual IVeskCompMemberSpan* GetMemberSpan(int /*i*/) const { return nullptr; }
  // The blocking spacing of webbed beams: the text evaluated with the
  // member's design variables.
  virtual double GetWebbedBeamBlockingSpacing(const QString& spacingText) const = 0;
  // A span material of the member changed: the member refreshes what
  // depends on it.
  virtual void UpdateOnMaterialDataModified() {}
  // Any span has one.
  virtual bool hasHaunch() const { return false; }
  virtual bool hasBuildUpSection() const { return false; }
  virtual bool hasCope() const { return false; }
  virtual IVeskCompMemberSpan* currentMemberSpan() const { return nullptr; }
  // The steel kinds a cope can be cut into.
  virtual QList<SteelType> copeSteelSet() const { return {EA, UB, UC, CH, IT, UA, MSF, TFB}; }
  // The X spans whatever the current axis, 1-based; none outside the list.
  virtual int GetNumberOfMemberXYSpans(bool /*x*/) const { return numberOfMemberSpans(); }
  virtual IVeskCompMemberSpan* GetMemberXYSpan(bool /*x*/, int i) const { return GetMemberSpan(i); }
  // The member's own material (what every span takes with
  // applyMaterialToAllSpans); none without one.
  virtual VeskCompMaterialDataClass* materialData() const { return nullptr; }
  // Their names separated by ", ".
  QString copeSteelSetString() const {
    QStringList names;
    for (SteelType t : copeSteelSet()) names << QString::fromLatin1(VeskEnumNames(t)[t]);
    return names.join(QStringLiteral(", "));
  }
};

class IVeskCompMemberSpan {
 public:
  virtual ~IVeskCompMemberSpan() = default;
  // Re-links the span's crossing-member data after a material change.
  virtual void FixUpCrossingData() = 0;
  // "NONE" gives none (-1), else the text evaluated as an equation.
  virtual double GetWebbedBeamBlockingSpacing(const QString& spacingText) const = 0;
  virtual double spanLength() const = 0;
  // Distances of the span's start and end from the member's start, mm.
  virtual double IOnLength() const { return 0; }
  virtual double JOnLength() const { return 0; }
  virtual bool hasHaunch() const { return false; }
  virtual bool hasBuildUpSection() const { return false; }
  virtual bool hasCope() const { return false; }
  // The span's ends extended by its cutting-plane offsets, mm.
  virtual double IOnLengthExt() const { return IOnLength(); }
  virtual double JOnLengthExt() const { return JOnLength(); }
  // The span's material; none without one.
  virtual VeskCompMaterialDataClass* materialData() const { return nullptr; }
  // Ends included, within 1e-6.
  bool IsDistanceOnSpan(double distance) const {
    return distance >= IOnLength() - 1e-6 && distance <= JOnLength() + 1e-6;
  }
};

// The member features a check point's material state refers to; the
// feature classes implement these.
class IVeskCompMemberHole {
 public:
  virtual ~IVeskCompMemberHole() = default;
  virtual bool HasSameProperties(const IVeskCompMemberHole& other) const = 0;
};

class IVeskCompHaunch {
 public:
  virtual ~IVeskCompHaunch() = default;
  virtual bool HasSameMaterial(const IVeskCompHaunch& other) const = 0;
};

class IVeskCompCope {
 public:
  virtual ~IVeskCompCope() = default;
  virtual bool applyWebStiffner() const = 0;
  virtual bool HasSameMaterial(const IVeskCompCope& other) const = 0;
};

class IVeskCompMemberNotch {
 public:
  virtual ~IVeskCompMemberNotch() = default;
};

// ---- Member features: what the elements placed on a member (holes,
// restraints) and the restraint rules need of the member and its spans,
// grouped as nodes and geometry, restraint settings and design variables.

class TVeskPaintBox;
struct TVeskDrawSettings;
class VeskCompSystemDataClass;
class VeskNodeClass;
struct TPoint3D;

// Nodes and geometry.
class IVeskCompMemberGeometry {
 public:
  virtual ~IVeskCompMemberGeometry() = default;
  // 1-based; none outside the list.
  virtual int numberOfNodes() const = 0;
  virtual VeskNodeClass* GetNode(int i) const = 0;
  // The start node; none without nodes.
  virtual VeskNodeClass* INode() const = 0;
  // The drawing shows the X axis (else the Y axis).
  virtual bool currentAxisIsX() const { return true; }
  // Edges of the drawn section at the point's distance from the start, mm.
  virtual double TopEdgeOnDistance(const TPoint3D& point) const = 0;
  virtual double BottomEdgeOnDistance(const TPoint3D& point) const = 0;
  virtual double FrontEdgeOnDistance(const TPoint3D& point) const = 0;
  virtual double BackEdgeOnDistance(const TPoint3D& point) const = 0;
  // A section depth at the scale the member is drawn at.
  virtual double GetScaledDepth(const TVeskPaintBox& pb, double depth) const = 0;
  // The module settings the member is drawn with; none gives the defaults.
  virtual const VeskCompSystemDataClass* compSystemData() const { return nullptr; }
  // The end node; none without nodes.
  virtual VeskNodeClass* JNode() const { return GetNode(numberOfNodes()); }
  // The pitch, less 90 for a column, degrees.
  virtual double currentPitch() const { return 0; }
};

// Restraint settings: the batten of the member's restraints.
class IVeskCompMemberRestraintSettings {
 public:
  virtual ~IVeskCompMemberRestraintSettings() = default;
  virtual double battenDepth() const = 0;
  virtual double battenWidth() const = 0;
  // Every placed restraint takes the batten depth and width.
  virtual void UpdateRestraintsDimensions() = 0;
};

// Design variables: a spacing text of a span's restraint rules.
class IVeskCompSpanDesignVariables {
 public:
  virtual ~IVeskCompSpanDesignVariables() = default;
  // 0 for "FULL"; else the text evaluated ("spn" the span length), clamped
  // to 0 .. span length; the span length when it does not evaluate.
  virtual double GetRestraintDistance(const QString& text) const = 0;
};

// The nearest ancestor of object (never object itself) that implements the
// interface (the member, the span); none outside one.
template <class Interface>
Interface* FindCompAncestor(const VeskObjectClass* object) {
  return VeskFindAncestorImplementing<Interface>(object);
}

// ---- What the load input (load cases, headings, variables, floor
// dynamics, wind) needs of its member ----
class VariableCollectionClass;
class VeskCompTimberProfileClass;
class VeskCompLCFactorsCollectionClass;

class IVeskCompMemberLoadInput {
 public:
  virtual ~IVeskCompMemberLoadInput() = default;
  virtual DesignMethodTypeSet markDesignMethod() const = 0;
  virtual MaterialCodeTypeSet materialCodeType() const = 0;
  // Degrees.
  virtual double pitch() const = 0;
  virtual bool isColumn() const = 0;
  // The member keeps the older load structure with base load cases and
  // timber profiles of its own.
  virtual bool useVeskDLDLoadStructure() const = 0;
  virtual VeskCompTimberProfileClass* currentTimberProfile() const = 0;
  virtual VariableCollectionClass* variableCollection() const = 0;
  // Per span in order, the moisture content the creep factor of an older
  // load record reads: 0 for a span that is not timber, 12 for
  // manufactured timber, else its grade's (0 without a grade).
  virtual QList<int> spanMoistures() const = 0;
};

// ---- What the section features (haunches, copes, notches) need of the
// span and member they lie on ----

// The span's section as its haunches and copes see it, and where the span
// is drawn.
class IVeskCompSpanSection {
 public:
  virtual ~IVeskCompSpanSection() = default;
  virtual SpanMaterialTypeSet sectionMaterialType() const = 0;
  // The chosen steel size of the span's steel data: depth and flange
  // thickness (mm) and its kind; false, 0 and NotDef without one.
  virtual bool hasSteelSize() const = 0;
  virtual double steelSizeDepth() const = 0;
  virtual double steelSizeFlangeThickness() const = 0;
  virtual SteelType steelSizeType() const = 0;
  // The timber depth (a product's depth, else the chosen depth) and the
  // concrete size's depth, mm; 0 without one.
  virtual double timberSectionDepth() const = 0;
  virtual double concreteSectionDepth() const = 0;
  // The span's end distances extended by its cutting planes, mm.
  virtual double IOnLengthExt() const = 0;
  virtual double JOnLengthExt() const = 0;
  // The drawn section's top and bottom heights (mm, unscaled) and the
  // span's direction from its I node to its J node (degrees).
  virtual double drawnTop() const = 0;
  virtual double drawnBottom() const = 0;
  virtual double spanAngle() const = 0;
};

// A support as a notch counts it, and a bearing a birdsmouth sits on.
struct VeskCompNotchSupport {
  double distance = 0;  // along the member, mm
  bool free = false;    // mst_Free
};
struct VeskCompNotchBearing {
  bool apply = false;
  double leftLength = 0;
  double rightLength = 0;
};

// What a notch needs of its member: pitch, supports, bearings, the timber
// depth and the design variables.
class IVeskCompMemberNotches {
 public:
  virtual ~IVeskCompMemberNotches() = default;
  // One notchable timber serves all spans.
  virtual bool canApplyNotch() const = 0;
  // Degrees.
  virtual double pitch() const = 0;
  virtual bool isColumn() const = 0;
  // The depth of the member's timber (a product's depth, else the chosen
  // depth), mm; whether or not notches apply.
  virtual double notchSectionDepth() const = 0;
  virtual int numberOfXSpans() const = 0;
  // In list order: the X list, or the current axis's list.
  virtual QList<VeskCompNotchSupport> notchSupports(bool xList) const = 0;
  // The up and down bearings of the X list's rigid data at the distance
  // (within 1e-6); false when no rigid data lies there.
  virtual bool NotchBearingsAt(double distance, VeskCompNotchBearing& up, VeskCompNotchBearing& down) const = 0;
  // A location text evaluated over the X axis's design variables; 0 when
  // it does not parse.
  virtual double EvaluateNotchLocation(const QString& text) const = 0;
  // Horizontal length of the member, mm.
  virtual double baseLength() const = 0;
};

// ---- Member parts: what supports, bearings, web stiffeners and rigid data
// need of the member they hang on ----
class VeskCompSupportClass;
class VeskCompMemberRigidDataClass;
class VeskCompMemberWebStiffnerClass;

class IVeskCompMemberParts {
 public:
  virtual ~IVeskCompMemberParts() = default;
  virtual MemberTypeSet memberType() const = 0;
  virtual bool isColumn() const { return false; }
  // The first support of the axis is free.
  virtual bool isCantileverLeft(bool /*xAxis*/) const { return false; }
  // The support or rigid data of the axis at the node; none when there is none.
  virtual VeskCompSupportClass* FindSupportOnNode(const VeskNodeClass* /*node*/, bool /*xAxis*/) const {
    return nullptr;
  }
  virtual VeskCompMemberRigidDataClass* FindRigidDataOnNode(const VeskNodeClass* /*node*/, bool /*xAxis*/) const {
    return nullptr;
  }
  // A rigid data of the axis other than except at the base distance (within
  // 1e-6); none when there is none.
  virtual VeskCompMemberRigidDataClass* FindRigidDataOnBaseDistance(double /*distance*/, bool /*xAxis*/,
                                                                    const VeskCompMemberRigidDataClass* /*except*/) const {
    return nullptr;
  }
  // The member's base length, mm.
  virtual double base() const = 0;
  // Section sizes, mm: the depth of the first span, and width and depth at a
  // distance along the member.
  virtual double crossSectionDepth() const = 0;
  virtual double CrossSectionWidthOnDistance(double distance) const = 0;
  virtual double CrossSectionDepthOnDistance(double distance) const = 0;
  // Cosine of the pitch; 1 for a level member.
  virtual double DCosPitch() const { return 1; }
  // The drawing's pitch, degrees.
  virtual double currentPitch() const { return 0; }
  virtual double GetAxialSupportXOffset() const { return 0; }
  // The material of the span under a distance of the axis; false when no
  // span lies there.
  virtual bool FindSpanMaterialTypeAt(double /*distance*/, bool /*xAxis*/, SpanMaterialTypeSet& /*type*/) const {
    return false;
  }
  virtual bool IsWebStiffnerActive(const VeskCompMemberWebStiffnerClass* /*stiffener*/) const { return false; }
  // Where a web stiffener sits in its span's section, mm: above the bottom
  // (verticalOffset), from the centre line (horizontalOffset), how deep
  // (between the flanges) and the steel's bottom addition; false when its
  // span's section takes no fit.
  struct WebStiffnerFit {
    double verticalOffset = 0, horizontalOffset = 0, depth = 0, bottomAddition = 0;
  };
  virtual bool FitWebStiffner(const VeskCompMemberWebStiffnerClass* /*stiffener*/, WebStiffnerFit& /*fit*/) const {
    return false;
  }
  // How far the first span's start cut and the last span's end cut lie
  // beyond the end nodes, mm.
  virtual double startCutOffset() const { return 0; }
  virtual double endCutOffset() const { return 0; }
};

// ---- Load positions: what the position texts of the engine read of a
// member, always about its X axis ----
class IVeskCompMemberLoadPositions {
 public:
  virtual ~IVeskCompMemberLoadPositions() = default;
  // Length along the member, mm.
  virtual double loadMemberLength() const = 0;
  virtual int numberOfLoadSpans() const = 0;
  // Span i (1-based) of the X axis: start and end along the member and its
  // length, mm.
  virtual double loadSpanIOnLength(int i) const = 0;
  virtual double loadSpanJOnLength(int i) const = 0;
  virtual double loadSpanLength(int i) const = 0;
  // The design variables of the X axis, brought up to date.
  virtual VariablesArray loadDesignVariables() const = 0;
};

// The engine's position texts as the member's single loads use them: the
// engine installs its own at registration (the member may not reach the
// engine otherwise).
class IVeskCompLoadPositionTexts {
 public:
  virtual ~IVeskCompLoadPositionTexts() = default;
  virtual QString ExpandLoadPositions(const IVeskCompMemberLoadPositions& member, const QString& text) const = 0;
  virtual bool FilterLoadPositions(const IVeskCompMemberLoadPositions& member, QString& magnitudes,
                                   QString& positions, int limit, bool keepExpanded) const = 0;
  virtual bool CheckLoadPositionsRange(const IVeskCompMemberLoadPositions& member, const QString& positions,
                                       bool& allOnMember) const = 0;
  virtual QStringList SplitBracedList(const QString& text) const = 0;
  // Holds "AU", "AF", "SU" or "SF": one magnitude, not a list.
  virtual bool IsUserFactorString(const QString& text) const = 0;
};
void SetCompLoadPositionTexts(const IVeskCompLoadPositionTexts* texts);
// None until installed.
const IVeskCompLoadPositionTexts* CompLoadPositionTexts();

// ---- Member loads: what a load row and its collections need of the
// member ----
class VeskCompMemberUDLoadClass;
class VeskCompMemberLoadCollectionClass;

class IVeskCompMemberLoads {
 public:
  virtual ~IVeskCompMemberLoads() = default;
  virtual bool loadsOnColumn() const { return false; }
  // Degrees; the value of PCH in a load angle.
  virtual double loadsPitch() const { return 0; }
  // The member's distributed-load lists: by name (none when absent) and by
  // 1-based position.
  virtual VeskCompMemberUDLoadClass* GetMemberUDLoadByName(const QString& /*name*/) const { return nullptr; }
  virtual VeskCompMemberUDLoadClass* GetMemberUDLoad(int /*i*/) const { return nullptr; }
  // The rigid data follow the loads at the next validation.
  virtual void setUpdateRigid(bool /*value*/) {}
  // The X loads single loads come from.
  virtual VeskCompMemberLoadCollectionClass* memberLoadsX() const { return nullptr; }
};

// The distributed-load lists a model holds for its members, found up a
// member's parents; the members' imported lists follow them.
class IVeskCompModelUDLoads {
 public:
  virtual ~IVeskCompModelUDLoads() = default;
  virtual int numberOfModelUDLoads() const = 0;
  virtual VeskCompMemberUDLoadClass* GetModelUDLoad(int i) const = 0;
};

// ---- Frame models: what the parts of an imported frame model need of the
// model that owns them ----
class IVeskCompFrameModel {
 public:
  virtual ~IVeskCompFrameModel() = default;
  // Loads of type flt_Load and flt_Result count only with these set.
  virtual bool useMemberLoads() const = 0;
  virtual bool useAdditionalLoads() const = 0;
  // The model's nodes, 1-based; none outside the list.
  virtual int numberOfFrameNodes() const { return 0; }
  virtual VeskNodeClass* GetFrameNode(int /*i*/) const { return nullptr; }
  // The module settings the model is drawn with; none gives the defaults.
  virtual const VeskCompSystemDataClass* compSystemData() const { return nullptr; }
  // The model's load-combination headings, which its members take.
  virtual VeskCompLCFactorsCollectionClass* LCFactorsCollection() const { return nullptr; }
  // The creep factor its members' deflections take.
  virtual double frameCreepFactor() const { return 1.0; }
  // True when the source file is missing or changed since it was read.
  virtual bool GetCalculationRefreshQuery() { return false; }
  // Its headings passed on to its members.
  virtual void UpdateLoadCombinationFactors() {}
  // Fills a new member from the frame (one member, or all it can take).
  virtual void UpdateMemberData(VeskObjectClass* /*member*/, bool /*doMultiple*/) {}
  // Why a member taken from the frame is not designed as the size the
  // frame was analysed with, naming the member and the file's sizes; empty
  // when each of its spans is.
  virtual QString SizesNotDesigned(const VeskObjectClass& /*member*/) const { return QString(); }
};
