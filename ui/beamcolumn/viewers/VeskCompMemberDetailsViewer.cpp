/*
 * Shows a mark's geometry and material in read-only fields and lets the user pick the span that
 * the material tab describes. setVeskMember keeps the mark as a beam/column mark, and RefreshData
 * fills the geometry tab, rebuilds the span list and ends in FillMaterialPage. A choice in the
 * list goes through ChooseSpan, which changes the mark's current span and calls FillMaterialPage
 * again. That method turns to the page of the section's material and leaves the timber fields to
 * FillTimberPage.
 */
#include "VeskCompMemberDetailsViewer.h"

#include <QFormLayout>
#include <QLabel>

#include "VeskCompMember.h"
#include "ConcreteMaterialSize.h"
#include "TimberMaterial.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"

namespace {
QLineEdit* ReadOnlyEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}
// The linked library item's name, else the name the mark stores (a mark
// whose library lacks the item still shows what it asks for).
QString Named(const QString& linked, const QString& stored) { return linked.isEmpty() ? stored : linked; }
// A type that is neither timber nor steel reads as concrete, the same fallback as the switch in
// FillMaterialPage, so word and page agree for the same type.
QString MaterialWord(SpanMaterialTypeSet type) {
  switch (type) {
    case smt_Timber:
      return QStringLiteral("Timber");
    case smt_Steel:
      return QStringLiteral("Steel");
    default:
      return QStringLiteral("Concrete");
  }
}
}  // namespace

