#pragma once
// The in-job copy of a frame analysed in an outside program: its nodes,
// member spans and sections, the load-combination headings and the
// combinations of its load and result cases. The three readers derive from
// it and fill it from their files.
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <span>

#include "VeskCompFrameLoadCombination.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompFrameNode.h"
#include "VeskCompFrameResultQueries.h"
#include "VeskCompFrameSection.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFixedText.h"
#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskTextUtils.h"

class VeskCompLCFactorsCollectionClass;
class VeskReportSTDSelectionCollectionClass;
class VeskSystemDataClass;
class VeskCompMemberClass;
class VeskMemberClass;

enum FrameModelTypeSet : std::uint8_t { fmt_MultiFrame, fmt_SpaceGass, fmt_MicroStran, fmt_None };
std::span<const char* const> VeskEnumNames(FrameModelTypeSet);

// The report contents of a frame model, in the order of its save record.
enum FrameViewFlag : std::uint8_t {
  fvf_ShowDrawing, fvf_ShowNodeData, fvf_ShowMaterialData, fvf_ShowAppliedLoads, fvf_ShowJointLoads,
  fvf_ShowNodeActionsL, fvf_ShowNodeActionsNL, fvf_ShowAxialAtNode, fvf_ShowShearAtNode, fvf_ShowMomentAtNode,
  fvf_MarkMinMaxresults, fvf_ShowNodeReactionL, fvf_ShowNodeReactionNL, fvf_ShowNodeDeflectionL,
  fvf_ShowNodeDeflectionNL, fvf_ShowNodeLCReactions, fvf_ShowNodeLCDeflections, fvf_ShowNodeResultsX,
  fvf_ShowNodeResultsY, fvf_ShowNodeResultsZ, fvf_Count
};

#pragma pack(push, 4)
struct VeskCompFrameModelSaveDataType {
  std::int32_t recordSize = 0;
  str255 SourceFile{};
  str255 ImageFile{};
  TDateTime DateEdited = 0;
  FrameModelTypeSet ModelType = fmt_None;
  bool PrintToComps = true;
  bool CurrPrintToComps = false;
  bool PrintDesignedMembersOnly = true;
  bool SourceFileChanged = false;
  bool SourceFileMissing = false;
  bool UseMemberLoads = true;
  bool UseAdditionalLoads = true;
  double FrameCreepFactor = 1.0;
  str255 FrameDescription{};
  std::array<bool, fvf_Count> View = MakeAllOn();
  bool Expanded = false;

  static constexpr std::array<bool, fvf_Count> MakeAllOn() {
    std::array<bool, fvf_Count> a{};
    for (bool& b : a) b = true;
    return a;
  }
};
#pragma pack(pop)

class VeskCompFrameModelClass : public VeskObjectClass, public IVeskCompFrameModel, public IVeskCompFrameResults {
  VESK_CLASS(VeskCompFrameModelClass)
 public:
  explicit VeskCompFrameModelClass(VeskObjectClass* parent);
  ~VeskCompFrameModelClass() override;
  // A new frame model: the fifteen default headings ("DL", BC2 .. BC15) and
  // a combination of each heading's name.
  void CreateModel();

  // ---- what each reader answers ----
  virtual QString modelTypeName() const { return QString(); }
  virtual bool LoadDataFromFile(VeskSystemDataClass* /*settings*/) { return true; }
  virtual bool HasSourceFile() const { return false; }

