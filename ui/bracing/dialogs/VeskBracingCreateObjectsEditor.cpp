/*
 * Runs a dialog that collects the values for a row of parallel construction lines, walls or draft
 * spans and previews that row on a plan. The constructor builds and wires the controls;
 * InitialiseControls then sets the starting values and has ShowValues put them into the controls.
 * Handlers write each edit into p_Request, p_Layout or the two origin numbers and ask the plan to
 * repaint, and the paint handler reads those same fields, so the preview follows them. Left clicks
 * on the plan choose one current item, which the right-button menus then use to set the origin or
 * the angle.
 */
#include "VeskBracingCreateObjectsEditor.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"
#include "VeskPlanPointerRules.h"
#include "VeskCalcEdit.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskDraftListParts.h"
#include "VeskSystemData.h"

namespace {

// Whole spacings from 20 to 10000 mm. The rule is a function static because the constructor's
// textEdited handlers keep its address for as long as the dialog lives; a local rule would leave
// them a dangling pointer.
const TVeskNumberRule& SpacingRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Spacing"), 20, 10000, true);
  return rule;
}
// The lower limit of 10 is also the value InitialiseControls starts with, so the untouched default
// lies within the rule.
const TVeskNumberRule& MinimumOffsetRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Minimum offset"), 10, 1200, true);
  return rule;
}
// An origin anywhere a whole millimetre reaches.
const TVeskNumberRule& OriginRule(bool x) {
  // X and Y have the same limits and differ only in the name given to the rule, so each box needs
  // its own one.
  static const TVeskNumberRule rx = TVeskNumberRule::Between(QStringLiteral("X"), -kVeskCalcLimit, kVeskCalcLimit, true);
  static const TVeskNumberRule ry = TVeskNumberRule::Between(QStringLiteral("Y"), -kVeskCalcLimit, kVeskCalcLimit, true);
  return x ? rx : ry;
}

// Text without decimals, rounded rather than cut: 449.6 is shown as 450. The stored number itself
// is not changed by this.
QString Whole(double value) { return QString::number(value, 'f', 0); }

}  // namespace