// Builds both tabs once; later refreshes only change texts, ticks, labels, visibility and the span
// list. The check boxes are disabled because QCheckBox, unlike QLineEdit, has no read-only state.
TFormVeskCompMemberDetailsViewer::TFormVeskCompMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk comp Mark details"));
  tsGeometry = AddModuleTab(QStringLiteral("Geometry"));
  auto* geometry = new QFormLayout(tsGeometry);
  ebFrameModel = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Frame model"), ebFrameModel);
  ebXAxis = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("X-Axis"), ebXAxis);
  ebYAxis = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Y-Axis"), ebYAxis);
  ebSpacing = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("SPC spacing"), ebSpacing);
  ebPitch = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QStringLiteral("Pitch"), ebPitch);
  chbApplySameSpan = new QCheckBox(QStringLiteral("Apply same span"), tsGeometry);
  chbApplySameSpan->setEnabled(false);
  geometry->addRow(chbApplySameSpan);
  ebBeamOrColumn = ReadOnlyEdit(tsGeometry);
  geometry->addRow(QString(), ebBeamOrColumn);
  tsMaterial = AddModuleTab(QStringLiteral("Material"));
  auto* material = new QFormLayout(tsMaterial);
  cbMemberSpan = new QComboBox(tsMaterial);
  material->addRow(QStringLiteral("Member span"), cbMemberSpan);
  ebMaterial = ReadOnlyEdit(tsMaterial);
  material->addRow(QString(), ebMaterial);
  ebSize = ReadOnlyEdit(tsMaterial);
  material->addRow(QStringLiteral("Size"), ebSize);
  ebRotate = ReadOnlyEdit(tsMaterial);
  material->addRow(QStringLiteral("Rotate"), ebRotate);
  chbApplyToAllSpans = new QCheckBox(QStringLiteral("Apply properties to all spans"), tsMaterial);
  chbApplyToAllSpans->setEnabled(false);
  material->addRow(chbApplyToAllSpans);
  chbLaminateHorizontally = new QCheckBox(QStringLiteral("Laminate horizontally"), tsMaterial);
  chbLaminateHorizontally->setEnabled(false);
  material->addRow(chbLaminateHorizontally);
  pcMaterial = new QStackedWidget(tsMaterial);
  material->addRow(pcMaterial);
  // Adds a page to the stack and stores it through the reference, so tsTimber, tsSteel or
  // tsConcrete is set once page() returns. The fields created later take that member as their
  // parent.
  auto page = [this](QWidget*& tab, const QString& name) {
    tab = new QWidget(pcMaterial);
    tab->setObjectName(name);
    pcMaterial->addWidget(tab);
    return new QFormLayout(tab);
  };
  // This form is kept in a member, unlike the other two, because FillTimberPage hides rows and
  // changes labels in it.
  p_TimberForm = page(tsTimber, QStringLiteral("tsTimber"));
  // Each entry holds the address of a member pointer, so the loop can create the edit and store it
  // in its member in one step.
  const struct {
    QLineEdit** edit;
    const char* caption;
  } timber[] = {{&ebManufacturedCode, "Manufactured code"}, {&ebTimberDepth, "Depth"},
                {&ebTimberWidth, "Width"},                  {&ebTimberGrade, "Grade"},
                {&ebTimberNumberOf, "Number of"},          {&ebTimberSpacing, "Spacing"},
                {&ebStructuralApplication, "Structural application"}};
  for (const auto& row : timber) {
    *row.edit = ReadOnlyEdit(tsTimber);
    p_TimberForm->addRow(QLatin1String(row.caption), *row.edit);
  }
  chbPoleShaved = new QCheckBox(QStringLiteral("Pole shaved"), tsTimber);
  chbPoleShaved->setEnabled(false);
  p_TimberForm->addRow(chbPoleShaved);
  chbTimberRemainGreen = new QCheckBox(QStringLiteral("Timber will remain green"), tsTimber);
  chbTimberRemainGreen->setEnabled(false);
  ebEMC = ReadOnlyEdit(tsTimber);
  // The check box takes the label column, so the tick and its EMC value share one row.
  p_TimberForm->addRow(chbTimberRemainGreen, ebEMC);
  QFormLayout* steel = page(tsSteel, QStringLiteral("tsSteel"));
  QFormLayout* concrete = page(tsConcrete, QStringLiteral("tsConcrete"));
  // The tuples copy tsSteel and tsConcrete as they are at this point, so both page() calls must
  // come before the loop. The edits are passed by address because they are only created inside it.
  for (auto [form, tab, size, grade, count, spacing] :
       {std::tuple{steel, tsSteel, &ebSteelSize, &ebSteelGrade, &ebSteelNumberOf, &ebSteelSpacing},
        std::tuple{concrete, tsConcrete, &ebConcreteSize, &ebConcreteGrade, &ebConcreteNumberOf, &ebConcreteSpacing}}) {
    for (auto [edit, caption] : {std::pair{size, "Size"}, std::pair{grade, "Grade"}, std::pair{count, "Number of"},
                                 std::pair{spacing, "Spacing"}}) {
      *edit = ReadOnlyEdit(tab);
      form->addRow(QLatin1String(caption), *edit);
    }
  }
  // currentIndexChanged also fires when code changes the list, hence the test of p_Filling: only a
  // change made outside RefreshData may alter the mark's current span.
  connect(cbMemberSpan, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!p_Filling) ChooseSpan(index);
  });
}

// The cast gives null for a mark of another kind, and RefreshData then stops after the base class
// part.
void TFormVeskCompMemberDetailsViewer::setVeskMember(VeskMemberClass* member) {
  TFormVeskMemberDetailsViewer::setVeskMember(member);
  p_Comp = dynamic_cast<VeskCompMemberClass*>(member);
}

