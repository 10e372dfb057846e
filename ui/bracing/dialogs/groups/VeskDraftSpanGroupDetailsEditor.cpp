/*
 * Edits one span group: its fields write straight into the group as they are left or clicked, and
 * the base dialog traces its outline. ShowGroup copies the group into the controls, EnableControls
 * follows its switches, and the Leave methods check a typed entry before storing it. Storing a
 * value only repaints; the spans themselves are made again by Refresh. The group and the model
 * have to be set before InitialiseControls, which takes the undo snapshot before the controls are
 * filled. The Initialising flag keeps that filling from being written back.
 */
#include "VeskDraftSpanGroupDetailsEditor.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingSpanGroup.h"
#include "VeskCalcEdit.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskDrawingPlane.h"
#include "VeskEditorsCommand.h"
#include "VeskDraftListParts.h"
#include "VeskPaintBoxView.h"
#include "VeskAddictSpellEdit.h"
#include "VeskStudRulesEditorParts.h"
#include "VeskSystemData.h"

namespace dgr = draft_group_rules;

namespace {

QLineEdit* Field(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setAlignment(Qt::AlignRight);
  return e;
}

// Origin boxes take any whole number of millimetres.
TVeskNumberRule OriginRule(const QString& axis) {
  // The limits are those of std::int32_t, the type LeaveOrigin reads the entry into.
  return TVeskNumberRule::Between(axis, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max(), true);
}

}  // namespace