// Only builds widgets and connections; the fields get their starting values in InitialiseControls.
// The number boxes are wired twice: textEdited colours the entry while the user types,
// editingFinished checks and stores it.
TFormVeskBracingCreateObjectsEditor::TFormVeskBracingCreateObjectsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingCreateObjectsEditor"));
  setSizeGripEnabled(true);
  helpKeyword = QStringLiteral("Create multiple objects");
  auto* h = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  h->addLayout(left);

  auto* origin = new QGroupBox(QStringLiteral(" Origin position "), PanelMain);
  auto* og = new QGridLayout(origin);
  ebOriginX = new QLineEdit(origin);
  ebOriginX->setObjectName(QStringLiteral("ebOriginX"));
  ebOriginY = new QLineEdit(origin);
  ebOriginY->setObjectName(QStringLiteral("ebOriginY"));
  og->addWidget(new QLabel(QStringLiteral("X"), origin), 0, 0);
  og->addWidget(ebOriginX, 0, 1);
  og->addWidget(new QLabel(QStringLiteral("(mm)"), origin), 0, 2);
  og->addWidget(new QLabel(QStringLiteral("Y"), origin), 1, 0);
  og->addWidget(ebOriginY, 1, 1);
  og->addWidget(new QLabel(QStringLiteral("(mm)"), origin), 1, 2);
  left->addWidget(origin);

  auto* values = new QGridLayout;
  ebSpacing = new QLineEdit(PanelMain);
  ebSpacing->setObjectName(QStringLiteral("ebSpacing"));
  ebAngle = new TVeskCalcEdit(PanelMain);
  ebAngle->setObjectName(QStringLiteral("ebAngle"));
  ebAngle->setDecimals(2);
  values->addWidget(new QLabel(QStringLiteral("Spacing"), PanelMain), 0, 0);
  values->addWidget(ebSpacing, 0, 1);
  values->addWidget(new QLabel(QStringLiteral("(mm)"), PanelMain), 0, 2);
  values->addWidget(new QLabel(QStringLiteral("Angle"), PanelMain), 1, 0);
  values->addWidget(ebAngle, 1, 1);
  values->addWidget(new QLabel(QStringLiteral("(degrees)"), PanelMain), 1, 2);
  left->addLayout(values);

  const draft_list_parts::TVeskNumberOfBox number = draft_list_parts::AddNumberOfBox(PanelMain);
  rbFillIn = number.rbFillIn;
  rbUser = number.rbUser;
  sebNumberOf = number.sebNumberOf;
  left->addWidget(number.box);

  QGroupBox* direction = draft_list_parts::AddDirectionBox(PanelMain, rbDirection);
  for (int i = 0; i < 6; ++i) {
    // The handler uses pbMain, which is created further down, so no direction button may be
    // toggled before the constructor has reached that point.
    connect(rbDirection[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // Changing direction toggles two buttons, the old one off and the new one on; only the one
      // going on carries the new value.
      if (!on) return;
      // The button's index is the enum value itself. ShowValues indexes rbDirection the same way,
      // so the order of the buttons must stay equal to the order of DirectionTypeSet.
      p_Layout.Direction = DirectionTypeSet(i);
      pbMain->update();
    });
  }
  left->addWidget(direction);

  chbUserDescription = new QCheckBox(QStringLiteral("User description"), PanelMain);
  chbUserDescription->setObjectName(QStringLiteral("chbUserDescription"));
  ebDescription = new QLineEdit(PanelMain);
  ebDescription->setObjectName(QStringLiteral("ebDescription"));
  left->addWidget(chbUserDescription);
  left->addWidget(ebDescription);
  auto* end = new QHBoxLayout;
  chbAddEndItem = new QCheckBox(QStringLiteral("Add end item"), PanelMain);
  chbAddEndItem->setObjectName(QStringLiteral("chbAddEndItem"));
  ebMinimumOffset = new QLineEdit(PanelMain);
  ebMinimumOffset->setObjectName(QStringLiteral("ebMinimumOffset"));
  lbMinimumOffsetUnit = new QLabel(QStringLiteral("(mm)"), PanelMain);
  end->addWidget(chbAddEndItem);
  end->addWidget(new QLabel(QStringLiteral("Minimum offset"), PanelMain));
  end->addWidget(ebMinimumOffset);
  end->addWidget(lbMinimumOffsetUnit);
  left->addLayout(end);
  left->addStretch(1);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(420, 360);
  pbMain->box().setDoubleBuffer(true);
  // Paints the existing plan first and the proposed row over it. The current request and layout
  // are read at each paint, so a handler only has to change a field and call update() to refresh
  // the preview.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    VeskBracingModelClass* m = model();
    // Without a model or a plane the box is left cleared, with neither plan nor row.
    if (!m || !p_Plane) return;
    if (auto* settings = veskSystemData()) settings->systemData.UseMinimumScale = false;
    // The box is set up for the plane before anything is drawn, as both drawing calls below work
    // in that box.
    m->SetPaintBoxOnPlaneProcess(*box, p_Plane.get());
    const TPoint origin{std::int32_t(p_OriginX), std::int32_t(p_OriginY)};
    m->DrawOnPlaneProcess(*box, veskSystemData(), origin, p_Plane.get());
    // The row as it would be made, drawn only.
    m->CreateDrawMultipleItems(box, p_Plane.get(), true, p_Request, p_Layout, p_Kind, veskSystemData());
    box->UpdateScreen();
  };
  h->addWidget(pbMain, 1);
  // Only the left button chooses an item. A right press leaves the choice alone and opens the menu
  // for the item chosen before it.
  pbMain->box().OnClicked = [this](TVeskPaintBox* box, TMouseButton button, TShiftState, int list, int thing, int,
                                   int) {
    if (button == mbLeft) PlanClicked(list, box->ClickedID(list, thing));
  };
  // A left click on empty plan drops both the current ids and the model's selection. Clearing just
  // one would leave MenuNow judging an id against a selection that no longer matches it.
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton button, TShiftState) {
    if (button != mbLeft) return;
    ForgetCurrentItems();
    if (VeskBracingModelClass* m = model()) {
      m->SetSelectedState(false);
      m->UpdateSelectedItems();
    }
    pbMain->update();
  };
  pbMain->box().OnMouseDown = [this](TVeskPaintBox*, TMouseButton button, TShiftState, int x, int y) {
    if (button != mbRight) return;
    // Null when no item is current, in which case the right press does nothing.
    QMenu* menu = MenuNow();
    // Not while a test drives the plan: a menu's own loop would wait for a click.
    if (menu && QGuiApplication::platformName() != QLatin1String("offscreen"))
      menu->popup(pbMain->mapToGlobal(QPoint(x, y)));
  };
  ppmPoint = new QMenu(this);
  ppmPoint->setObjectName(QStringLiteral("ppmPoint"));
  MenuItemSetOrigin = ppmPoint->addAction(QStringLiteral("Set as origin position"), this, [this] { SetOriginAtPoint(); });
  MenuItemSetOrigin->setObjectName(QStringLiteral("MenuItemSetOrigin"));
  ppmSpan = new QMenu(this);
  ppmSpan->setObjectName(QStringLiteral("ppmSpan"));
  // Both span actions share one method: 0 takes the item's own angle, 90 its perpendicular.
  MenuItemSpanAngle = ppmSpan->addAction(QStringLiteral("Set angle as span angle"), this, [this] { SetAngleOfItem(0); });
  MenuItemSpanAngle->setObjectName(QStringLiteral("MenuItemSpanAngle"));
  MenuItemPerpendicularAngle = ppmSpan->addAction(QStringLiteral("Set angle as perpendicular span angle"), this,
                                                  [this] { SetAngleOfItem(90); });
  MenuItemPerpendicularAngle->setObjectName(QStringLiteral("MenuItemPerpendicularAngle"));

  connect(ebOriginX, &QLineEdit::editingFinished, this, [this] { Leave(ebOriginX, OriginRule(true), p_OriginX); });
  connect(ebOriginY, &QLineEdit::editingFinished, this, [this] { Leave(ebOriginY, OriginRule(false), p_OriginY); });
  connect(ebSpacing, &QLineEdit::editingFinished, this, [this] { Leave(ebSpacing, SpacingRule(), p_Layout.Spacing); });
  connect(ebMinimumOffset, &QLineEdit::editingFinished, this,
          [this] { Leave(ebMinimumOffset, MinimumOffsetRule(), p_Layout.MinimumOffset); });
  connect(ebAngle, &QLineEdit::editingFinished, this, [this] { LeaveAngle(); });
  for (QLineEdit* e : {ebOriginX, ebOriginY, ebSpacing, ebMinimumOffset}) {
    // Picks the same rule that the box's editingFinished handler uses, so the colour shown while
    // typing and the check on leaving agree.
    const TVeskNumberRule* rule = e == ebSpacing ? &SpacingRule()
                                  : e == ebMinimumOffset ? &MinimumOffsetRule()
                                                         : &OriginRule(e == ebOriginX);
    connect(e, &QLineEdit::textEdited, this, [this, e, rule] { ColourNumberEntry(e, *rule, veskSystemData()); });
  }
  // One handler serves both buttons of the pair: when the user's own number is chosen, rbFillIn
  // goes off and FillIn becomes false.
  connect(rbFillIn, &QRadioButton::toggled, this, [this](bool on) {
    p_Layout.FillIn = on;
    FollowRules();
  });
  // Taken when the box is left or Enter is pressed, so the preview does not redraw for each digit
  // typed.
  connect(sebNumberOf, &QSpinBox::editingFinished, this, [this] {
    p_Layout.NumberOf = sebNumberOf->value();
    pbMain->update();
  });
  connect(chbUserDescription, &QCheckBox::toggled, this, [this](bool on) {
    p_Request.UserDescription = on;
    FollowRules();
  });
  connect(ebDescription, &QLineEdit::textEdited, this, [this](const QString& text) { p_Request.Description = text; });
  connect(chbAddEndItem, &QCheckBox::toggled, this, [this](bool on) {
    p_Layout.AddEndItem = on;
    FollowRules();
  });
  resize(900, 560);
}

