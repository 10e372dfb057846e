/*
 * Edits one blocking in three tabs beside a live drawing of it. The constructor builds the
 * controls and ties each to a setter of the blocking, so an edit takes effect at once and not on
 * OK. InitialiseControls takes a snapshot of the blocking, marks its end nodes and then fills the
 * controls; done() takes the marks off again. The blocking and the plane are held through links,
 * and the handlers ask for the blocking anew each time and do nothing when it is null.
 */
#include "VeskDraftBlockingEditor.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "VeskAddictSpellEdit.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskCalcEdit.h"
#include "VeskItemDialogSnapshot.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskNode.h"
#include "VeskPaintBoxView.h"
#include "VeskSystemData.h"

namespace {

// The dialog holds its job as a general model, so it is cast to VeskObjectClass first; a model of
// another type reaches BracingModelOf as null.
VeskBracingModelClass* ModelOf(const TFormVeskBaseEmptyEditor& d) {
  return VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(d.veskModel()));
}

}  // namespace

TFormVeskDraftBlockingEditor::TFormVeskDraftBlockingEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftBlockingEditor"));
  setWindowTitle(QStringLiteral("Draft blocking editor"));
  // The span group details' topic.
  helpKeyword = QStringLiteral("Vesk span group details editor");
  auto* h = new QHBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  h->addWidget(pcMain);
  // Adds a tab and returns its form layout. The pages are fetched again below by tab number, so
  // the order of the page() calls must match widget(0), widget(1) and widget(2).
  auto page = [this](const char* caption) {
    auto* w = new QWidget(pcMain);
    auto* f = new QFormLayout(w);
    pcMain->addTab(w, QLatin1String(caption));
    return f;
  };
  auto check = [](QWidget* parent, const char* name, const char* caption) {
    auto* c = new QCheckBox(QLatin1String(caption), parent);
    c->setObjectName(QLatin1String(name));
    return c;
  };
  auto alignments = [](QWidget* parent, const char* name, const QStringList& captions) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    // Each entry's data is its position, 0 to 2. The handlers cast that number to the alignment
    // type and ShowMaterialData looks it up again, so the order of the captions must follow the
    // enum's values.
    for (int i = 0; i < captions.size(); ++i) c->addItem(captions[i], i);
    return c;
  };

  QFormLayout* design = page("Design");
  QWidget* dp = pcMain->widget(0);
  cbSpanMaterialData = new QComboBox(dp);
  cbSpanMaterialData->setObjectName(QStringLiteral("cbSpanMaterialData"));
  design->addRow(QStringLiteral("Span material data"), cbSpanMaterialData);
  chbFirstNodeIsRed = check(dp, "chbFirstNodeIsRed", "First node is red");
  design->addRow(chbFirstNodeIsRed);
  ebDescription = new QLineEdit(dp);
  ebDescription->setObjectName(QStringLiteral("ebDescription"));
  ebDescription->setMaxLength(80);
  design->addRow(QStringLiteral("Description"), ebDescription);

  QFormLayout* geometry = page("Geometry");
  QWidget* gp = pcMain->widget(1);
  ebLength = new QLineEdit(gp);
  ebLength->setObjectName(QStringLiteral("ebLength"));
  ebLength->setReadOnly(true);
  geometry->addRow(QStringLiteral("Length"), ebLength);
  ebSlope = new QLineEdit(gp);
  ebSlope->setObjectName(QStringLiteral("ebSlope"));
  ebSlope->setReadOnly(true);
  geometry->addRow(QStringLiteral("Slope"), ebSlope);
  cbHAlignementType = alignments(gp, "cbHAlignementType", {"Left", "Center", "Right"});
  geometry->addRow(QStringLiteral("Horizontal alignment type"), cbHAlignementType);
  cbVAlignementType = alignments(gp, "cbVAlignementType", {"Top", "Center", "Bottom"});
  geometry->addRow(QStringLiteral("Vertical alignment type"), cbVAlignementType);
  geometry->addRow(new QLabel(QStringLiteral(" Translate offset "), gp));
  // The tuples hold the addresses of the three member pointers, so the loop both creates each edit
  // and stores it in its member.
  for (auto [edit, name, caption] : {std::tuple{&ebOffsetX, "ebOffsetX", "X"}, std::tuple{&ebOffsetY, "ebOffsetY", "Y"},
                                     std::tuple{&ebOffsetZ, "ebOffsetZ", "Z"}}) {
    *edit = new TVeskCalcEdit(gp);
    (*edit)->setObjectName(QLatin1String(name));
    (*edit)->setDecimals(0);
    geometry->addRow(QLatin1String(caption), *edit);
    // The lambdas below outlive the loop, so they capture a copy of the widget pointer and not the
    // loop's own names.
    TVeskCalcEdit* e = *edit;
    connect(e, &QLineEdit::textEdited, this, [this, e] { OffsetTyped(e); });
    // On leaving, the field shows the stored offset again. An expression becomes its result, and
    // one in error gives way to the last value that could be evaluated.
    connect(e, &QLineEdit::editingFinished, this, [this, e] {
      const VeskDraftBlockingClass* b = draftBlocking();
      if (!b) return;
      const TPoint3D o = b->offset();
      e->SetValueSilently(e == ebOffsetX ? o.X : e == ebOffsetY ? o.Y : o.Z);
    });
  }
  chbGlobalOffset = check(gp, "chbGlobalOffset", "Global offset");
  geometry->addRow(chbGlobalOffset);

  QFormLayout* view = page("View");
  QWidget* vp = pcMain->widget(2);
  pbColour = new QPushButton(vp);
  pbColour->setObjectName(QStringLiteral("pbColour"));
  pbColour->setFixedSize(60, 22);
  view->addRow(QStringLiteral("Colour"), pbColour);
  chbShowLabel = check(vp, "chbShowLabel", "Show label");
  view->addRow(chbShowLabel);
  ebLabelPositionRatio = new QLineEdit(vp);
  ebLabelPositionRatio->setObjectName(QStringLiteral("ebLabelPositionRatio"));
  view->addRow(QStringLiteral("Label position ratio"), ebLabelPositionRatio);

  pbMain = new TVeskPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(280, 240);
  pbMain->box().setDoubleBuffer(true);
  // Runs at each repaint and reads the blocking afresh, so a handler that changes its look only
  // has to call pbMain->update(). Without a blocking or a plane the box is just cleared.
  pbMain->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (VeskDraftBlockingClass* b = draftBlocking(); b && p_Plane) {
      // The blocking alone fills the drawing.
      const TVeskRectF r = b->GetBoundingRectOnPlane(p_Plane.get());
      // A tenth of the longer side plus 100, so even a very small blocking gets room around it. A
      // rectangle 2000 wide and 300 high gets 2000 * 0.1 + 100 = 300 on every side.
      const float margin = std::max(r.Right - r.Left, std::fabs(r.Top - r.Bottom)) * 0.1f + 100.0f;
      // Top and Bottom may come in either order, so the larger one is used as the top of the world
      // rectangle and the smaller one as its bottom.
      box->setWorldRect(TVeskRectF{r.Left - margin, std::max(r.Top, r.Bottom) + margin, r.Right + margin,
                                   std::min(r.Top, r.Bottom) - margin});
      b->DrawOnPlane(*box, veskSystemData(), nullptr, *p_Plane.get());
    }
    box->UpdateScreen();
  };
  h->addWidget(pbMain, 1);

  // The activated signal comes only from a choice by the user, so setting the index from code does
  // not write a material back into the blocking.
  connect(cbSpanMaterialData, &QComboBox::activated, this, [this] {
    VeskDraftBlockingClass* b = draftBlocking();
    const VeskBracingModelClass* m = ModelOf(*this);
    const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
    if (!b || !library || p_Filling) return;
    // The library counts from 1 and the combo box from 0, so the first entry, index 0, is material
    // 1.
    b->setMaterialData(library->GetSpanMaterialData(cbSpanMaterialData->currentIndex() + 1));
    // The material brings its alignments and description.
    ShowMaterialData();
    pbMain->update();
  });
  // As clicked is not sent by setChecked, filling the check boxes does not write to the blocking.
  connect(chbFirstNodeIsRed, &QCheckBox::clicked, this, [this](bool on) {
    if (VeskDraftBlockingClass* b = draftBlocking()) b->setFirstNodeIsRed(on);
  });
  connect(chbGlobalOffset, &QCheckBox::clicked, this, [this](bool on) {
    if (VeskDraftBlockingClass* b = draftBlocking()) b->setGlobalOffset(on);
  });
  connect(chbShowLabel, &QCheckBox::clicked, this, [this](bool on) {
    if (VeskDraftBlockingClass* b = draftBlocking()) b->setShowLabel(on);
  });
  connect(ebDescription, &QLineEdit::editingFinished, this, [this] {
    if (VeskDraftBlockingClass* b = draftBlocking()) b->setDescription(ebDescription->text());
  });
  connect(cbHAlignementType, &QComboBox::activated, this, [this] {
    if (VeskDraftBlockingClass* b = draftBlocking())
      b->setHAlignementType(HAlignementTypeSet(cbHAlignementType->currentData().toInt()));
    pbMain->update();
  });
  connect(cbVAlignementType, &QComboBox::activated, this, [this] {
    if (VeskDraftBlockingClass* b = draftBlocking())
      b->setVAlignementType(VAlignementTypeSet(cbVAlignementType->currentData().toInt()));
    pbMain->update();
  });
  connect(pbColour, &QPushButton::clicked, this, [this] {
    VeskDraftBlockingClass* b = draftBlocking();
    if (!b) return;
    TColor colour = b->color();
    // A chooseColour function, when set, takes the place of the colour dialog. Without one, the
    // dialog reports a cancel as an invalid colour; the colour then stays as it was and nothing is
    // written.
    const bool chosen = chooseColour ? chooseColour(colour) : [&] {
      const QColor c = QColorDialog::getColor(TColorToQColor(colour), this);
      if (c.isValid()) colour = QColorToTColor(c);
      return c.isValid();
    }();
    if (!chosen) return;
    b->setColor(colour);
    ShowColour();
    pbMain->update();
  });
  // The ratio is stored only when the field is left; while it is typed, the entry is just coloured
  // by the same rule.
  connect(ebLabelPositionRatio, &QLineEdit::editingFinished, this, [this] { LeaveLabelPositionRatio(); });
  connect(ebLabelPositionRatio, &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(ebLabelPositionRatio, LabelPositionRule(), veskSystemData()); });
  resize(720, 400);
}