// The handlers look up p_Group when a signal arrives, so the group can be set after construction,
// and without one they do nothing.
TFormVeskDraftSpanGroupDetailsEditor::TFormVeskDraftSpanGroupDetailsEditor(QWidget* parent)
    : TFormVeskDraftOutlineEditor(WithClearAll | WithOrigin, true, parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanGroupDetailsEditor"));
  setWindowTitle(QStringLiteral("Vesk span group details editor"));
  helpKeyword = QStringLiteral("Span_Group_Details_Editor");
  auto* design = new QWidget(pcMain);
  design->setObjectName(QStringLiteral("tsDesign"));
  pcMain->addTab(design, QStringLiteral("Design"));
  auto* geometry = new QWidget(pcMain);
  geometry->setObjectName(QStringLiteral("tsGeometry"));
  pcMain->addTab(geometry, QStringLiteral("Geometry"));

  auto* dv = new QFormLayout(design);
  cbMaterialData = new QComboBox(design);
  cbMaterialData->setObjectName(QStringLiteral("cbMaterialData"));
  dv->addRow(QStringLiteral("Material data"), cbMaterialData);
  chbUserDescription = new QCheckBox(QStringLiteral("User description"), design);
  chbUserDescription->setObjectName(QStringLiteral("chbUserDescription"));
  dv->addRow(chbUserDescription);
  ebDescription = new QLineEdit(design);
  ebDescription->setObjectName(QStringLiteral("ebDescription"));
  ebDescription->setMaxLength(80);
  dv->addRow(ebDescription);

  auto* gv = new QVBoxLayout(geometry);
  auto* origin = new QGroupBox(QStringLiteral(" Origin position "), geometry);
  auto* of = new QFormLayout(origin);
  of->addRow(QStringLiteral("X"), ebOriginX = Field(origin, "ebOriginX"));
  of->addRow(QStringLiteral("Y"), ebOriginY = Field(origin, "ebOriginY"));
  gv->addWidget(origin);
  auto* sf = new QFormLayout;
  auto* spacingRow = new QHBoxLayout;
  spacingRow->addWidget(ebSpacing = Field(geometry, "ebSpacing"));
  spacingRow->addWidget(new QLabel(QStringLiteral("(mm)"), geometry));
  sf->addRow(QStringLiteral("Spacing"), spacingRow);
  auto* angleRow = new QHBoxLayout;
  ebAngle = new TVeskCalcEdit(geometry);
  ebAngle->setObjectName(QStringLiteral("ebAngle"));
  ebAngle->setAlignment(Qt::AlignRight);
  ebAngle->setDecimals(2);
  angleRow->addWidget(ebAngle);
  angleRow->addWidget(new QLabel(QStringLiteral("(deg)"), geometry));
  sf->addRow(QStringLiteral("Angle"), angleRow);
  gv->addLayout(sf);
  gv->addWidget(draft_list_parts::AddDirectionBox(geometry, rbDirection));
  // The button's index is the direction's number, 0 to 5, and ShowGroup relies on the same order.
  // clicked is not sent by setChecked, so showing the group writes nothing back.
  for (int i = 0; i < 6; ++i)
    connect(rbDirection[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      if (p_Group) p_Group->setDirection(DirectionTypeSet(i));
    });
  const draft_list_parts::TVeskNumberOfBox number = draft_list_parts::AddNumberOfBox(geometry);
  rbFillIn = number.rbFillIn;
  rbUser = number.rbUser;
  sebNumberOf = number.sebNumberOf;
  // Without keyboard tracking, typing 12 stores 12 once and does not store 1 on the way.
  sebNumberOf->setKeyboardTracking(false);
  gv->addWidget(number.box);
  chbAddEndItem = new QCheckBox(QStringLiteral("Add end item"), geometry);
  chbAddEndItem->setObjectName(QStringLiteral("chbAddEndItem"));
  gv->addWidget(chbAddEndItem);
  auto* mf = new QFormLayout;
  auto* offsetRow = new QHBoxLayout;
  offsetRow->addWidget(ebMinimumOffset = Field(geometry, "ebMinimumOffset"));
  offsetRow->addWidget(new QLabel(QStringLiteral("(mm)"), geometry));
  mf->addRow(QStringLiteral("Minimum offset"), offsetRow);
  gv->addLayout(mf);
  btnRefresh = new QPushButton(QStringLiteral("Refresh"), geometry);
  btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
  gv->addWidget(btnRefresh, 0, Qt::AlignLeft);
  gv->addStretch(1);

  connect(cbMaterialData, &QComboBox::activated, this, [this](int i) {
    VeskBracingModelClass* m = plan();
    VeskBracingCommonDataCollectionClass* lib = m ? m->bracingLibrary() : nullptr;
    // The box counts from 0 and the library from 1, so the entry at index 2 is material 3.
    // activated comes only from the user's choice, not from filling the box.
    if (p_Group && lib) p_Group->setMaterialData(lib->GetSpanMaterialData(i + 1));
  });
  connect(ebOriginX, &QLineEdit::editingFinished, this, [this] { LeaveOrigin(); });
  connect(ebOriginY, &QLineEdit::editingFinished, this, [this] { LeaveOrigin(); });
  connect(ebSpacing, &QLineEdit::editingFinished, this,
          [this] { if (p_Group) LeaveWhole(ebSpacing, dgr::SpacingRule(), p_Group->spacing(), &VeskBracingSpanGroupClass::setSpacing); });
  connect(ebMinimumOffset, &QLineEdit::editingFinished, this, [this] {
    if (p_Group)
      LeaveWhole(ebMinimumOffset, dgr::MinimumOffsetRule(), p_Group->minimumOffset(),
                 &VeskBracingSpanGroupClass::setMinimumOffset);
  });
  // Typing only colours the entry; it is stored when the field is left. textEdited is not sent by
  // setText, so numbers shown by code are not coloured here.
  connect(ebSpacing, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebSpacing, dgr::SpacingRule(), veskSystemData()); });
  connect(ebMinimumOffset, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebMinimumOffset, dgr::MinimumOffsetRule(), veskSystemData()); });
  connect(ebAngle, &QLineEdit::editingFinished, this, [this] { LeaveAngle(); });
  connect(rbFillIn, &QRadioButton::toggled, this, [this](bool on) {
    // toggled is also sent when ShowGroup sets the button, and the guard keeps that from changing
    // the group. One connection is enough, as off means the user's own number.
    if (Initialising || !p_Group) return;
    p_Group->setFillIn(on);
    EnableControls();
  });
  connect(sebNumberOf, &QSpinBox::valueChanged, this, [this](int value) {
    if (!Initialising && p_Group) p_Group->setNumberOf(value);
  });
  connect(chbUserDescription, &QCheckBox::toggled, this, [this](bool on) {
    if (Initialising || !p_Group) return;
    p_Group->setUserDescription(on);
    EnableControls();
  });
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] {
    if (p_Group) p_Group->setDescription(ebDescription->text());
  });
  connect(chbAddEndItem, &QCheckBox::toggled, this, [this](bool on) {
    if (Initialising || !p_Group) return;
    p_Group->setAddEndItem(on);
    EnableControls();
  });
  connect(btnRefresh, &QPushButton::clicked, this, [this] { Refresh(); });
  // The setting is asked for through a callback, so it is not fixed at construction; without
  // settings the answer is no.
  draft_list_parts::BoldLabelsOnFocus(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
}