TFormVeskBracingCreateObjectsEditor::~TFormVeskBracingCreateObjectsEditor() = default;

// A model set directly on the dialog wins; otherwise the bracing model of the open job is used.
// The result is null when there is no job or it has no such model, so callers test it.
VeskBracingModelClass* TFormVeskBracingCreateObjectsEditor::model() const {
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

// Resets the request and layout to fixed defaults each time, so nothing from an earlier use of the
// dialog carries over. The model and plane must be set beforehand, since the starting origin is
// worked out from them.
void TFormVeskBracingCreateObjectsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  // Points are shown while it is open; only the view changes.
  p_PointsShown.emplace(p_Plane.get());
  switch (p_Kind) {
    case det_ConstructionSpan: setWindowTitle(QStringLiteral("Create multiple construction lines editor")); break;
    case det_Wall: setWindowTitle(QStringLiteral("Create multiple walls editor")); break;
    default: setWindowTitle(QStringLiteral("Create multiple draft spanes editor")); break;
  }
  p_Request = CreateNewItemDataType{};
  p_Request.IntersectOnly = true;
  p_Layout = ParallelLayoutType{};
  p_Layout.Spacing = 450;
  p_Layout.Angle = 0;
  p_Layout.Direction = dt_BottomTop;
  p_Layout.FillIn = true;
  p_Layout.NumberOf = 10;
  p_Layout.MinimumOffset = 10;
  p_Layout.AddEndItem = false;
  p_OriginX = p_OriginY = 0;
  if (m && p_Plane) {
    // The selected items bound the area.
    m->SetSelectedProcess();
    // Cleared only after the selected items have been marked for the bounding search above; the
    // other way round there would be nothing left to bound.
    m->SetSelectedState(false);
    const TVeskRectF area = m->FindBoundingRectOnPlaneProcess(p_Plane.get());
    // A rectangle with its edges the wrong way round means nothing was bounded, and the origin
    // then stays at 0, 0. Otherwise it is the lower left corner in whole millimetres: Left 1234.6
    // gives 1235.
    if (area.Left <= area.Right && area.Bottom <= area.Top) {
      p_OriginX = double(std::lround(area.Left));
      p_OriginY = double(std::lround(area.Bottom));
    }
  }
  // The origin is held twice, as the two numbers behind the edit boxes and as the point in the
  // layout. Whoever changes the numbers must also refresh this point, or the row would start from
  // the old place.
  p_Layout.Origin = TPointF{float(p_OriginX), float(p_OriginY)};
  ShowValues();
}

