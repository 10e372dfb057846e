/*
 * Edits one draft span through three tabs beside a live drawing of it. The constructor builds the
 * controls and connects them to handlers that write to the span; InitialiseControls takes the undo
 * snapshot and then loads the controls from the span. While p_Filling is set, combo box handlers
 * ignore index changes, so loading a list does not write back to the span. The span and the plane
 * have to be set before InitialiseData, as RunBracingDraftSpanEditor does. That function also
 * passes the finished properties on to the other selected spans after OK.
 */
#include "VeskDraftSpanEditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskAddictSpellEdit.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskColor.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskDraftSpanRules.h"
#include "VeskDrawingPlane.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskNode.h"
#include "VeskNumberEntry.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

namespace {

namespace rules = draft_span_rules;

QLineEdit* ReadingBox(const char* name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QLatin1String(name));
  e->setAlignment(Qt::AlignRight);
  SetEditReadOnly(e, true);
  return e;
}

// Each item carries its enum value as data, so the handlers read currentData() and do not depend
// on the order of the items.
QComboBox* ListBox(const char* name, QWidget* parent, std::initializer_list<std::pair<const char*, int>> items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QLatin1String(name));
  for (const auto& [text, value] : items) c->addItem(QLatin1String(text), value);
  return c;
}

// A value that is not in the list gives index -1 and an empty box. Signals are blocked, so showing
// a value never writes it to the span.
void SelectValue(QComboBox* combo, int value) {
  const QSignalBlocker block(combo);
  combo->setCurrentIndex(combo->findData(value));
}

// Six significant digits: 0.33333333 is shown as 0.333333.
QString RatioText(double value) { return QString::number(value, 'g', 6); }

}  // namespace