VeskBracingCommonGroupClass* TFormVeskDraftSpanGroupDetailsEditor::outline() const { return p_Group; }

void TFormVeskDraftSpanGroupDetailsEditor::InitialiseControls() {
  VeskBracingModelClass* m = plan();
  // DrawPlan does not name the group when it draws, so the plan is told here which one is current.
  if (m && p_Group) m->setCurrentSpanGroup(p_Group);
  // Marked before the base clears the selection.
  p_Marked.emplace(m);
  TFormVeskDraftOutlineEditor::InitialiseControls();
  if (m && p_Group) {
    auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
    // The snapshot is taken before the controls are filled and can be used, so the edits made in
    // the dialog come after it.
    undoController()
        .DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_BracingSpanGroup), undoLimit())
        ->SetUndoValue(job);
  }
  // After the snapshot: the outline's points always show here.
  p_PointsShown.emplace(drawingPlane());
  Initialising = true;
  {
    // The block ends with this scope, so the box sends its signals again before the group is
    // shown.
    const QSignalBlocker quiet(cbMaterialData);
    cbMaterialData->clear();
    if (VeskBracingCommonDataCollectionClass* lib = m ? m->bracingLibrary() : nullptr)
      for (int i = 1; i <= lib->numberOfSpanMaterialData(); ++i) {
        cbMaterialData->addItem(lib->GetSpanMaterialData(i)->name());
        if (p_Group && lib->GetSpanMaterialData(i) == p_Group->materialData()) cbMaterialData->setCurrentIndex(i - 1);
      }
    // Qt makes the first entry current when an empty box is filled; -1 shows a blank, so a group
    // without material does not seem to have the first one.
    if (!p_Group || !p_Group->materialData()) cbMaterialData->setCurrentIndex(-1);
  }
  ShowGroup();
  Initialising = false;
  EnableControls();
  pcMain->setCurrentIndex(0);
  // The preview is made last, from the group's stored values, so the dialog opens with spans that
  // match its fields.
  Refresh();
}

void TFormVeskDraftSpanGroupDetailsEditor::done(int result) {
  // Before Cancel puts the group back and before the opener records an OK.
  p_PointsShown.reset();
  p_Marked.reset();
  TFormVeskDraftOutlineEditor::done(result);
}

void TFormVeskDraftSpanGroupDetailsEditor::ShowGroup() {
  if (!p_Group) return;
  ebOriginX->setText(QString::number(p_Group->originPoint().X));
  ebOriginY->setText(QString::number(p_Group->originPoint().Y));
  ebSpacing->setText(QString::number(p_Group->spacing()));
  ebAngle->SetValueSilently(p_Group->angle());
  const int d = int(p_Group->direction());
  // A direction outside 0 to 5 would index past the six buttons, so it leaves them as they are.
  if (d >= 0 && d < 6) rbDirection[d]->setChecked(true);
  rbFillIn->setChecked(p_Group->fillIn());
  rbUser->setChecked(!p_Group->fillIn());
  sebNumberOf->setValue(p_Group->numberOf());
  chbUserDescription->setChecked(p_Group->userDescription());
  ebDescription->setText(p_Group->description());
  chbAddEndItem->setChecked(p_Group->addEndItem());
  ebMinimumOffset->setText(QString::number(p_Group->minimumOffset()));
}

void TFormVeskDraftSpanGroupDetailsEditor::EnableControls() {
  // Every test below begins with this flag, so a missing group disables the three fields without
  // being read.
  const bool on = p_Group != nullptr;
  sebNumberOf->setEnabled(on && !p_Group->fillIn());
  ebDescription->setEnabled(on && p_Group->userDescription());
  ebMinimumOffset->setEnabled(on && p_Group->addEndItem());
}

