#pragma once
// The load input editor's rules apart from its widgets: which list shows a
// mark and when it may move, the dead-load grid's columns and sum, the
// pitch, magnitude and live-load checks, the base cases, the wind surfaces a
// mark may take and the mark a click on the all-loads picture picks.
#include <QList>
#include <QPair>
#include <QString>

#include "VeskLoadTypes.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviConstants.h"

class DeadLoadClass;
class IVeskJobModel;
class TController;
class VeskLoadMemberClass;
class VeskLoadModelClass;
class VeskSystemDataClass;
class ViviDaviMemberClass;
struct TSelectRectList;
struct TVeskNumberRule;

namespace load_entry {

// ---- mark lists ----
// Roof, wall and floor marks have a list; lintel and special marks none.
bool HasMarkList(LocationTypeSet location);
// The marks of one list in model order.
QList<VeskLoadMemberClass*> MarksOfList(const VeskLoadModelClass& model, LocationTypeSet location);
// A mark moves when it can be edited, is not locked and stands elsewhere.
bool CanMoveMarkTo(const VeskLoadMemberClass* mark, LocationTypeSet target, bool canEditMember);
// Moves the model's current mark as one undo step; false (nothing pushed)
// when it may not move.
bool MoveCurrentMarkTo(VeskLoadModelClass& model, IVeskJobModel* jobModel, TController& controller, int limit,
                       LocationTypeSet target, bool canEditMember);
// The location a new mark starts with: the list the pop-up was opened on,
// else the current mark's, else roof.
LocationTypeSet NewMarkLocation(bool popupOnList, LocationTypeSet popupLocation, const VeskLoadMemberClass* current);

// ---- load type ----
enum class LoadKind { Uniform, Point, Moment };
// "P" point, "M" moment in either case; any other text uniform.
LoadKind KindOf(const QString& loadType);
LoadKind KindOf(const VeskLoadMemberClass* mark);

// ---- current mark header ----
// The pitch field: 0 to 85 degrees (a roof of 90 has no cosine to divide by).
const TVeskNumberRule& PitchRule();
QString MarkCaption(const VeskLoadMemberClass* mark);
// Sets the pitch as one undo step; nothing when it is within 1e-6 of the
// stored one or outside the field's range.
bool CommitPitch(VeskLoadModelClass& model, IVeskJobModel* jobModel, TController& controller, int limit,
                 double value);

// ---- dead-load grid ----
// Five columns for a roof mark ("Modify by pitch" last), else four.
int DeadLoadColumnCount(const VeskLoadMemberClass* mark);
// "W (kPa)", "P (kN)" or "M (kNm)".
QString MagnitudeHeading(const VeskLoadMemberClass* mark);
// The dead-load sum with the unit of the mark's load type.
QString DeadLoadSumText(const VeskLoadMemberClass* mark, const VeskSystemDataClass& settings);
// The magnitude shown: the settings' pressure decimals for every load type.
QString MagnitudeText(double value, const VeskSystemDataClass& settings);
// Empty when the description is accepted, else the message.
QString CheckDescription(const QString& text);
// A dead-load magnitude is a finite number.
bool ReadDeadLoadMagnitude(const QString& text, double& value, QString& message);
// The dead load a double click on a material adds: its description and the
// magnitude as shown; nothing without a mark or a material.
DeadLoadClass* AddMaterialToMark(VeskLoadMemberClass* mark, const DeadLoadClass* material,
                                 const VeskSystemDataClass& settings);

// ---- live loads ----
QString LiveMagnitudeHeading(const VeskLoadMemberClass* mark);
// Base case of grid row row (1 the first live load): row + 2.
int BaseCaseOfRow(int row);
// Empty when accepted, else the message; text from an apostrophe on is a
// comment and is not checked.
QString CheckLiveLoadMagnitude(const QString& text);
QString CheckLiveLoadLocation(const QString& text);
// The range of each position of a live load (mm): any point of the longest
// building the wind module takes, so every location its pick writes can be
// edited.
const TVeskNumberRule& LiveLoadLocationRule();
// Base case 2 changes only when the text differs other than in case.
bool LiveLoadAddChanged(const QString& stored, const QString& entered);

// ---- wind surfaces ----
// The surfaces a mark of location may take wind from, with their names: a
// wall or lintel mark the walls, a floor mark the floor, a roof mark the
// roof surfaces the building's roof has, a special mark the walls and the
// roof surfaces.
QList<QPair<QString, BuildingAreaType>> WindSurfaces(LocationTypeSet location, const ViviDaviMemberClass* building);
// "Position (mm)" is entered only for loads at a location.
inline bool PositionEditable(SurfacePressuresTypeSet kind) { return kind == spt_Location; }
// The position along the surface (whole mm on the longest building).
const TVeskNumberRule& WindPositionRule();

// The pressure a mark takes from the wind (Cl 3.3.2): cladding and its
// immediately supporting members (studs, mullions, jambs, lintels, battens,
// purlins, girts; sheeting, glazing, windows, doors) at Md 1.0, the major
// structural elements (frames, portals, rafters, columns, trusses, bracing)
// at the structure's Md of 0.95 in regions B to D. The mark's location
// decides before its words: a lintel supports the cladding over its
// opening whatever frame it is built into. Words count whole (a plural
// too): a word for cladding or its supports wins over a frame word, and a
// mark that names no frame member takes the cladding's, which the clause
// gives "all other cases". The user's choice kept on the mark comes first.
struct WindPressureChoice {
  WindPressureUse use = WindPressureUse::Cladding;
  QString word;           // the word of the mark that chose it; empty when none did
  bool kept = false;      // the user's choice kept on the mark
  bool lintel = false;    // chosen by the mark's location, a lintel
};
WindPressureChoice WindPressureUseOf(const VeskLoadMemberClass* mark);
// By the mark's location and words alone, whatever the user chose.
WindPressureChoice WindPressureUseByWords(const VeskLoadMemberClass* mark);
// What the mark keeps when the user takes use: nothing of its own where its
// words would choose the same.
WindPressureChoiceSet WindPressureChoiceToKeep(const VeskLoadMemberClass* mark, WindPressureUse use);
// Why the pick took the pressure it did, as the dialog tells it.
QString WindPressureReason(const WindPressureChoice& choice);

// ---- all loads ----
// The mark of the hot rectangle holding (x, y); none elsewhere.
VeskLoadMemberClass* MarkAtPicturePoint(const VeskLoadModelClass& model, TSelectRectList& hotRects, int x, int y);

}  // namespace load_entry