  // ---- nodes, spans, sections (1-based; none outside the list) ----
  VeskCompFrameNodeClass* CreateAndAddNode(const TPoint3D& p);
  VeskCompFrameMemberSpanClass* CreateAndAddMemberSpan(const TPoint3D& sp, const TPoint3D& ep);
  // A span between two nodes of this model, which record it.
  VeskCompFrameMemberSpanClass* CreateAndAddMemberSpanBetween(VeskCompFrameNodeClass* i, VeskCompFrameNodeClass* j);
  void UpdateSpanNodes(VeskCompFrameMemberSpanClass* ms, const TPoint3D& sp, const TPoint3D& ep);
  // The first node whose distance, rounded halves to even, is below tolerance.
  VeskCompFrameNodeClass* FindNode(const TPoint3D& point, double tolerance) const;
  VeskCompFrameSectionClass* CreateAndAddSection();
  VeskCompFrameLoadCombinationClass* CreateAndAddLoadCombination();
  VeskCompFrameNodeClass* GetNode(int i) const;
  VeskCompFrameMemberSpanClass* GetMemberSpan(int i) const;
  VeskCompFrameSectionClass* GetSection(int i) const;
  VeskCompFrameLoadCombinationClass* GetLoadCombination(int i) const;
  VeskCompFrameNodeClass* GetNodeByName(const QString& name) const;
  VeskCompFrameMemberSpanClass* GetMemberSpanByName(const QString& name) const;
  int numberOfNodes() const { return p_NodeList.count(); }
  int numberOfMemberSpans() const { return p_MemberSpanList.count(); }
  int numberOfSections() const { return p_SectionList.count(); }
  int numberOfLoadCombinations() const { return p_LoadCombinationList.count(); }
  void ClearNodes();
  void ClearSpans();
  void ClearSections() { p_SectionList.Clear(); }
  void ClearAllLoadCombinations();
  void RemoveNode(VeskCompFrameNodeClass* node);
  void RemoveUnreferencedNodes();
  void ClearSelectedItems();
  void SetNodesSelected(bool state);
  void SetSpansSelected(bool state);
  int numberOfSelectedNodes() const;
  int numberOfSelectedMemberSpans() const;
  int numberOfDesignedNodes() const;
  int numberOfDesignedSpans() const;
  VeskCompFrameMemberSpanClass* selectedMemberSpan() const;
  bool hasSelectedSpans() const { return !p_SelectedSpanList.empty(); }

  // ---- load combinations ----
  void ClearLoadCombinationSelections();
  bool LoadIsSet(const QString& loadName) const;
  bool anyLCIsSet() const;
  // Tops an older or loaded frame model up to fifteen headings and combinations.
  void AdjustNumberOfLoadCombinations();
  void UpdateLoadCombinationFactors() override;
  VeskCompFrameLoadCombinationClass* currentLoadCombination() const;
  void setCurrentLoadCombination(VeskCompFrameLoadCombinationClass* value) { p_CurrentLoadCombination = value; }
  VeskCompLCFactorsCollectionClass* LCFactorsCollection() const override { return p_LCFactorsCollection.get(); }
  VeskReportSTDSelectionCollectionClass* STDSelection() const { return p_STDSelection.get(); }

  // ---- source file ----
  // True when the source file is missing or its time moved by more than
  // 1e-4 days (8.64 s) from the time it was read.
  bool GetCalculationRefreshQuery() override;
  bool HasSameSource(const VeskCompFrameModelClass* fm) const;

  // ---- properties ----
  QString sourceFile() const { return frameData.SourceFile.ToString(); }
  void setSourceFile(const QString& value) { StoreText(frameData.SourceFile, value); }
  QString imageFile() const { return frameData.ImageFile.ToString(); }
  void setImageFile(const QString& value) { StoreText(frameData.ImageFile, value); }
  QString frameDescription() const { return frameData.FrameDescription.ToString(); }
  void setFrameDescription(const QString& value) { StoreText(frameData.FrameDescription, value); }
  TDateTime dateEdited() const { return frameData.DateEdited; }
  void setDateEdited(TDateTime value);
  double frameCreepFactor() const override { return frameData.FrameCreepFactor; }
  void setFrameCreepFactor(double value);
  FrameModelTypeSet modelType() const { return frameData.ModelType; }
  void setModelType(FrameModelTypeSet value) { StoreFlag(frameData.ModelType, value); }
  bool printToComps() const { return frameData.PrintToComps; }
  void setPrintToComps(bool value) { StoreFlag(frameData.PrintToComps, value); }
  bool printDesignedMembersOnly() const { return frameData.PrintDesignedMembersOnly; }
  void setPrintDesignedMembersOnly(bool value) { StoreFlag(frameData.PrintDesignedMembersOnly, value); }
  bool useMemberLoads() const override { return frameData.UseMemberLoads; }
  void setUseMemberLoads(bool value) { StoreFlag(frameData.UseMemberLoads, value); }
  bool useAdditionalLoads() const override { return frameData.UseAdditionalLoads; }
  void setUseAdditionalLoads(bool value) { StoreFlag(frameData.UseAdditionalLoads, value); }
  bool viewFlag(FrameViewFlag f) const { return frameData.View[f]; }
  void setViewFlag(FrameViewFlag f, bool value) { StoreFlag(frameData.View[f], value); }
  bool currPrintToComps() const { return frameData.CurrPrintToComps; }
  void setCurrPrintToComps(bool value) { frameData.CurrPrintToComps = value; }
  bool sourceFileChanged() const { return frameData.SourceFileChanged; }
  void setSourceFileChanged(bool value) { frameData.SourceFileChanged = value; }
  bool sourceFileMissing() const { return frameData.SourceFileMissing; }
  void setSourceFileMissing(bool value) { frameData.SourceFileMissing = value; }
  bool expanded() const { return frameData.Expanded; }
  void setExpanded(bool value) { frameData.Expanded = value; }