// Copies the fields into the controls. The silent setters keep the toggle handlers from running
// and writing back halfway through.
void TFormVeskBracingCreateObjectsEditor::ShowValues() {
  ebOriginX->setText(Whole(p_OriginX));
  ebOriginY->setText(Whole(p_OriginY));
  ebSpacing->setText(Whole(p_Layout.Spacing));
  ebAngle->SetValueSilently(p_Layout.Angle);
  ebMinimumOffset->setText(Whole(p_Layout.MinimumOffset));
  SetRadioButtonSilently(p_Layout.FillIn ? rbFillIn : rbUser, true);
  SetSpinEditSilently(sebNumberOf, p_Layout.NumberOf);
  SetCheckBoxSilently(chbUserDescription, p_Request.UserDescription ? Qt::Checked : Qt::Unchecked);
  ebDescription->setText(p_Request.Description);
  SetCheckBoxSilently(chbAddEndItem, p_Layout.AddEndItem ? Qt::Checked : Qt::Unchecked);
  SetRadioButtonSilently(rbDirection[size_t(p_Layout.Direction)], true);
  // Needed here because the silent setters skip the handlers that would otherwise enable or
  // disable the dependent boxes.
  FollowRules();
}

// Enables each box only while the choice it belongs to is on: the number when not filling in, the
// description and the minimum offset when their check boxes are ticked. Disabled boxes keep their
// values.
void TFormVeskBracingCreateObjectsEditor::FollowRules() {
  sebNumberOf->setEnabled(!p_Layout.FillIn);
  ebDescription->setEnabled(p_Request.UserDescription);
  ebMinimumOffset->setEnabled(p_Layout.AddEndItem);
  lbMinimumOffsetUnit->setEnabled(p_Layout.AddEndItem);
  pbMain->update();
}