TFormVeskDraftSpanEditor::TFormVeskDraftSpanEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanEditor"));
  setWindowTitle(QStringLiteral("Draft span editor"));
  helpKeyword = QStringLiteral("Draft span editor");
  setMinimumSize(760, 420);
  for (QPushButton* b : {btnOK, btnCancel}) {
    connect(b, &QPushButton::pressed, this, [this] { btnMouseActivate(); });
    connect(b, &QPushButton::released, this, [this] { btnMouseUp(); });
  }
  auto* main = new QHBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  main->addWidget(pcMain);

  auto* design = new QWidget(pcMain);
  auto* df = new QFormLayout(design);
  cbMaterial = new QComboBox(design);
  cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
  df->addRow(QStringLiteral("Span material data"), cbMaterial);
  sebRotation = new QDoubleSpinBox(design);
  sebRotation->setObjectName(QStringLiteral("sebRotation"));
  sebRotation->setRange(-360, 360);
  sebRotation->setDecimals(1);
  sebRotation->setSingleStep(5);
  df->addRow(QStringLiteral("Span rotation"), sebRotation);
  cbCompMember = new QComboBox(design);
  cbCompMember->setObjectName(QStringLiteral("cbCompMember"));
  df->addRow(QStringLiteral("Comp draft member"), cbCompMember);
  cbCompMemberSpan = new QComboBox(design);
  cbCompMemberSpan->setObjectName(QStringLiteral("cbCompMemberSpan"));
  cbCompMemberSpan->setToolTip(QStringLiteral("Select the span segment to use details from."));
  df->addRow(QStringLiteral("Comp draft member span segment"), cbCompMemberSpan);
  chbFirstNodeIsRed = new QCheckBox(QStringLiteral("First node is red"), design);
  chbFirstNodeIsRed->setObjectName(QStringLiteral("chbFirstNodeIsRed"));
  df->addRow(QString(), chbFirstNodeIsRed);
  ebDescription = new QLineEdit(design);
  ebDescription->setObjectName(QStringLiteral("ebDescription"));
  ebDescription->setMaxLength(80);
  df->addRow(QStringLiteral("Description"), ebDescription);
  sebSpacing = new QSpinBox(design);
  sebSpacing->setObjectName(QStringLiteral("sebSpacing"));
  sebSpacing->setRange(0, 10000);
  sebSpacing->setSingleStep(50);
  sebSpacing->setSuffix(QStringLiteral(" mm"));
  df->addRow(QStringLiteral("Spacing"), sebSpacing);
  pcMain->addTab(design, QStringLiteral("Design"));

  auto* geometry = new QWidget(pcMain);
  auto* gv = new QVBoxLayout(geometry);
  auto* gf = new QFormLayout;
  ebLength = ReadingBox("ebLength", geometry);
  gf->addRow(QStringLiteral("Length"), ebLength);
  ebSlope = ReadingBox("ebSlope", geometry);
  gf->addRow(QStringLiteral("Slope (deg)"), ebSlope);
  cbHAlignement = ListBox("cbHAlignement", geometry, {{"Left", ha_Left}, {"Center", ha_Center}, {"Right", ha_Right}});
  gf->addRow(QStringLiteral("Horizontal alignment type"), cbHAlignement);
  cbVAlignement = ListBox("cbVAlignement", geometry, {{"Top", va_Top}, {"Center", va_Center}, {"Bottom", va_Bottom}});
  gf->addRow(QStringLiteral("Vertical alignment type"), cbVAlignement);
  cbLocation = ListBox("cbLocation", geometry, {{"Top", va_Top}, {"Center", va_Center}, {"Bottom", va_Bottom}});
  gf->addRow(QStringLiteral("Location type"), cbLocation);
  gv->addLayout(gf);
  auto* offsets = new QGroupBox(QStringLiteral(" Translate offset "), geometry);
  auto* of = new QFormLayout(offsets);
  const char* const axes[] = {"X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    ebOffset[k] = new TVeskCalcEdit(offsets);
    ebOffset[k]->setObjectName(QStringLiteral("ebOffset%1").arg(QLatin1String(axes[k])));
    ebOffset[k]->setDecimals(0);
    of->addRow(QStringLiteral("%1 (mm)").arg(QLatin1String(axes[k])), ebOffset[k]);
    // Read when the box is left (OK leaves it too): "100+" typed on the way
    // to "100+50" is no offset.
    connect(ebOffset[k], &QLineEdit::editingFinished, this, [this, k] {
      OffsetEdited(k);
      // The box shows what the span holds once it is left.
      if (VeskDraftSpanClass* s = draftSpan()) {
        const TPoint3D o = s->offset();
        const double held[] = {o.X, o.Y, o.Z};
        // Set silently, so that showing the held value does not count as a new edit. After a
        // rejected expression this brings the old offset back into the box.
        ebOffset[k]->SetValueSilently(held[k]);
      }
    });
  }
  chbGlobalOffset = new QCheckBox(QStringLiteral("Global offset"), offsets);
  chbGlobalOffset->setObjectName(QStringLiteral("chbGlobalOffset"));
  of->addRow(QString(), chbGlobalOffset);
  gv->addWidget(offsets);
  gv->addStretch(1);
  pcMain->addTab(geometry, QStringLiteral("Geometry"));

  auto* view = new QWidget(pcMain);
  auto* vf = new QFormLayout(view);
  pbColor = new bracing_library_editing::TVeskColorBox(view);
  pbColor->setObjectName(QStringLiteral("pbColor"));
  pbColor->setMinimumSize(60, 22);
  vf->addRow(QStringLiteral("Colour"), pbColor);
  chbShowLabel = new QCheckBox(QStringLiteral("Show label"), view);
  chbShowLabel->setObjectName(QStringLiteral("chbShowLabel"));
  vf->addRow(QString(), chbShowLabel);
  ebLabelPositionRatio = new QLineEdit(view);
  ebLabelPositionRatio->setObjectName(QStringLiteral("ebLabelPositionRatio"));
  vf->addRow(QStringLiteral("Label position ratio"), ebLabelPositionRatio);
  pcMain->addTab(view, QStringLiteral("View"));

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(300, 300);
  // The span is asked for at each paint, so the drawing shows its present state; without a span or
  // a plane the box is only cleared.
  pbMain->box().OnPaint = [this](TVeskPaintBox* b) {
    b->Clear(true);
    if (VeskDraftSpanClass* s = draftSpan(); s && p_Plane) s->DrawOnPlane(*b, veskSystemData(), nullptr, *p_Plane.get());
  };
  main->addWidget(pbMain, 1);

  // Each change goes to the span at once.
  connect(cbMaterial, &QComboBox::currentIndexChanged, this, [this](int) {
    VeskDraftSpanClass* s = draftSpan();
    VeskBracingCommonDataCollectionClass* library = model() ? model()->bracingLibrary() : nullptr;
    // Clearing and refilling the list also changes the index; without the p_Filling test, opening
    // the dialog would set the span's material from a half-filled list.
    if (p_Filling || !s || !library) return;
    s->setMaterialData(library->GetSpanMaterialDataByName(cbMaterial->currentText()));
    // Size text, description, alignments and rotation are read again from the span, so that these
    // controls agree with it after the material is set.
    FillMaterialPart();
    pbMain->update();
  });
  // Shared wiring for the boxes whose items carry an enum value. Index -1 means nothing is chosen
  // and is not written, since its empty data would convert to 0 and pass for a real value.
  const auto written = [this](QComboBox* combo, auto write) {
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, write](int) {
      if (VeskDraftSpanClass* s = draftSpan(); s && !p_Filling && combo->currentIndex() >= 0) {
        write(*s, combo->currentData().toInt());
        pbMain->update();
      }
    });
  };
  written(cbHAlignement, [](VeskDraftSpanClass& s, int v) { s.setHAlignementType(HAlignementTypeSet(v)); });
  written(cbVAlignement, [](VeskDraftSpanClass& s, int v) { s.setVAlignementType(VAlignementTypeSet(v)); });
  written(cbLocation, [](VeskDraftSpanClass& s, int v) { s.setLocationType(VAlignementTypeSet(v)); });
  connect(cbCompMember, &QComboBox::currentIndexChanged, this, [this](int i) {
    VeskDraftSpanClass* s = draftSpan();
    if (p_Filling || !s || s->isDesigned()) return;
    // The list is built again here, and the combo index is used directly as an index into it. This
    // works only because FillMarks fills the box from the same function in the same order; filter
    // or sort in LinkableMarks, not in one of the callers.
    const QList<VeskCompMemberClass*> marks = rules::LinkableMarks(*s);
    VeskCompMemberClass* mark = i >= 0 && i < marks.size() ? marks[i] : nullptr;
    // An index outside the list gives a null mark, which unlinks the span. MarkSpans is then
    // empty, so the mark span is cleared as well.
    s->setCompMember(mark);
    // A mark span of another mark does not stay linked.
    if (!rules::MarkSpans(*s, mark).contains(s->compMemberSpan())) s->setCompMemberSpan(nullptr);
    // The segment list belongs to the mark just chosen, so it is filled again for the new mark.
    FillMarkSpans();
  });
  connect(cbCompMemberSpan, &QComboBox::currentIndexChanged, this, [this](int i) {
    VeskDraftSpanClass* s = draftSpan();
    if (p_Filling || !s || s->isDesigned()) return;
    // The same pairing of index and list as for the marks: FillMarkSpans fills the box from this
    // call, so row i is spans[i]. An index outside the list leaves the link as it is.
    const QList<VeskCompMemberSpanClass*> spans = rules::MarkSpans(*s, s->compMember());
    if (i >= 0 && i < spans.size()) s->setCompMemberSpan(spans[i]);
  });
  // clicked is sent for the user's clicks and not for setChecked, so these handlers need no
  // p_Filling test.
  const auto ticked = [this](QCheckBox* box, void (VeskDraftCommonSpanClass::*write)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, write](bool on) {
      if (VeskDraftSpanClass* s = draftSpan()) {
        (s->*write)(on);
        pbMain->update();
      }
    });
  };
  ticked(chbFirstNodeIsRed, &VeskDraftCommonSpanClass::setFirstNodeIsRed);
  ticked(chbGlobalOffset, &VeskDraftCommonSpanClass::setGlobalOffset);
  ticked(chbShowLabel, &VeskDraftCommonSpanClass::setShowLabel);
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] {
    if (VeskDraftSpanClass* s = draftSpan()) s->setDescription(ebDescription->text());
  });
  // Read on Enter or when the box is left, not at each keystroke, so typing 45 does not turn the
  // span to 4 degrees on the way.
  connect(sebRotation, &QDoubleSpinBox::editingFinished, this, [this] {
    if (VeskDraftSpanClass* s = draftSpan(); s && std::isfinite(sebRotation->value())) {
      s->setSpanRotation(sebRotation->value());
      pbMain->update();
    }
  });
  connect(sebSpacing, &QSpinBox::editingFinished, this, [this] {
    if (VeskDraftSpanClass* s = draftSpan()) s->setSpacing(sebSpacing->value());
  });
  // Typing only recolours the entry by the rule; the span gets the ratio when the box is left, in
  // LeaveLabelPositionRatio.
  connect(ebLabelPositionRatio, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebLabelPositionRatio, rules::LabelPositionRatioRule(), veskSystemData()); });
  connect(ebLabelPositionRatio, &QLineEdit::editingFinished, this, [this] { LeaveLabelPositionRatio(); });
  pbColor->onChosen = [this](TColor colour) {
    if (VeskDraftSpanClass* s = draftSpan()) s->setColor(colour);
    pbMain->update();
  };
}

