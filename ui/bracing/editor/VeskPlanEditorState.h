#pragma once
// What the plan editor decides without a window: the current item of each
// kind, the offset boxes of the element being drawn, and where a key goes.
// The editor frame holds one and shows it.
#include <QChar>
#include <QString>

#include <array>

// The kinds of current item, numbered as p_SelectedItem is indexed.
enum PlanItemKind {
  pik_Wall = 1,
  pik_Point = 2,
  pik_DraftSpan = 3,
  pik_DraftLine = 4,
  pik_ConstructionLine = 5,
  pik_Label = 6,
  pik_Note = 7,
  pik_LeaderLine = 8,
  pik_Dimension = 9,
  pik_Pipe = 10,
  pik_Blocking = 11,
};
constexpr int kPlanItemKinds = 11;

// A set of kinds: bit i for kind i.
constexpr unsigned PlanKindBit(PlanItemKind kind) { return 1u << unsigned(kind); }

// The four boxes giving the end of the element being drawn from its start.
enum class PlanOffsetBox { X, Y, Distance, Angle };

// What a key does on the plan editor.
enum class PlanKeyAction {
  None,          // not the editor's
  Consumed,      // taken, nothing else happens (Shift with any key)
  ZoomIn,
  ZoomOut,
  FinishDrawing,
  MoveLeft,
  MoveRight,
  MoveUp,
  MoveDown,
  Delete,        // the selected items of deleteKind
  TypeIntoX,     // focus Offset X, its text the character typed
  SelectX,       // focus the box and select its text
  SelectY,
  SelectDistance,
  SelectAngle,
  CreateElement, // Enter in a box: the element up to the typed end
  FocusPlan,     // Escape in a box
};

struct PlanKeyRoute {
  PlanKeyAction action = PlanKeyAction::None;
  PlanItemKind deleteKind = pik_Wall;
  QChar typed;  // for TypeIntoX
};

class VeskPlanEditorState {
 public:
  VeskPlanEditorState() { ClearCurrentItems(0); }

  // ---- current items ----
  // The 1-based number of the current item of the kind, -1 for none (a
  // leader line is note number x 1000 + its number).
  int selectedItem(PlanItemKind kind) const { return p_SelectedItem[size_t(kind)]; }
  void setSelectedItem(PlanItemKind kind, int number) { p_SelectedItem[size_t(kind)] = number; }
  // Some kind outside the mask has a current item.
  bool HasSelectionOfOtherKind(unsigned kinds) const;
  // Every kind outside the mask loses its current item.
  void ClearCurrentItems(unsigned keptKinds);
  // The kind whose selection Delete removes: walls, framing spans,
  // construction lines, pipes, points, the first with a current item
  // above 0; false with none.
  bool DeleteKind(PlanItemKind& kind) const;

  // ---- offset boxes ----
  // The end point's offsets from the start, in whole millimetres, and the
  // distance and angle (degrees, counter-clockwise from X) they make.
  double offsetX() const { return p_X; }
  double offsetY() const { return p_Y; }
  double distance() const { return p_Distance; }
  double angle() const { return p_Angle; }
  // The box's text as the box shows it: lengths "%.0f", the angle as read.
  QString BoxText(PlanOffsetBox box) const;
  // The text typed into a box: a number or an arithmetic expression. X or
  // Y sets the offsets and the distance and angle follow; distance or angle
  // sets them and the offsets follow, rounded to whole millimetres. A text
  // that does not evaluate to a number within the box's range changes no
  // box and answers false.
  bool EnterBoxText(PlanOffsetBox box, const QString& text);
  // Why a text EnterBoxText refuses cannot be taken, and the value the box
  // keeps.
  QString BoxRefusal(PlanOffsetBox box, const QString& text) const;
  // The box rule's range: lengths within a kilometre, angles a turn either way.
  static double BoxLimit(PlanOffsetBox box);
  void ResetOffsets();

  // ---- keys ----
  // A key pressed on the editor (not in a box). drawing: an element is
  // being drawn point by point.
  PlanKeyRoute KeyDown(int key, bool shift, bool drawing) const;
  // A character typed on the editor while drawing; boxFocused: one of the
  // four boxes has the focus already.
  static PlanKeyRoute KeyPress(QChar c, bool drawing, bool boxFocused);
  // A key in one of the boxes: Enter creates, Escape leaves to the plan, a
  // box letter switches boxes and is never typed; anything else is typed.
  static PlanKeyRoute BoxKey(int key, QChar c);

 private:
  std::array<int, kPlanItemKinds + 1> p_SelectedItem{};
  double p_X = 0, p_Y = 0, p_Distance = 0, p_Angle = 0;
};
