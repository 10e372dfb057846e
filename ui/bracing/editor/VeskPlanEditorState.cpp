/*
 * Keeps the current item number of each kind, turns typed offsets into the end of the element
 * being drawn, and maps keys to actions without carrying them out. EnterBoxText keeps the four box
 * values in step: X and Y drive distance and angle, and the other way round. The key methods only
 * answer with a route for the caller to act on; KeyDown takes the kind to delete from DeleteKind,
 * and BoxKey hands the box letters to KeyPress.
 */
#include "VeskPlanEditorState.h"

#include <QtCore/qnamespace.h>

#include <cmath>

#include "VeskCalcEdit.h"
#include "VeskMaths.h"
#include "VeskNumberEntry.h"

namespace {

QString BoxCaption(PlanOffsetBox box) {
  switch (box) {
    case PlanOffsetBox::X: return QStringLiteral("Offset X");
    case PlanOffsetBox::Y: return QStringLiteral("Offset Y");
    case PlanOffsetBox::Distance: return QStringLiteral("Distance");
    case PlanOffsetBox::Angle: return QStringLiteral("Angle");
  }
  return QString();
}

}  // namespace

bool VeskPlanEditorState::HasSelectionOfOtherKind(unsigned kinds) const {
  for (int k = 1; k <= kPlanItemKinds; ++k)
    if (!(kinds & PlanKindBit(PlanItemKind(k))) && p_SelectedItem[size_t(k)] != -1) return true;
  return false;
}

// A mask of 6 (bits 1 and 2) keeps the wall and the point. The constructor passes 0, which turns
// the zero-filled slots of all kinds into -1.
void VeskPlanEditorState::ClearCurrentItems(unsigned keptKinds) {
  for (int k = 1; k <= kPlanItemKinds; ++k)
    if (!(keptKinds & PlanKindBit(PlanItemKind(k)))) p_SelectedItem[size_t(k)] = -1;
}

// kind is written on a hit and left as it came otherwise, so KeyDown can pass its route's field
// straight in.
bool VeskPlanEditorState::DeleteKind(PlanItemKind& kind) const {
  for (PlanItemKind k : {pik_Wall, pik_DraftSpan, pik_ConstructionLine, pik_Pipe, pik_Point})
    if (selectedItem(k) > 0) {
      kind = k;
      return true;
    }
  return false;
}

double VeskPlanEditorState::BoxLimit(PlanOffsetBox box) { return box == PlanOffsetBox::Angle ? 360.0 : 1.0e6; }

QString VeskPlanEditorState::BoxText(PlanOffsetBox box) const {
  switch (box) {
    case PlanOffsetBox::X: return QString::asprintf("%.0f", p_X);
    case PlanOffsetBox::Y: return QString::asprintf("%.0f", p_Y);
    case PlanOffsetBox::Distance: return QString::asprintf("%.0f", p_Distance);
    case PlanOffsetBox::Angle: return QString::number(p_Angle, 'g', 10);
  }
  return QString();
}

bool VeskPlanEditorState::EnterBoxText(PlanOffsetBox box, const QString& text) {
  double value = 0;
  const double limit = BoxLimit(box);
  // Nothing is stored until both checks pass, so a refused text leaves all four values matching.
  // The result goes to the range rule with 17 significant digits, enough to read back the same
  // double.
  if (!EvaluateVeskCalcText(text, value) ||
      !TVeskNumberRule::Between(BoxCaption(box), -limit, limit).Read(QString::number(value, 'g', 17), value))
    return false;
  switch (box) {
    case PlanOffsetBox::X:
    case PlanOffsetBox::Y: {
      (box == PlanOffsetBox::X ? p_X : p_Y) = std::round(value);
      // X 300 and Y 400 give 500 at about 53.13 degrees. With both offsets 0 there is no
      // direction, and the angle falls back to 0.
      p_Distance = std::hypot(p_X, p_Y);
      p_Angle = p_Distance > 0 ? std::atan2(p_Y, p_X) * 180.0 / M_PI : 0.0;
      break;
    }
    // The typed value stays unrounded while the offsets go to whole millimetres: 1000 at 30
    // degrees gives (866, 500), and the distance stays 1000. A negative distance is in range and
    // points the opposite way.
    case PlanOffsetBox::Distance:
    case PlanOffsetBox::Angle: {
      (box == PlanOffsetBox::Distance ? p_Distance : p_Angle) = value;
      // Exact at the multiples of 90 degrees: 1000 at 90 is (0, 1000).
      p_X = std::round(CosDeg(p_Angle) * p_Distance);
      p_Y = std::round(p_Distance * SinDeg(p_Angle));
      break;
    }
  }
  return true;
}