// One routine for the whole-number fields: the caller passes the rule, the stored value and the
// setter to use. The caller has to test p_Group first, as it is used here without a test. A
// refused entry returns before the setter, so the group keeps its value.
void TFormVeskDraftSpanGroupDetailsEditor::LeaveWhole(QLineEdit* edit, const TVeskNumberRule& rule,
                                                      std::int32_t stored,
                                                      void (VeskBracingSpanGroupClass::*set)(std::int32_t)) {
  std::int32_t value = stored;
  if (!LeaveRuleField(*this, edit, rule, stored, value)) return;
  (p_Group->*set)(value);
  edit->setText(QString::number(value));
  // This repaints the spans already made; a new spacing shows in them only after Refresh.
  Redraw();
}

void TFormVeskDraftSpanGroupDetailsEditor::LeaveOrigin() {
  if (!p_Group) return;
  TPoint origin = p_Group->originPoint();
  std::int32_t x = origin.X, y = origin.Y;
  // Leaving either box checks both, and each axis is replaced only if its own entry is accepted.
  // From a stored origin of 0, 0, an accepted X of 1200 with a refused Y gives 1200, 0.
  if (LeaveRuleField(*this, ebOriginX, OriginRule(QStringLiteral("X")), origin.X, x)) origin.X = x;
  if (LeaveRuleField(*this, ebOriginY, OriginRule(QStringLiteral("Y")), origin.Y, y)) origin.Y = y;
  p_Group->setOriginPoint(origin);
  Redraw();
}

void TFormVeskDraftSpanGroupDetailsEditor::LeaveAngle() {
  if (!p_Group) return;
  // Any finite number or sum; anything else shows the stored angle again.
  if (ebAngle->Evaluate()) {
    p_Group->setAngle(ebAngle->value());
  } else {
    // Only the rule's message is used here, since Evaluate has already judged the entry. Nothing
    // is to be told while the dialog is closing or not visible, which the last argument passes on.
    TVeskEntryTeller{this, veskSystemData(), helpKeyword, ignoreValidate || !isVisible()}.Tell(
        TVeskNumberRule::Between(QStringLiteral("Angle"), -kVeskCalcLimit, kVeskCalcLimit).message);
  }
  // Both branches end here, so the box shows the angle the group holds, whether the entry was
  // taken or not.
  ebAngle->SetValueSilently(p_Group->angle());
  Redraw();
}

void TFormVeskDraftSpanGroupDetailsEditor::SetAsOrigin() {
  VeskDraftNodeClass* node = pickedNode();
  VeskDrawingPlaneClass* plane = drawingPlane();
  if (!p_Group || !node || !plane) return;
  // The node's point is in global coordinates while the origin is kept in the plane's own, so it
  // is converted first.
  const TPointF local = plane->GlobalToLocal(node->point());
  // lround goes to the nearest whole number, halves away from zero: 1250.6 gives 1251 and -0.5
  // gives -1, where a plain cast would give 1250 and 0.
  p_Group->setOriginPoint(TPoint{std::int32_t(std::lround(local.X)), std::int32_t(std::lround(local.Y))});
  ebOriginX->setText(QString::number(p_Group->originPoint().X));
  ebOriginY->setText(QString::number(p_Group->originPoint().Y));
  Redraw();
}

// Runs on opening, after "Clear all" and from the button. Without the run after clearing, the
// preview would still be the one made for the old outline.
void TFormVeskDraftSpanGroupDetailsEditor::Refresh() {
  VeskBracingModelClass* m = plan();
  if (m && p_Group && drawingPlane())
    m->CreateDrawMultipleDraftSpansForGroup(drawingPlane(), true, veskSystemData(), p_Group);
  Redraw();
}

void TFormVeskDraftSpanGroupDetailsEditor::DrawPlan(TVeskPaintBox& box) {
  if (VeskBracingModelClass* m = plan()) m->DrawOnPlaneSpanGroup(box, veskSystemData(), drawingPlane());
}

void TFormVeskDraftSpanGroupDetailsEditor::ActionOKExecute() {
  const VeskSystemDataClass* s = veskSystemData();
  // The text is checked only when the group uses its own description and the setting asks for it.
  if (p_Group && p_Group->userDescription() && s && s->systemData.DoSpellCheck) {
    const QStringList checked = SpellCheckTexts(this, {ebDescription->text()}, false);
    // An empty result leaves the description as it was.
    if (!checked.isEmpty()) {
      ebDescription->setText(checked.first());
      // setText does not send editingFinished, so the corrected text has to be stored in the group
      // here as well, before the dialog closes.
      p_Group->setDescription(checked.first());
    }
  }
  accept();
}
