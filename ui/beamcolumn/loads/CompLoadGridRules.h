#pragma once
// What the load grid of one axis of the current beam/column mark decides
// without a window: its columns and headings, which cells edit, the texts a
// row shows, the load-case and menu lists, what a typed reference is allowed
// to be, and every change of the loads. Each change records its command on
// the module's undo controller (one axis snapshot, or the whole mark when a
// load goes to the other axis) and rebuilds the derived load lists; the
// widget only asks for the recalculation afterwards.
#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>

#include "VeskCompMemberLoad.h"
#include "VeskCompResultTypes.h"

class IVeskJobModel;
class VeskCompEditObjectCommand;
class VeskCompMemberClass;
class VeskCompMemberLoadClass;
class VeskCompMemberLoadCollectionClass;
class VeskCompMemberUDLoadClass;
class VeskSystemDataClass;

enum CompLoadGridColumn {
  lgc_Number,
  lgc_Apply,
  lgc_Case,
  lgc_Type,
  lgc_List,
  lgc_Magnitude,
  lgc_Angle,
  lgc_Height,
  lgc_GL,
  lgc_Location,
  lgc_Along,
  lgc_HOffset,
  lgc_VOffset,
  lgc_GlobalOffset,
  lgc_EndOffset,
};

// The buttons and menu entries whose enabling the grid asks for.
enum class CompLoadAction {
  SW,
  AddMenus,  // UDL, Axial, Moment, Point and the three unit entries
  MomentFromMoment,
  FromReaction,  // point and axial from a reaction, both multiple entries
  MultipleMomentFromMoment,
  FromDraft,
  Copy,
  Delete,
  Up,
  Down,
  // Present but without their dialogs yet.
  Multiple,
  Combinations,
};

enum class CompLoadCopy { ToCurrent, ToOther, MoveToOther };

// One item of the UDL menu or the load-list drop-down: the list and the
// index the menu tags it with (0 for the load's own "USER" list).
struct CompUDLoadItem {
  VeskCompMemberUDLoadClass* list = nullptr;
  int tag = 0;
};

class CompLoadGridRules {
 public:
  static constexpr int MaxLoads = 50;

  CompLoadGridRules(LoadAxisTypeSet axis = lat_XAxis) : p_Axis(axis) {}

  void setJobModel(IVeskJobModel* model) { p_Model = model; }
  void setSettings(VeskSystemDataClass* settings) { p_Settings = settings; }
  IVeskJobModel* jobModel() const { return p_Model; }
  VeskSystemDataClass* settings() const { return p_Settings; }
  LoadAxisTypeSet loadAxis() const { return p_Axis; }
  void setLoadAxis(LoadAxisTypeSet axis) { p_Axis = axis; }
  bool isX() const { return p_Axis == lat_XAxis; }

  // The beam/column model's current mark; none without one.
  VeskCompMemberClass* member() const;
  VeskCompMemberLoadCollectionClass* loads() const;
  VeskCompMemberLoadCollectionClass* otherLoads() const;
  int numberOfLoads() const;
  // 1-based row of the data rows; none on the placeholder row.
  VeskCompMemberLoadClass* LoadOfRow(int row) const;
  // At least one: the empty placeholder row of an axis without loads.
  int numberOfRows() const;

  // ---- columns, headings and cells ----
  // 15 with the 3D location settings, else 11.
  int columnCount() const;
  static QString ColumnHeading(int column);
  static QString ColumnHint(int column);
  static const QString& InitialMagnitudeHeading();
  // The magnitude heading for a load; unchanged (the given one) when the
  // load's list and type name none.
  static QString MagnitudeHeading(const VeskCompMemberLoadClass* load, const QString& current);
  // "A", "2" .. "15", "D", "M", "S" on X; the first fifteen on Y.
  QStringList LoadCaseCodes() const;
  static QStringList LoadTypeCodes();
  static QStringList HeightCodes();
  static QStringList HOffsetItems();
  static QStringList VOffsetItems();
  static QStringList EndOffsetItems();
  bool IsEditable(int row, int column) const;
  // The text a cell shows (check boxes and the radio pair: "1" or "0").
  QString CellText(int row, int column) const;
  // The offset cells show values for axial and reaction references only.
  static bool ShowsOffsets(const VeskCompMemberLoadClass* load);
  // Drop-down buttons of the offset cells: any reference.
  static bool HasOffsetButtons(const VeskCompMemberLoadClass* load);
  // The G/L radio pair: reaction and moment references.
  static bool HasRadio(const VeskCompMemberLoadClass* load);
  static QString PointText(const TPoint3D& point);
  static TPoint3D PointOfText(const QString& text);

  // The load module's colour for the text of an imported list (by its type);
  // invalid for the member's own lists.
  QColor ListTextColor(const VeskCompMemberUDLoadClass* list) const;

  // ---- lists ----
  // The member's lists the row's load may take, then the load's own "USER".
  QList<CompUDLoadItem> LoadListItems(const VeskCompMemberLoadClass* load) const;
  // The UDL menu: "NONE", imported UD lists and set own UD lists, then "USER".
  QList<CompUDLoadItem> UDLMenuItems() const;
  // Tags of a submenu: 1 "A", 2 .. 15, 16 "D", 17 "M", 18 "S".
  QList<int> UnitCaseTags() const;
  QList<int> ReferenceCaseTags() const;
  QString CaseTagCaption(int tag) const;
  static QString CaseOfTag(int tag);