// Defined here, where the span and plane classes held by the links are complete; the header only
// declares their names.
TFormVeskDraftSpanEditor::~TFormVeskDraftSpanEditor() = default;

void TFormVeskDraftSpanEditor::setDraftSpan(VeskDraftSpanClass* span) { p_Span = span; }
void TFormVeskDraftSpanEditor::setDrawingPlane(VeskDrawingPlaneClass* plane) { p_Plane = plane; }

// Looked up at each call and not kept. The result can be null, and both users test for it.
VeskBracingModelClass* TFormVeskDraftSpanEditor::model() const {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
}

void TFormVeskDraftSpanEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  VeskDraftSpanClass* s = draftSpan();
  // With nothing to edit, the panel and OK are disabled and the method returns before a snapshot
  // is taken, leaving only Cancel in use.
  if (!m || !s) {
    EnableContainerControls(PanelMain, false);
    btnOK->setEnabled(false);
    return;
  }
  // The snapshot is of the plan's current span: this one.
  m->setCurrentDraftSpan(s);
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  // This has to run before any control can write to the span, as the snapshot must hold the state
  // to go back to.
  undoController().DoCommand(std::make_unique<VeskBracingEditorsCommand>(job, urest_DraftSpan), undoLimit())->SetUndoValue(job);

  // Set over the whole load, since clear() and addItem() change the current index and would
  // otherwise reach the handlers. It is dropped again before SetWorld, when the controls agree
  // with the span.
  p_Filling = true;
  ebLength->setText(QString::number(s->spanLength(), 'f', 0));
  // Without a plane, or when the angle is not a finite number, the slope is shown as 0.00.
  const double slope = p_Plane ? s->GetSpanAngleOnPlane(*p_Plane.get()) : 0;
  ebSlope->setText(QString::number(std::isfinite(slope) ? slope : 0, 'f', 2));
  // Marks the two ends for the drawing; done() sets both nodes back to nst_None, whichever way the
  // dialog closes.
  if (VeskNodeClass* n = s->INode()) n->setNodeState(nst_INode);
  if (VeskNodeClass* n = s->JNode()) n->setNodeState(nst_JNode);
  // A wall's stud turns by quarters only.
  if (dynamic_cast<VeskDraftWallSpanClass*>(s)) {
    sebRotation->setDecimals(0);
    sebRotation->setSingleStep(90);
    // The inner line edit is made read-only, which stops typing but leaves the arrows working.
    // From 0 they give 90, 180 and so on, up to the 360 limit.
    if (QLineEdit* typed = sebRotation->findChild<QLineEdit*>()) typed->setReadOnly(true);
  }
  cbMaterial->clear();
  if (VeskBracingCommonDataCollectionClass* library = m->bracingLibrary())
    for (int i = 1; i <= library->numberOfSpanMaterialData(); ++i)
      cbMaterial->addItem(library->GetSpanMaterialData(i)->name());
  // Has to follow the filling of the material list, because the current material is found there by
  // its name.
  FillMaterialPart();
  SelectValue(cbLocation, s->locationType());
  const TPoint3D o = s->offset();
  const double held[] = {o.X, o.Y, o.Z};
  for (int k = 0; k < 3; ++k) ebOffset[k]->SetValueSilently(held[k]);
  SetCheckBoxSilently(chbGlobalOffset, s->globalOffset() ? Qt::Checked : Qt::Unchecked);
  ebLabelPositionRatio->setText(RatioText(s->labelPositionRatio()));
  SetSpinEditSilently(sebSpacing, s->spacing());
  FillMarks();
  SetCheckBoxSilently(chbFirstNodeIsRed, s->firstNodeIsRed() ? Qt::Checked : Qt::Unchecked);
  // A designed span keeps the mark that designs it.
  for (QWidget* w : {static_cast<QWidget*>(cbCompMember), static_cast<QWidget*>(cbCompMemberSpan),
                     static_cast<QWidget*>(chbFirstNodeIsRed)})
    w->setEnabled(!s->isDesigned());
  SetCheckBoxSilently(chbShowLabel, s->showLabel() ? Qt::Checked : Qt::Unchecked);
  pbColor->setColor(s->color());
  if (const VeskSystemDataClass* settings = veskSystemData()) pbMain->box().setColor(settings->systemData.BackgroundColour);
  p_Filling = false;
  pcMain->setCurrentIndex(0);
  // Both the span and the plane are known by now, so the view can be fitted to the span's ends.
  SetWorld();
}

void TFormVeskDraftSpanEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  SetWorld();
}

// The world rectangle is handed to the box again after each change of size; SetWorld also asks for
// the repaint.
void TFormVeskDraftSpanEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  SetWorld();
}

void TFormVeskDraftSpanEditor::FillMaterialPart() {
  VeskDraftSpanClass* s = draftSpan();
  if (!s) return;
  // The old flag is kept and put back instead of being cleared. InitialiseControls calls this in
  // the middle of its own load, and a plain false would let the rest of that load write to the
  // span.
  const bool filling = p_Filling;
  p_Filling = true;
  {
    const QSignalBlocker block(cbMaterial);
    // A span without material, or with one whose name is not in the library list, shows an empty
    // box and keeps what it has.
    cbMaterial->setCurrentIndex(s->materialData() ? cbMaterial->findText(s->materialData()->name()) : -1);
  }
  cbMaterial->setToolTip(s->GetSizeString());
  ebDescription->setText(s->description());
  SelectValue(cbHAlignement, s->HAlignementType());
  SelectValue(cbVAlignement, s->VAlignementType());
  {
    const QSignalBlocker block(sebRotation);
    sebRotation->setValue(s->spanRotation());
  }
  p_Filling = filling;
}

void TFormVeskDraftSpanEditor::FillMarks() {
  VeskDraftSpanClass* s = draftSpan();
  if (!s) return;
  const bool filling = p_Filling;
  p_Filling = true;
  cbCompMember->clear();
  const QList<VeskCompMemberClass*> marks = rules::LinkableMarks(*s);
  for (VeskCompMemberClass* mark : marks) cbCompMember->addItem(mark->markName());
  // If the linked mark is not among the linkable ones, indexOf gives -1 and the box is empty; the
  // span's link itself is not touched.
  cbCompMember->setCurrentIndex(int(marks.indexOf(s->compMember())));
  p_Filling = filling;
  // Called after the flag is put back, which is harmless, as FillMarkSpans guards its own filling
  // in the same way.
  FillMarkSpans();
}