TFormVeskDraftBlockingEditor::~TFormVeskDraftBlockingEditor() = default;

// One rule for both typing and leaving, so the colour of the entry and its acceptance go by the
// same limits.
TVeskNumberRule TFormVeskDraftBlockingEditor::LabelPositionRule() {
  return TVeskNumberRule::Between(QStringLiteral("Label position ratio"), 0, 1);
}

// The base class goes first. The snapshot is taken before the end nodes are marked and before the
// controls are filled, so it holds the blocking as it was when the dialog opened.
void TFormVeskDraftBlockingEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskDraftBlockingClass* b = draftBlocking();
  VeskBracingModelClass* m = ModelOf(*this);
  if (!b || !m) return;
  m->setCurrentBlocking(b);
  TakeItemSnapshot(*this, b, urest_DraftBlocking);
  pcMain->setCurrentIndex(0);
  ebLength->setText(QString::number(b->spanLength(), 'f', 1) + QStringLiteral(" mm"));
  double slope = 0;
  if (p_Plane && b->INode() && b->JNode()) {
    const TPointF a = p_Plane->GlobalToLocal(b->INode()->point());
    const TPointF z = p_Plane->GlobalToLocal(b->JNode()->point());
    slope = std::atan2(double(z.Y) - a.Y, double(z.X) - a.X) * 180.0 / M_PI;
  }
  ebSlope->setText(QString::number(slope, 'f', 2) + QStringLiteral(" deg"));
  MarkEnds(true);
  // While this is set, the material handler leaves the blocking alone, as the list is emptied and
  // filled again below.
  p_Filling = true;
  // The entries are added in library order from 1, which is what lets the handler turn an index
  // back into a material number. Without a library the list stays empty.
  cbSpanMaterialData->clear();
  if (const VeskBracingCommonDataCollectionClass* library = m->bracingLibrary())
    for (int i = 1; i <= library->numberOfSpanMaterialData(); ++i)
      cbSpanMaterialData->addItem(library->GetSpanMaterialData(i)->name());
  ShowMaterialData();
  const TPoint3D o = b->offset();
  ebOffsetX->SetValueSilently(o.X);
  ebOffsetY->SetValueSilently(o.Y);
  ebOffsetZ->SetValueSilently(o.Z);
  // The blocker lives for one pass of the loop, so each box is silent only while its own state is
  // set.
  for (auto [box, on] : {std::pair{chbGlobalOffset, b->globalOffset()}, std::pair{chbFirstNodeIsRed, b->firstNodeIsRed()},
                         std::pair{chbShowLabel, b->showLabel()}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
  ebLabelPositionRatio->setText(QString::number(b->labelPositionRatio(), 'f', 2));
  ShowColour();
  p_Filling = false;
  pbMain->update();
}

// Shows what a material decides: its list entry, size, alignments and description. It is used both
// when the dialog opens and after a new material is chosen, because setMaterialData may change the
// other values too.
void TFormVeskDraftBlockingEditor::ShowMaterialData() {
  const VeskDraftBlockingClass* b = draftBlocking();
  if (!b) return;
  const VeskBracingModelClass* m = ModelOf(*this);
  const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
  // Looks for the blocking's own material among the library's, comparing the materials and not
  // their names. The third one is found at i = 3 and gives index 2. With no match the index stays
  // -1 and the combo box shows no entry.
  int index = -1;
  for (int i = 1; library && i <= library->numberOfSpanMaterialData(); ++i)
    if (library->GetSpanMaterialData(i) == b->materialData()) index = i - 1;
  const QSignalBlocker quiet(cbSpanMaterialData);
  cbSpanMaterialData->setCurrentIndex(index);
  cbSpanMaterialData->setToolTip(b->GetSizeString());
  cbHAlignementType->setCurrentIndex(cbHAlignementType->findData(int(b->HAlignementType())));
  cbVAlignementType->setCurrentIndex(cbVAlignementType->findData(int(b->VAlignementType())));
  ebDescription->setText(b->description());
}

void TFormVeskDraftBlockingEditor::ShowColour() {
  const VeskDraftBlockingClass* b = draftBlocking();
  if (!b) return;
  pbColour->setStyleSheet(QStringLiteral("background-color: %1").arg(TColorToQColor(b->color()).name()));
}

// Called at every keystroke, so the drawing follows the typing. Only the axis of the given edit is
// written; the other two keep their values.
void TFormVeskDraftBlockingEditor::OffsetTyped(TVeskCalcEdit* edit) {
  VeskDraftBlockingClass* b = draftBlocking();
  // An expression in error leaves the offset as it is.
  if (!b || !edit->Evaluate()) return;
  const float value = float(edit->value());
  if (edit == ebOffsetX)
    b->setOffsetX(value);
  else if (edit == ebOffsetY)
    b->setOffsetY(value);
  else
    b->setOffsetZ(value);
  pbMain->update();
}

// Stores the ratio only if the entry is accepted. The field is then rewritten from the blocking in
// either case, so it always ends up showing the stored value with two decimals, 0.5 as 0.50.
void TFormVeskDraftBlockingEditor::LeaveLabelPositionRatio() {
  VeskDraftBlockingClass* b = draftBlocking();
  if (!b) return;
  const double stored = b->labelPositionRatio();
  const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
  double value = stored;
  if (LeaveNumberEntry(ebLabelPositionRatio, LabelPositionRule(), stored, QString::number(stored, 'f', 2), teller,
                       value) == TVeskNumberRule::Exit::Accepted)
    b->setLabelPositionRatio(value);
  ebLabelPositionRatio->setText(QString::number(b->labelPositionRatio(), 'f', 2));
}

// The mark is a state on the nodes themselves and not on this dialog, so every call with true
// needs a later one with false. A missing end is skipped.
void TFormVeskDraftBlockingEditor::MarkEnds(bool on) {
  VeskDraftBlockingClass* b = draftBlocking();
  if (!b) return;
  if (VeskNodeClass* n = b->INode()) n->setNodeState(on ? nst_INode : nst_None);
  if (VeskNodeClass* n = b->JNode()) n->setNodeState(on ? nst_JNode : nst_None);
}

// The spell check changes the edit from code, which sends no editingFinished. The description is
// therefore copied into the blocking by hand, before the base class finishes the OK.
void TFormVeskDraftBlockingEditor::ActionOKExecute() {
  if (const VeskSystemDataClass* s = veskSystemData(); s && s->systemData.DoSpellCheck) {
    SpellCheckEdits(this, {ebDescription}, false);
    if (VeskDraftBlockingClass* b = draftBlocking()) b->setDescription(ebDescription->text());
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// Both accept and reject end up here, which makes it the one place to undo the marks set by
// InitialiseControls.
void TFormVeskDraftBlockingEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  // The ends go back to plain whatever the result.
  MarkEnds(false);
}