  // ---- IVeskCompFrameModel ----
  int numberOfFrameNodes() const override { return numberOfNodes(); }
  VeskNodeClass* GetFrameNode(int i) const override { return GetNode(i); }
  VeskCompFrameMemberSpanClass* FrameSpanByName(const QString& name) const override {
    return GetMemberSpanByName(name);
  }

  // ---- selection and member geometry ----
  // The selected spans (their Selected flag) with their nodes, sorted along
  // the chain from one of its two farthest nodes.
  void UpdateSelectedItems();
  // The member's spans in its span list's order, not sorted.
  void UpdateSelectedItemsForMember(const VeskCompMemberClass& member);
  // The spans of the model's current member, or of the member of that mark,
  // when it was taken from a frame.
  void SelectCurrentMemberSpans();
  void SelectMemberSpans(const QString& markName);
  // The nodes at the supports of steel members taken from this frame, for
  // the connection and footing windows.
  void SelectNodesWithCompMembersForConnect();
  void SelectSpansForSelectedSections();
  // A chain of straight spans of one rotation; false otherwise, with the
  // message the user sees when showMessage is set. Warns then of section
  // sizes other than the designed ones; silent without showMessage.
  bool ValidateSelecton(const QString& spansUsed, bool showMessage);
  bool ValidateSelectonMC(const QString& spansUsed, bool showMessage);
  // The elevation of the direction from nd1 to nd2, 0 <= angle < 360.
  static double CalculatePitch(const VeskNodeClass* nd1, const VeskNodeClass* nd2);
  // One member from the first selected span (doMultiple) or from the chain.
  void UpdateMemberData(VeskObjectClass* member, bool doMultiple) override;
  // Each span of the member the file sizes otherwise than the member's
  // section ("B1 240x45"): the actions came from another section.
  QString SizesNotDesigned(const VeskObjectClass& member) const override;
  void UpdateMemberDataToReverse(VeskCompMemberClass& member);
  void ReverseSpanOrder(VeskCompMemberClass& member);
  // Marks the spans and nodes designed by members of frames of this source.
  void UpdateMemberSpansProperties();
  const std::vector<VeskCompFrameNodeClass*>& selectedNodes() const { return p_SelectedNodeList; }
  const std::vector<VeskCompFrameMemberSpanClass*>& selectedSpans() const { return p_SelectedSpanList; }

  // ---- transfer of loads and actions ----
  // Replaces the member's loads by those of the frame: per combination the
  // set frame loads' member loads, end actions and joint loads at its ends.
  // A progress steps once per span record visited.
  void UpdateMemberLoadData(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                            VeskProgressClass* progress = nullptr);
  // Re-reads the source file and rebuilds every member taken from this
  // frame; members whose spans are gone are removed. False when the file
  // was not read (nothing changed then).
  // A progress shows the members as they are rebuilt.
  bool RefreshAllData(VeskSystemDataClass* settings, VeskProgressClass* progress = nullptr);