void TFormVeskDraftSpanEditor::FillMarkSpans() {
  VeskDraftSpanClass* s = draftSpan();
  if (!s) return;
  const bool filling = p_Filling;
  p_Filling = true;
  cbCompMemberSpan->clear();
  // Without a linked mark the list comes back empty, and so the box is left empty too.
  const QList<VeskCompMemberSpanClass*> spans = rules::MarkSpans(*s, s->compMember());
  for (VeskCompMemberSpanClass* span : spans) cbCompMemberSpan->addItem(span->name());
  cbCompMemberSpan->setCurrentIndex(int(spans.indexOf(s->compMemberSpan())));
  p_Filling = filling;
}

// The axis is 0 for X, 1 for Y and 2 for Z, the order in which the constructor made the boxes. The
// text is evaluated as an expression, so 100+50 stores 150.
void TFormVeskDraftSpanEditor::OffsetEdited(int axis) {
  VeskDraftSpanClass* s = draftSpan();
  const std::optional<double> value = rules::OffsetOf(ebOffset[axis]->text());
  // An expression in error, or not yet complete, writes nothing.
  if (!s || !value) return;
  const float v = float(*value);
  if (axis == 0) s->setOffsetX(v);
  if (axis == 1) s->setOffsetY(v);
  if (axis == 2) s->setOffsetZ(v);
  pbMain->update();
}

