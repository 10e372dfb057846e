/*
 * Holds the on/off display choices of a drawing plane in one flat record and gives each a getter
 * and a setter. The setters share SetSwitch, which compares, stores and marks the object modified,
 * while the getters read the record directly. Pasting and the XML methods walk a table of the same
 * members in the .cpp, and the stream methods take the record whole. A new switch therefore needs
 * a member, an accessor pair and a table entry.
 */
#pragma once
// Display switches of a drawing plane of the bracing and framing plans.
#include <cstdint>

#include "VeskObject.h"

#pragma pack(push, 4)
// With a one-byte bool the record is 4 + 20 = 24 bytes with no padding: ShowWall is at offset 4
// and ShowFastenerLogo at 23. A member inserted in the middle moves all that follow it. The
// initialisers are also the XML defaults, so changing one changes what an absent attribute means
// when it is read into a new object.
struct VeskDrawingPlaneSystemDataSaveDataType {
  std::int32_t recordSize = 0;
  bool ShowWall = true;
  bool FillWallsColor = true;
  bool ShowWallNumber = true;
  bool ShowNodeNumber = true;
  bool ShowNode = true;
  // Off by default, so in XML it appears only when true.
  bool ShowWallNodesOnly = false;
  bool ShowDraftSpan = true;
  bool ShowDraftSpanLabel = true;
  bool ShowDraftSpanOutline = true;
  bool ShowConstructionLine = true;
  bool ShowPipe = true;
  bool ShowDraftNotes = true;
  bool ShowDraftDimension = true;
  bool ShowBracingLabel = true;
  bool ShowBracingLengthLabel = true;
  bool ShowOpeningLabel = true;
  // These two number switches also start off, unlike the wall and node numbers.
  bool ShowBracingNumber = false;
  bool ShowOpeningNumber = false;
  bool ShowFastenerLabel = true;
  bool ShowFastenerLogo = true;
};
#pragma pack(pop)

class VeskDrawingPlaneSystemDataClass : public VeskObjectClass {
  VESK_CLASS(VeskDrawingPlaneSystemDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Each setter marks the object modified on a real change.
  bool showWall() const { return planeData.ShowWall; }
  // On a new object setShowWall(true) finds true already stored and marks nothing;
  // setShowWall(false) stores and marks.
  void setShowWall(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowWall, value); }
  bool fillWallsColor() const { return planeData.FillWallsColor; }
  void setFillWallsColor(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::FillWallsColor, value); }
  bool showWallNumber() const { return planeData.ShowWallNumber; }
  void setShowWallNumber(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowWallNumber, value); }
  bool showNodeNumber() const { return planeData.ShowNodeNumber; }
  void setShowNodeNumber(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowNodeNumber, value); }
  bool showNode() const { return planeData.ShowNode; }
  void setShowNode(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowNode, value); }
  bool showWallNodesOnly() const { return planeData.ShowWallNodesOnly; }
  void setShowWallNodesOnly(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowWallNodesOnly, value); }
  bool showDraftSpan() const { return planeData.ShowDraftSpan; }
  void setShowDraftSpan(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowDraftSpan, value); }
  bool showDraftSpanLabel() const { return planeData.ShowDraftSpanLabel; }
  void setShowDraftSpanLabel(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowDraftSpanLabel, value); }
  bool showDraftSpanOutline() const { return planeData.ShowDraftSpanOutline; }
  void setShowDraftSpanOutline(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowDraftSpanOutline, value); }
  bool showConstructionLine() const { return planeData.ShowConstructionLine; }
  void setShowConstructionLine(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowConstructionLine, value); }
  bool showPipe() const { return planeData.ShowPipe; }
  void setShowPipe(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowPipe, value); }
  bool showDraftNotes() const { return planeData.ShowDraftNotes; }
  void setShowDraftNotes(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowDraftNotes, value); }
  bool showDraftDimension() const { return planeData.ShowDraftDimension; }
  void setShowDraftDimension(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowDraftDimension, value); }
  bool showBracingLabel() const { return planeData.ShowBracingLabel; }
  void setShowBracingLabel(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowBracingLabel, value); }
  bool showBracingLengthLabel() const { return planeData.ShowBracingLengthLabel; }
  void setShowBracingLengthLabel(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowBracingLengthLabel, value); }
  bool showOpeningLabel() const { return planeData.ShowOpeningLabel; }
  void setShowOpeningLabel(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowOpeningLabel, value); }
  bool showBracingNumber() const { return planeData.ShowBracingNumber; }
  void setShowBracingNumber(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowBracingNumber, value); }
  bool showOpeningNumber() const { return planeData.ShowOpeningNumber; }
  void setShowOpeningNumber(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowOpeningNumber, value); }
  bool showFastenerLabel() const { return planeData.ShowFastenerLabel; }
  void setShowFastenerLabel(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowFastenerLabel, value); }
  bool showFastenerLogo() const { return planeData.ShowFastenerLogo; }
  void setShowFastenerLogo(bool value) { SetSwitch(&VeskDrawingPlaneSystemDataSaveDataType::ShowFastenerLogo, value); }

  // Copies the switches onto a target of this class; any other target gets only the base's paste.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // Each switch is written only when it differs from its default.
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // Sets the first switch whose name matches; other names go to the base. A switch with no
  // attribute keeps the value it had.
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public: a direct write here skips the comparison and the modified mark of the setters.
  VeskDrawingPlaneSystemDataSaveDataType planeData;

 private:
  // Takes the member to change as an argument, so the rule for marking a change is written once.
  void SetSwitch(bool VeskDrawingPlaneSystemDataSaveDataType::*field, bool value);
};