  // ---- results ----
  // One action of a record: the item of fat (2 to 7 from the start, else 8
  // to 13) times multiplier with 4 decimals; empty when it does not read.
  // With addComment the action's label and memNum follow as a comment.
  static QString GetMultiFrameActions(FrameActionTypeSet fat, bool fromStart, bool addComment,
                                      const VeskCompFrameMemberSpanLoadClass* record, const QString& memNum,
                                      double multiplier);
  // The combination lComb counts: combination 1 always, then the set ones.
  VeskCompFrameLoadCombinationClass* SetLoadCombination(int lComb) const;
  double GetResult(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int lCase,
                   const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat, bool fromStart) const override;
  double GetResultSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                      const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat, bool fromStart) const;
  double GetTotalResultSum(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                           const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat, bool fromStart,
                           bool liveLoadDeflectionOnly) const override;
  // Marks the nodes of the largest and smallest X, Y and Z values the
  // report shows.
  void FindReportMaximumMinimum(bool fromStart, bool showLinear, bool showReactions);
  // Component 0 X, 1 Y, 2 Z; none until found.
  VeskCompFrameNodeClass* nodeMax(int component) const { return p_NodeMax[size_t(component)]; }
  VeskCompFrameNodeClass* nodeMin(int component) const { return p_NodeMin[size_t(component)]; }
  // Pages of the frame-model report, 0 to 3.
  int viewTotalPages() const;

  // ---- drawing and change propagation ----
  TVeskVolumeF boundingVolume() const override;
  void ResetOpenGL();
  void SetToCalculate() override;
  void SetToRedraw() override;
  void SetSelectedState(bool state) override;

  // ---- persistence ----
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompFrameModelSaveDataType frameData;

 private:
  template <std::size_t N>
  void StoreText(VeskFixedText<N>& field, const QString& value) {
    if (field.ToString() == value.left(int(N))) return;
    field.Assign(value.left(int(N)));
    SetModified();
  }
  template <class T>
  void StoreFlag(T& field, T value) {
    if (field == value) return;
    field = value;
    SetModified();
  }
  // The frame members (type 3) of the owning beam/column model, deleted
  // ones too, that stand for this frame model.
  template <class F>
  void ForEachFrameMember(F f) const;

  VeskNodeListClass p_NodeList;
  VeskCompFrameMemberSpanListClass p_MemberSpanList;
  VeskCompFrameSectionListClass p_SectionList;
  VeskOwningList<VeskCompFrameLoadCombinationClass> p_LoadCombinationList;
  std::vector<VeskCompFrameNodeClass*> p_SelectedNodeList;
  std::vector<VeskCompFrameMemberSpanClass*> p_SelectedSpanList;
  std::unique_ptr<VeskCompLCFactorsCollectionClass> p_LCFactorsCollection;
  std::unique_ptr<VeskReportSTDSelectionCollectionClass> p_STDSelection;
  TPoint3D p_SortingOffset{};
  VeskCompFrameLoadCombinationClass* p_CurrentLoadCombination = nullptr;
  std::array<VeskCompFrameNodeClass*, 3> p_NodeMax{}, p_NodeMin{};
  void SelectSpansOfMember(const VeskMemberClass* member);
  void SectionSizeWarning(const QString& spansUsed, const std::vector<VeskCompFrameMemberSpanClass*>& spans) const;
  void FillMemberSupport(VeskCompMemberClass& member, int support, const VeskCompFrameNodeClass* node) const;
  // The frame load of a combination counts: applied, and of a kind the
  // model's switches let in.
  bool CountsInResults(const VeskCompFrameLoadClass* load) const;
  double ResultOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb,
                  const VeskCompFrameLoadClass* load, const VeskCompFrameNodeClass* fn, FrameActionTypeSet fat,
                  bool fromStart) const;
};

using VeskCompFrameModelListClass = VeskOwningList<VeskCompFrameModelClass>;

// A member load record of a span as the design takes it on a member that
// runs the span's way: its letter ("A", "U", "P", "M"), whether it acts in
// the member's own axes, the value at its start (kN, kN/m or kNm, the sign
// the design gives it) at startMm from the span's first end, and for a
// distributed load the value at its end, endFromRightMm short of the span's
// second end. None for a record the design passes over.
struct FrameMemberLoadTaken {
  int code = 0;  // as the file has it: negative in the frame's own axes
  QString letter;
  bool local = true;
  bool xLoads = true;
  double startValue = 0;
  double startMm = 0;
  std::optional<double> endValue;
  std::optional<double> endFromRightMm;
};
std::optional<FrameMemberLoadTaken> FrameMemberLoadAsTaken(const QString& loadString);
// The letter the design gives a member load of the code ("A", "U", "P",
// "M"); empty for a code it passes over.
QString FrameMemberLoadLetter(int code);