// Gives a reason whatever the text, so it belongs after EnterBoxText has answered false.
QString VeskPlanEditorState::BoxRefusal(PlanOffsetBox box, const QString& text) const {
  double value = 0;
  const double limit = BoxLimit(box);
  const QString why = EvaluateVeskCalcText(text, value)
                          ? VeskRangeMessage(BoxCaption(box), -limit, limit)
                          : QStringLiteral("\"%1\" in %2 is no number and no sum that can be worked out.")
                                .arg(text.trimmed(), BoxCaption(box));
  return why + QStringLiteral(" %1 keeps %2.").arg(BoxCaption(box), BoxText(box));
}

void VeskPlanEditorState::ResetOffsets() { p_X = p_Y = p_Distance = p_Angle = 0; }

// The order of the tests matters: the zoom keys work even while drawing, and drawing is tested
// before Shift and Delete, so neither moves nor deletes anything until the element is finished.
PlanKeyRoute VeskPlanEditorState::KeyDown(int key, bool shift, bool drawing) const {
  PlanKeyRoute r;
  if (key == Qt::Key_PageUp) r.action = PlanKeyAction::ZoomIn;
  else if (key == Qt::Key_PageDown) r.action = PlanKeyAction::ZoomOut;
  else if (drawing) r.action = key == Qt::Key_Escape ? PlanKeyAction::FinishDrawing : PlanKeyAction::None;
  else if (shift) {
    // Every key with Shift stops here: Shift+Delete deletes nothing.
    switch (key) {
      case Qt::Key_Left: r.action = PlanKeyAction::MoveLeft; break;
      case Qt::Key_Right: r.action = PlanKeyAction::MoveRight; break;
      case Qt::Key_Up: r.action = PlanKeyAction::MoveUp; break;
      case Qt::Key_Down: r.action = PlanKeyAction::MoveDown; break;
      default: r.action = PlanKeyAction::Consumed; break;
    }
  } else if (key == Qt::Key_Delete && DeleteKind(r.deleteKind)) {
    r.action = PlanKeyAction::Delete;
  }
  return r;
}

PlanKeyRoute VeskPlanEditorState::KeyPress(QChar c, bool drawing, bool boxFocused) {
  PlanKeyRoute r;
  if (!drawing) return r;
  const QChar lower = c.toLower();
  if (lower == QLatin1Char('x')) r.action = PlanKeyAction::SelectX;
  else if (lower == QLatin1Char('y')) r.action = PlanKeyAction::SelectY;
  else if (lower == QLatin1Char('d')) r.action = PlanKeyAction::SelectDistance;
  else if (lower == QLatin1Char('a')) r.action = PlanKeyAction::SelectAngle;
  else if (!boxFocused && (c.isDigit() || c == QLatin1Char('-') || c == QChar(8))) {
    r.action = PlanKeyAction::TypeIntoX;
    r.typed = c;
  }
  return r;
}

// The letters listed here have to match those KeyPress knows; one it does not know would come back
// as None and be typed into the box.
PlanKeyRoute VeskPlanEditorState::BoxKey(int key, QChar c) {
  PlanKeyRoute r;
  if (key == Qt::Key_Return || key == Qt::Key_Enter) r.action = PlanKeyAction::CreateElement;
  else if (key == Qt::Key_Escape) r.action = PlanKeyAction::FocusPlan;
  else if (!c.isNull() && QStringLiteral("xXyYdDaA").contains(c)) r = KeyPress(c, true, true);
  return r;
}