// Shared by the four whole-number boxes. stored refers straight to the field behind the box and
// changes only when the entry is accepted; after a refusal the old value stays in force.
void TFormVeskBracingCreateObjectsEditor::Leave(QLineEdit* edit, const TVeskNumberRule& rule, double& stored) {
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = stored;
  if (LeaveNumberEntry(edit, rule, stored, Whole(stored), teller, value) == TVeskNumberRule::Exit::Accepted) {
    stored = value;
    // stored may be either origin number, so the layout's point is rebuilt from both. For spacing
    // and minimum offset this changes nothing.
    p_Layout.Origin = TPointF{float(p_OriginX), float(p_OriginY)};
    edit->setText(Whole(stored));
  }
  pbMain->update();
}

void TFormVeskBracingCreateObjectsEditor::LeaveAngle() {
  // A finite number only; anything else shows the stored angle again.
  if (ebAngle->Evaluate()) {
    p_Layout.Angle = ebAngle->value();
  } else {
    const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
    // The rule is built here just to get its message text; the entry was already refused by
    // Evaluate.
    teller.Tell(TVeskNumberRule::Between(QStringLiteral("Angle"), -kVeskCalcLimit, kVeskCalcLimit).message);
  }
  // Runs on both paths: it shows an accepted angle in the box's own format and puts the stored one
  // back after a refusal.
  ebAngle->SetValueSilently(p_Layout.Angle);
  pbMain->update();
}

// The current id of the asked kind, or -1 when none is current or the kind is not one of these
// four.
int TFormVeskBracingCreateObjectsEditor::currentItem(PlanItemKind kind) const {
  switch (kind) {
    case pik_Point: return p_CurrentPoint;
    case pik_ConstructionLine: return p_CurrentLine;
    case pik_DraftSpan: return p_CurrentSpan;
    case pik_Wall: return p_CurrentWall;
    default: return -1;
  }
}

void TFormVeskBracingCreateObjectsEditor::ForgetCurrentItems() {
  p_CurrentPoint = p_CurrentLine = p_CurrentSpan = p_CurrentWall = -1;
}

// Makes the clicked item the current one and the only selected one. All four ids are forgotten
// first, so at most one is set afterwards, which MenuNow and SetAngleOfItem count on when they
// test them in turn.
void TFormVeskBracingCreateObjectsEditor::PlanClicked(int list, int id) {
  ForgetCurrentItems();
  VeskBracingModelClass* m = model();
  if (!m) return;
  VeskSelectableObjectClass* item = nullptr;
  switch (PlanItemKind(PlanKindOfClickList(list))) {
    case pik_Point:
      // The id is kept only if the model finds an item for it; otherwise no item is current and
      // the model's selection stays as it was.
      if ((item = m->GetNode(id))) p_CurrentPoint = id;
      break;
    case pik_ConstructionLine:
      if ((item = m->GetConstructionSpan(id))) p_CurrentLine = id;
      break;
    case pik_DraftSpan:
      if ((item = m->GetDraftSpan(id))) p_CurrentSpan = id;
      break;
    case pik_Wall:
      if ((item = m->GetWallData(id))) p_CurrentWall = id;
      break;
    default: break;
  }
  if (item) {
    // Everything is deselected before the item is selected, as the menu actions work only with
    // exactly one selected item of its kind.
    m->SetSelectedState(false);
    item->setSelected(true);
    m->UpdateSelectedItems();
  }
  pbMain->update();
}