void TFormVeskCompMemberDetailsViewer::RefreshData() {
  TFormVeskMemberDetailsViewer::RefreshData();
  VeskCompMemberClass* m = p_Comp;
  // Only the pointers are compared here. The mark is used only if it is still the one the base
  // class holds.
  if (m != veskMember()) m = nullptr;
  if (!m) return;
  // Both frame types show the frame model in place of the axis, spacing, pitch and beam or column
  // fields. For other marks frameModel() is not asked at all.
  const bool frame = m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo;
  const VeskObjectClass* frameModel = frame ? m->frameModel() : nullptr;
  ebFrameModel->setText(frameModel ? frameModel->name() : QString());
  ebFrameModel->setVisible(frame);
  for (QWidget* w : {static_cast<QWidget*>(ebXAxis), static_cast<QWidget*>(ebYAxis),
                     static_cast<QWidget*>(ebSpacing), static_cast<QWidget*>(ebPitch),
                     static_cast<QWidget*>(chbApplySameSpan), static_cast<QWidget*>(ebBeamOrColumn)})
    w->setVisible(!frame);
  ebXAxis->setText(m->BM_lengthXAxis().trimmed());
  ebYAxis->setText(m->BM_lengthYAxis().trimmed());
  ebSpacing->setText(QString::number(m->spacing()));
  ebPitch->setText(QString::number(m->pitch(), 'f', 1));
  chbApplySameSpan->setChecked(m->applySameSpan());
  ebBeamOrColumn->setText(m->isColumn() ? QStringLiteral("Column") : QStringLiteral("Beam"));
  // Guards the rebuild of the list. Adding the first item to an empty combo box makes it current
  // and emits the signal; without the flag, ChooseSpan(0) would make span 1 the mark's current
  // span before the loop could find the real one.
  p_Filling = true;
  cbMemberSpan->clear();
  int current = 0;
  for (int i = 1; i <= m->numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* span = m->GetMemberSpan(i);
    cbMemberSpan->addItem(span->name().isEmpty() ? QString::number(i) : span->name());
    // Spans count from 1 and list entries from 0, so span 3 as the current span selects index 2.
    // If no span matches, the first entry is selected.
    if (span == m->currentMemberSpan()) current = i - 1;
  }
  cbMemberSpan->setCurrentIndex(m->numberOfMemberSpans() > 0 ? current : -1);
  p_Filling = false;
  chbApplyToAllSpans->setChecked(m->compData.ApplyMaterialToAllSpans);
  // Called directly, since the selection made above was kept from reaching ChooseSpan.
  FillMaterialPage();
}

// Takes the 0-based list index and makes that span current in the mark itself: index 2 picks span
// 3. An index of -1, which the combo box reports when nothing is selected, is ignored, as is one
// past the last span.
void TFormVeskCompMemberDetailsViewer::ChooseSpan(int index) {
  VeskCompMemberClass* m = p_Comp;
  if (!m || index < 0 || index >= m->numberOfMemberSpans()) return;
  m->setCurrentMemberSpan(m->GetMemberSpan(index + 1));
  FillMaterialPage();
}

// Copes with a missing mark, span or section: the texts above the page go blank and the page is
// hidden. It reads the current span from the mark, so ChooseSpan must set that span before calling
// it.
void TFormVeskCompMemberDetailsViewer::FillMaterialPage() {
  VeskCompMemberClass* m = p_Comp;
  const bool frame = m && (m->memberType() == mt_CompFrame || m->memberType() == mt_CompFrameAltGeo);
  const VeskCompMemberSpanClass* span = m ? m->currentMemberSpan() : nullptr;
  // A frame mark's section is its own, every other mark's that of the span.
  const VeskCompMaterialDataClass* data = frame ? m->materialData() : span ? span->materialData() : nullptr;
  ebMaterial->setText(span ? MaterialWord(span->sectionMaterialType()) : QString());
  ebSize->setText(span ? span->GetSizeString() : QString());
  ebRotate->setText(m ? QString::number(m->memberRotation(), 'f', 1) : QString());
  pcMaterial->setVisible(data != nullptr);
  if (!data) return;
  chbLaminateHorizontally->setChecked(data->laminateHorizontally());
  const QString count = QString::number(data->numberOf());
  const QString spacing = QString::number(data->spacing());
  // The page follows the type stored with the section data, and only the fields of that page are
  // filled. The others keep old values but are out of sight, because the stack shows one page at a
  // time.
  switch (data->spanMaterialType()) {
    case smt_Timber:
      pcMaterial->setCurrentWidget(tsTimber);
      FillTimberPage(*data);
      break;
    case smt_Steel: {
      pcMaterial->setCurrentWidget(tsSteel);
      // The section may have no data for its family; size and grade are then cleared, while number
      // and spacing still come from the section.
      const MemberSpanSteelDataClass* steel = data->steelData();
      ebSteelSize->setText(steel ? steel->materialSizeName() : QString());
      ebSteelGrade->setText(steel ? steel->materialGradeName() : QString());
      ebSteelNumberOf->setText(count);
      ebSteelSpacing->setText(spacing);
      break;
    }
    default: {
      pcMaterial->setCurrentWidget(tsConcrete);
      const MemberSpanConcreteDataClass* concrete = data->concreteData();
      ebConcreteSize->setText(
          concrete ? Named(concrete->materialSize() ? concrete->materialSize()->name() : QString(),
                           concrete->concreteData.ConcreteMaterialSizeName.ToString())
                   : QString());
      ebConcreteGrade->setText(
          concrete ? Named(concrete->materialGradeName(), concrete->concreteData.ConcreteMaterialGradeName.ToString())
                   : QString());
      ebConcreteNumberOf->setText(count);
      ebConcreteSpacing->setText(spacing);
      break;
    }
  }
}