void TFormVeskDraftSpanEditor::LeaveLabelPositionRatio() {
  VeskDraftSpanClass* s = draftSpan();
  if (!s) return;
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  // Starts as the ratio the span holds; only an accepted entry is written. The text is then set
  // again from the stored number, so 0.50 becomes 0.5.
  double value = s->labelPositionRatio();
  if (LeaveNumberEntry(ebLabelPositionRatio, rules::LabelPositionRatioRule(), s->labelPositionRatio(),
                       RatioText(s->labelPositionRatio()), teller, value) == TVeskNumberRule::Exit::Accepted) {
    s->setLabelPositionRatio(value);
    ebLabelPositionRatio->setText(RatioText(value));
    pbMain->update();
  }
}

// Fits the view to the span as seen on the plane. It does nothing until the span, the plane and
// both end nodes are there, so it can be called early, as from the first show or resize.
void TFormVeskDraftSpanEditor::SetWorld() {
  VeskDraftSpanClass* s = draftSpan();
  if (!s || !p_Plane) return;
  if (!s->INode() || !s->JNode()) return;
  const TPointF a = p_Plane->GlobalToLocal(s->INode()->point());
  const TPointF b = p_Plane->GlobalToLocal(s->JNode()->point());
  const double x0 = std::min(a.X, b.X), x1 = std::max(a.X, b.X);
  const double y0 = std::min(a.Y, b.Y), y1 = std::max(a.Y, b.Y);
  // A margin, so that a level span has a height to show.
  const double pad = std::max({(x1 - x0) / 10, (y1 - y0) / 10, 100.0});
  // The larger y is passed first, as the top edge, so that y grows upwards in the view.
  pbMain->box().setWorldRect(TVeskRectF{float(x0 - pad), float(y1 + pad), float(x1 + pad), float(y0 - pad)});
  pbMain->update();
}

void TFormVeskDraftSpanEditor::done(int result) {
  if (result == QDialog::Accepted)
    if (const VeskSystemDataClass* s = veskSystemData(); s && s->systemData.DoSpellCheck && draftSpan()) {
      // Runs before the base call, so that a corrected description reaches the span while the
      // dialog is still open. The text is written explicitly, because a change made by code does
      // not send editingFinished.
      SpellCheckEdits(this, {ebDescription}, false);
      draftSpan()->setDescription(ebDescription->text());
    }
  TFormVeskBaseEditor::done(result);
  // The span is asked for again after the base class has finished closing, and its end nodes lose
  // their marks after OK and Cancel alike.
  if (VeskDraftSpanClass* s = draftSpan()) {
    if (VeskNodeClass* n = s->INode()) n->setNodeState(nst_None);
    if (VeskNodeClass* n = s->JNode()) n->setNodeState(nst_None);
  }
}

// Returns false when there is no plan, no span or no OK, so true means that the plan may have
// changed.
bool RunBracingDraftSpanEditor(TFrameVeskCommonDraftInputEditor& editor) {
  VeskBracingModelClass* model = editor.GetBracingModel();
  if (!model) return false;
  VeskDraftSpanClass* span = model->currentDraftSpan();
  if (!span) span = model->selectedDraftSpan();
  if (!span) return false;
  TFormVeskDraftSpanEditor dialog(&editor);
  dialog.setDraftSpan(span);
  dialog.setDrawingPlane(editor.GetCurrentDrawingPlane());
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  if (dialog.exec() != QDialog::Accepted) return false;
  // The others are changed only after OK: the dialog's snapshot covers the edited span alone, so
  // Cancel could not put them back. The edited span itself is skipped.
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i)
    if (VeskDraftSpanClass* other = model->GetDraftSpan(i); other != span && other->selected())
      span->PasteDraftSpanPropertiesTo(other);
  return true;
}

void RegisterVeskDraftSpanDialogs() {
  // The launcher's second argument is not used, and neither is the choice of span left to the
  // caller: the function finds it in the plan.
  RegisterBracingDialog(VeskBracingDialogSet::SpanProperties,
                        [](TFrameVeskCommonDraftInputEditor& editor, int) { return RunBracingDraftSpanEditor(editor); });
}
