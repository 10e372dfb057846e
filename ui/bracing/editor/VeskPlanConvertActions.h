#pragma once
// Selected construction lines, draft lines, framing spans and walls turned
// into items of another kind between the same two points, without a
// window: the "Convert to" entries' rules, their refusals, and each
// conversion one whole-plan command (a refused one records none).
#include <QString>

#include <functional>

#include "VeskUndoRedoEditType.h"

class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskSystemDataClass;

enum class PlanConversion {
  ConstructionLineToDraftSpan,
  ConstructionLineToWall,
  DraftSpanToConstructionLine,
  DraftSpanToWall,
  WallToDraftSpan,
  WallToConstructionLine,
  DraftLineToDraftSpan,
  DraftLineToConstructionLine,
};

// What the entries look at.
struct PlanConvertContext {
  int selectedConstructionLines = 0, selectedSpans = 0, selectedWalls = 0, selectedDraftLines = 0;
  bool currentDraftLine = false;
  // The 2D page is shown and its plane is a floor plane.
  bool page2D = true;
  bool floorPlane = false;
  // 3D: every selected item of the kind lies on a floor plane.
  bool constructionLinesOnFloors = false, spansOnFloors = false;
};
PlanConvertContext PlanConvertContextOf(const VeskBracingModelClass* model, const VeskDrawingPlaneClass* plane,
                                        bool page2D, bool currentDraftLine);
bool PlanConversionEnabled(PlanConversion conversion, const PlanConvertContext& c);

class VeskPlanConvertActions {
 public:
  struct Hooks {
    // One whole-plan command around the edit; true when recorded.
    std::function<bool(VeskUndoRedoEditTypeSet, const std::function<bool(VeskBracingModelClass&)>&)> record;
    std::function<void(const QString&)> message;
  };
  void setModel(VeskBracingModelClass* model) { p_Model = model; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  Hooks& hooks() { return p_Hooks; }

  // The refusal or warning the conversion gives first; empty for none.
  // A refusal stops it; the too-short warning lets the long enough go.
  QString Check(PlanConversion conversion, bool& refused) const;
  // True when items were converted (one command).
  bool Convert(PlanConversion conversion);

 private:
  bool SpansUsedByMarks() const;
  void Tell(const QString& text) const;

  VeskBracingModelClass* p_Model = nullptr;
  const VeskSystemDataClass* p_Settings = nullptr;
  Hooks p_Hooks;
};