// Fills the timber page and fits its rows to the kind of section. Without timber data all three
// flags are false, which gives the sawn layout with empty fields.
void TFormVeskCompMemberDetailsViewer::FillTimberPage(const VeskCompMaterialDataClass& data) {
  const MemberSpanTimberDataClass* timber = data.timberData();
  const bool round = timber && timber->material() && timber->material()->roundTimber();
  const bool panel = timber && timber->timberMCL();
  // A panel takes precedence: data flagged both manufactured and panel counts as a panel, so its
  // depth and width rows stay visible.
  const bool manufactured = timber && timber->manufactured() && !panel;
  // Sawn timber by its sizes and grade, a manufactured section by its code,
  // a cross-laminated panel by its code and sizes, a pole by its two end
  // diameters and grade.
  p_TimberForm->setRowVisible(ebManufacturedCode, manufactured || panel);
  p_TimberForm->setRowVisible(ebTimberDepth, !manufactured);
  p_TimberForm->setRowVisible(ebTimberWidth, !manufactured);
  p_TimberForm->setRowVisible(ebTimberGrade, !manufactured && !panel);
  p_TimberForm->setRowVisible(chbPoleShaved, round);
  // The caption is set back to Depth for timber that is not round, or it would keep the pole's
  // wording after a pole had been shown.
  if (auto* label = qobject_cast<QLabel*>(p_TimberForm->labelForField(ebTimberDepth)))
    label->setText(round ? QStringLiteral("Left end diameter") : QStringLiteral("Depth"));
  if (auto* label = qobject_cast<QLabel*>(p_TimberForm->labelForField(ebTimberWidth)))
    label->setText(round ? QStringLiteral("Right end diameter") : QStringLiteral("Width"));
  // round is true only when timber is not null, so the test also guards the pointer.
  chbPoleShaved->setChecked(round && timber->poleShaved());
  if (timber) {
    const auto& stored = timber->timberData;
    ebManufacturedCode->setText(timber->materialCodeName());
    ebTimberDepth->setText(Named(timber->materialDepthName(), stored.DepthDimensionName.ToString()));
    ebTimberWidth->setText(Named(timber->materialWidthName(), stored.WidthDimensionName.ToString()));
    ebTimberGrade->setText(Named(timber->materialGradeName(), stored.TimberGradeName.ToString()));
  } else {
    for (QLineEdit* e : {ebManufacturedCode, ebTimberDepth, ebTimberWidth, ebTimberGrade}) e->clear();
  }
  ebTimberNumberOf->setText(QString::number(data.numberOf()));
  ebTimberSpacing->setText(QString::number(data.spacing()));
  ebStructuralApplication->setText(timber ? QString::number(timber->structuralApplication()) : QString());
  chbTimberRemainGreen->setChecked(timber && timber->timberRemainGreen());
  // The EMC value counts only for timber that remains green; otherwise the field is emptied and
  // disabled.
  ebEMC->setText(timber && timber->timberRemainGreen() ? QString::number(timber->EMC()) : QString());
  ebEMC->setEnabled(timber && timber->timberRemainGreen());
}

// Stores a factory under the module's name. No viewer is created here; each call of the factory
// makes a new one for the parent it is given.
void RegisterCompMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("VESKcomp"),
                              [](QWidget* parent) { return new TFormVeskCompMemberDetailsViewer(parent); });
}