  // ---- enabling and captions ----
  bool ActionEnabled(CompLoadAction action, int currentRow) const;
  QString CopyCaption(CompLoadCopy copy) const;

  // ---- typing a reference into a magnitude ----
  struct ReferenceCheck {
    // The text the cell is to show.
    QString text;
    // A refusal: the cell gets the load's magnitude back.
    QString message;
    ReactionActionType kind = rat_None;
    bool refused() const { return !message.isEmpty(); }
  };
  // Steps of the text being typed (upper-cased): a second reference or a
  // reference on a load that cannot carry one is refused.
  static ReferenceCheck CheckTypedMagnitude(const VeskCompMemberLoadClass* load, const QString& typed);
  // The message of a magnitude the calculation's own load check refuses
  // ("nan", "5+"), where the mark's loads passed it before; empty when the
  // text may be stored. Loads that fail already are left to the
  // calculation, which names the first problem, and so are references to
  // other marks. Nothing changes.
  QString MagnitudeRefusal(int row, const QString& text) const;
  // A first "A>" gives (0, 1, 0); else a first "R>" gives (0, 0, 1) on a
  // column and (-1, 0, 0) on a beam.
  static void ApplyDefaultEndOffset(VeskCompMemberLoadClass* load, const QString& newMagnitude);

  // ---- cell edits: each records one command; false when nothing changed ----
  bool SetText(int row, int column, const QString& text);
  bool SetChoice(int row, int column, int index);
  bool SetChecked(int row, int column, bool checked);
  bool SetUDLoad(int row, VeskCompMemberUDLoadClass* list);

  // ---- adding, copying, moving, deleting ----
  // The new load, or none after telling the user (the limit) or without a
  // member.
  VeskCompMemberLoadClass* AddSelfWeight();
  VeskCompMemberLoadClass* AddUDLoad(int tag);
  VeskCompMemberLoadClass* AddUnitLoad(const QString& loadType, int caseTag);
  VeskCompMemberLoadClass* CopyLoad(int row, CompLoadCopy copy);
  // Asks first while ConfirmToDelete is set.
  bool DeleteLoad(int row, bool ask = true);
  // The new row of the load; 0 when it could not move.
  int MoveLoad(int row, bool up);

  // "Only 50 loads can be entered."
  static QString LimitMessage();

  // One load another mark's result makes: its reference magnitude, case,
  // type, location ("" for none), the axis its reference is read on
  // (reaction and moment references) and its fifteen multipliers on the
  // grid's axis.
  struct NewReference {
    QString magnitude;
    QString loadCase;
    QString loadType;
    QString location;
    bool setLoadAxis = false;
    LoadAxisTypeSet loadAxis = lat_XAxis;
    QList<double> multipliers;
  };
  // Adds the loads in order as one command of the axis, so one Undo takes
  // them all back. The limit is checked before each: at the limit it is
  // told once and the rest is left out (those added stay). A load equal to
  // one the axis holds (case, type, location and magnitude) is not added
  // again. The number added; no command without one.
  int AddReferenceLoads(const QList<NewReference>& loads);

  // A reference picked in the reaction editor from the grid is one command:
  // its undo side is the axis as the pick began (before the editor opens),
  // so one Undo takes the magnitude, load axis and multipliers back
  // together. Begin takes that side; Finish stores the magnitude and
  // records the command; Cancel puts the axis back as it began (a load the
  // pick added goes again) and records nothing.
  std::unique_ptr<VeskCompEditObjectCommand> BeginReferencePick() const;
  // A new reference load of the case and type on the grid's axis, for the
  // reaction editor to fill; none at the limit (told) or without a mark.
  VeskCompMemberLoadClass* NewReferenceLoad(const QString& loadType, int caseTag);
  void FinishReferencePick(std::unique_ptr<VeskCompEditObjectCommand> command, VeskCompMemberLoadClass* load,
                           const QString& magnitude);
  void CancelReferencePick(std::unique_ptr<VeskCompEditObjectCommand> command);
  // The axis can take another load; at the limit it is told.
  bool MayAddLoad() const;

 private:
  VeskCompEditObjectCommand* PushAxis();
  // The redo side, then the loads repeated on the alternatives.
  void FinishAxis(VeskCompEditObjectCommand* command);
  bool CanAddTo(const VeskCompMemberLoadCollectionClass* list) const;
  // A new load of the grid's axis after the limit check, with its command.
  VeskCompMemberLoadClass* NewLoad(VeskCompEditObjectCommand*& command);
  void FinishNew(VeskCompEditObjectCommand* command, VeskCompMemberLoadClass* load);
  int undoLimit() const;

  IVeskJobModel* p_Model = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  LoadAxisTypeSet p_Axis;
};

// The UD load list grid's cells: empty (stored "0"), "RLL", "RLS", "WIND"
// (any case, stored upper-case) or a finite number. False for anything else.
bool AcceptUDLoadCellText(const QString& typed, QString& stored);
inline const QString& UDLoadCellMessage() {
  static const QString m = QStringLiteral("Value or function Label entered does not give a valid UDL magnitude.");
  return m;
}
// Stores a UD list entry (list 1 or 2 of the member's lists "UDL1", "UDL2",
// load case 1 .. 15) with its command; false when the text is refused (the
// message shown) or nothing changed.
bool SetMemberUDLoadCell(IVeskJobModel* model, VeskSystemDataClass* settings, int list, int loadCase,
                         const QString& typed);