// Chooses the menu for the current item and sets its actions to match the selection. A point gets
// the origin menu, a line, span or wall the angle menu. With two walls selected, for example, the
// angle menu still opens but its actions are disabled.
QMenu* TFormVeskBracingCreateObjectsEditor::MenuNow() {
  const VeskBracingModelClass* m = model();
  if (!m) return nullptr;
  if (p_CurrentPoint > 0) {
    MenuItemSetOrigin->setEnabled(m->numberOfSelectedNodes() == 1);
    return ppmPoint;
  }
  if (p_CurrentLine <= 0 && p_CurrentSpan <= 0 && p_CurrentWall <= 0) return nullptr;
  const bool one = p_CurrentLine > 0   ? m->numberOfSelectedConstructionSpans() == 1
                   : p_CurrentSpan > 0 ? m->numberOfSelectedSpans() == 1
                                       : m->numberOfSelectedWallData() == 1;
  MenuItemSpanAngle->setEnabled(one);
  MenuItemPerpendicularAngle->setEnabled(one);
  return ppmSpan;
}

void TFormVeskBracingCreateObjectsEditor::SetOriginAtPoint() {
  const VeskBracingModelClass* m = model();
  const VeskDraftNodeClass* point = m ? m->GetNode(p_CurrentPoint) : nullptr;
  // The selection is tested again here, so a direct call obeys the same rule as the menu action.
  if (!point || !p_Plane || m->numberOfSelectedNodes() != 1) return;
  // The point is converted to the plane's own coordinates, in which the origin and the bounding
  // area are held, then rounded to whole millimetres.
  const TPointF at = p_Plane->GlobalToLocal(point->point());
  p_OriginX = double(std::lround(at.X));
  p_OriginY = double(std::lround(at.Y));
  p_Layout.Origin = TPointF{float(p_OriginX), float(p_OriginY)};
  ebOriginX->setText(Whole(p_OriginX));
  ebOriginY->setText(Whole(p_OriginY));
  pbMain->update();
}

// Takes the angle of the current line, span or wall as seen on the plane and adds the given
// degrees: an item at 30 gives 30 with 0 added and 120 with 90. Without a current item, or with
// more than one of its kind selected, the stored angle is kept.
void TFormVeskBracingCreateObjectsEditor::SetAngleOfItem(double added) {
  const VeskBracingModelClass* m = model();
  if (!m || !p_Plane) return;
  double angle = 0;
  if (const VeskConstructionSpanClass* line = m->GetConstructionSpan(p_CurrentLine)) {
    if (m->numberOfSelectedConstructionSpans() != 1) return;
    angle = line->GetSpanAngleOnPlane(*p_Plane);
  } else if (const VeskDraftSpanClass* span = m->GetDraftSpan(p_CurrentSpan)) {
    if (m->numberOfSelectedSpans() != 1) return;
    angle = span->GetSpanAngleOnPlane(*p_Plane);
  } else if (const VeskBracingWallDataClass* wall = m->GetWallData(p_CurrentWall)) {
    if (m->numberOfSelectedWallData() != 1) return;
    angle = wall->GetWallAngleOnPlane(*p_Plane);
  } else {
    return;
  }
  p_Layout.Angle = angle + added;
  // Set silently because the layout already holds the value; the repaint is asked for explicitly
  // below.
  ebAngle->SetValueSilently(p_Layout.Angle);
  pbMain->update();
}

// Accepting and rejecting both end here, so the clean-up is done once for either. The selection
// made on the plan is cleared and the showing of points ended before the base class closes the
// dialog.
void TFormVeskBracingCreateObjectsEditor::done(int result) {
  if (VeskBracingModelClass* m = model()) m->SetSelectedState(false);
  p_PointsShown.reset();
  TFormVeskBaseEditor::done(result);
}
