/*
 * Shows one haunch and stores its Apply state, type and segment count as the user changes them;
 * the steel lists are left to the lists helper. The owner sets veskCompHaunch and the model, then
 * calls RefreshControls, which hands haunch and settings to that helper and fills the controls
 * with MuteChangeEvents on. ShowEnabling and MarkErrors work from the stored haunch, not from the
 * controls, so a handler stores its value before calling them. The frame does not fill the number
 * boxes: it raises onValuesChanged when their values may have changed.
 */
#include "VeskCompHaunchEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "VeskCompHaunch.h"
#include "VeskCompSectionDataEditor.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {
// Both limits belong to the range: with 3 to 50, the values 3 and 50 pass and 2.9 does not. The
// test is negated so that NaN, which fails every comparison, counts as outside.
bool OutsideRange(double value, double low, double high) { return !(value >= low && value <= high); }
}  // namespace

TFrameVeskCompHaunchEditor::TFrameVeskCompHaunchEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompHaunchEditor"));
  auto* main = new QVBoxLayout(this);
  chbApply = new QCheckBox(QStringLiteral("Apply haunch"), this);
  chbApply->setObjectName(QStringLiteral("chbApply"));
  main->addWidget(chbApply);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Haunch type"), this), 0, 0);
  cbHaunchType = new QComboBox(this);
  cbHaunchType->setObjectName(QStringLiteral("cbHaunchType"));
  cbHaunchType->setToolTip(QStringLiteral("See HELP for information on haunch types"));
  // Each item carries its position, 0 to 3, as data. cbHaunchTypeChange casts that to
  // HaunchTypeSet and RefreshControls uses the enum value as index, so the items must stay in enum
  // order.
  int value = 0;
  for (const char* item : {"One", "Two", "Three", "Four"}) cbHaunchType->addItem(QLatin1String(item), value++);
  grid->addWidget(cbHaunchType, 0, 1);
  ebStartDepth = Box(QStringLiteral("ebStartDepth"), QStringLiteral("Start depth"), this, grid, 1);
  ebEndDepth = Box(QStringLiteral("ebEndDepth"), QStringLiteral("End depth"), this, grid, 2);
  ebLength = Box(QStringLiteral("ebLength"), QStringLiteral("Length"), this, grid, 3);
  ebOverlap = Box(QStringLiteral("ebOverlap"), QStringLiteral("Overlap"), this, grid, 4);
  grid->addWidget(new QLabel(QStringLiteral("Segments"), this), 5, 0);
  sebSegments = new QSpinBox(this);
  sebSegments->setObjectName(QStringLiteral("sebSegments"));
  sebSegments->setRange(1, 8);
  sebSegments->setToolTip(QStringLiteral("Selct spacing between elements"));
  grid->addWidget(sebSegments, 5, 1);
  main->addLayout(grid);

  SteelPanel = new QWidget(this);
  SteelPanel->setObjectName(QStringLiteral("SteelPanel"));
  auto* steel = new QGridLayout(SteelPanel);
  steel->setContentsMargins(0, 0, 0, 0);
  cbMaterial = new QComboBox(SteelPanel);
  cbMaterial->setObjectName(QStringLiteral("cbMaterial"));
  cbSize = new QComboBox(SteelPanel);
  cbSize->setObjectName(QStringLiteral("cbSize"));
  cbSize->setToolTip(QStringLiteral("Select steel size"));
  cbGrade = new QComboBox(SteelPanel);
  cbGrade->setObjectName(QStringLiteral("cbGrade"));
  cbGrade->setToolTip(QStringLiteral("Select a grade"));
  int row = 0;
  for (auto [caption, box] : {std::pair{"Material", cbMaterial}, std::pair{"Size", cbSize}, std::pair{"Grade", cbGrade}}) {
    steel->addWidget(new QLabel(QLatin1String(caption), SteelPanel), row, 0);
    steel->addWidget(box, row++, 1);
  }
  main->addWidget(SteelPanel);

  PlatePanel = new QWidget(this);
  PlatePanel->setObjectName(QStringLiteral("PlatePanel"));
  auto* plates = new QGridLayout(PlatePanel);
  plates->setContentsMargins(0, 0, 0, 0);
  ebFlangeThickness = Box(QStringLiteral("ebFlangeThickness"), QStringLiteral("Flange thickness"), PlatePanel, plates, 0);
  ebFlangeWidth = Box(QStringLiteral("ebFlangeWidth"), QStringLiteral("Flange width"), PlatePanel, plates, 1);
  ebWebThickness = Box(QStringLiteral("ebWebThickness"), QStringLiteral(" Web thickness"), PlatePanel, plates, 2);
  main->addWidget(PlatePanel);
  main->addStretch(1);

  // The helper works on this frame's own combo boxes, so they must exist before it is given them.
  lists.steelMaterials = cbMaterial;
  lists.steelSizes = cbSize;
  lists.steelGrades = cbGrade;
  // Limits the kinds of steel offered for a haunch to these four.
  lists.steelListed = [](SteelType t) { return t == UB || t == UC || t == MSF || t == TFB; };

  connect(chbApply, &QCheckBox::clicked, this, [this] { chbApplyClick(); });
  connect(cbHaunchType, &QComboBox::activated, this, [this] { cbHaunchTypeChange(); });
  // editingFinished comes on Enter or when the box loses focus, so the steps in between are not
  // stored.
  connect(sebSegments, &QSpinBox::editingFinished, this, [this] { sebSegmentsExit(); });
  connect(cbMaterial, &QComboBox::activated, this, [this] {
    lists.SteelMaterialChosen();
    if (onValuesChanged) onValuesChanged();
  });
  connect(cbSize, &QComboBox::activated, this, [this] {
    lists.SteelSizeChosen();
    if (onValuesChanged) onValuesChanged();
  });
  // A new grade does not ask for the values to be filled again, as a new material or size does.
  connect(cbGrade, &QComboBox::activated, this, [this] { lists.SteelGradeChosen(); });
}

TFrameVeskCompHaunchEditor::~TFrameVeskCompHaunchEditor() = default;

QLineEdit* TFrameVeskCompHaunchEditor::Box(const QString& name, const QString& caption, QWidget* parent,
                                           QGridLayout* grid, int row) {
  return MakeUnitBox(parent, grid, row, 0, name, caption, QStringLiteral("mm"));
}

// The cast gives null for no model or one of another class, and the libraries are then null too.
void TFrameVeskCompHaunchEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  lists.libraries = job ? job->materialLibraries() : nullptr;
}

void TFrameVeskCompHaunchEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // The handlers return at once while this is set, so filling the controls cannot write back to
  // the haunch.
  MuteChangeEvents = true;
  VeskCompHaunchClass* h = veskCompHaunch;
  SetCheckBoxSilently(chbApply, h && h->apply() ? Qt::Checked : Qt::Unchecked);
  cbHaunchType->setCurrentIndex(h ? int(h->haunchType()) : 0);
  SetSpinEditSilently(sebSegments, h ? h->segments() : 4);
  // Data and settings are handed over before Prepare and FillMaterials, so that the lists are not
  // filled for the haunch shown before.
  lists.data = h;
  lists.settings = veskSystemData();
  lists.Prepare();
  lists.FillMaterials();
  ShowEnabling();
  MarkErrors();
  MuteChangeEvents = false;
}

// Type Four takes an overlap in place of the two depths. Applied with type Four, the overlap box
// is open and both depths are closed; with type One it is the other way round. Without a haunch
// everything here is disabled, the Apply box included.
void TFrameVeskCompHaunchEditor::ShowEnabling() {
  const VeskCompHaunchClass* h = veskCompHaunch;
  const bool on = h && h->apply();
  const bool four = h && h->haunchType() == ht_Four;
  chbApply->setEnabled(h != nullptr);
  for (QWidget* w : std::initializer_list<QWidget*>{cbHaunchType, cbMaterial, cbSize, cbGrade, ebLength, ebFlangeThickness,
                                                    ebFlangeWidth, ebWebThickness, sebSegments})
    w->setEnabled(on);
  ebStartDepth->setEnabled(on && !four);
  ebEndDepth->setEnabled(on && !four);
  ebOverlap->setEnabled(on && four);
  // The unit beside a box follows the box, so this has to come after the boxes are set.
  for (QLineEdit* e : {ebStartDepth, ebEndDepth, ebLength, ebOverlap, ebFlangeThickness, ebFlangeWidth, ebWebThickness})
    if (QWidget* unit = UnitLabelOf(e)) unit->setEnabled(e->isEnabled());
  // The panel depends on the type alone: a type Three haunch that is not applied still shows its
  // plates, but disabled.
  const bool plates = h && h->haunchType() == ht_Three;
  PlatePanel->setVisible(plates);
  SteelPanel->setVisible(!plates);
}

// Tests the stored values, not the text in the boxes. For an applied type Four the depths are
// passed as free of error and the overlap is tested; otherwise the overlap is passed as free of
// error and the depths are tested. Depth, overlap and length limits come from the haunch itself,
// while the plate limits are constants of the frame.
void TFrameVeskCompHaunchEditor::MarkErrors() {
  const VeskCompHaunchClass* h = veskCompHaunch;
  if (!h) return;
  const VeskSystemDataClass* s = veskSystemData();
  const bool four = h->apply() && h->haunchType() == ht_Four;
  ShowEditErrorState(ebStartDepth, !four && OutsideRange(h->startDepth(), h->startDepthMin(), h->startDepthMax()), s);
  ShowEditErrorState(ebEndDepth, !four && OutsideRange(h->endDepth(), h->endDepthMin(), h->endDepthMax()), s);
  ShowEditErrorState(ebOverlap, four && OutsideRange(h->overlap(), h->overlapMin(), h->overlapMax()), s);
  ShowEditErrorState(ebLength, OutsideRange(h->userLength(), h->lengthMin(), h->lengthMax()), s);
  ShowEditErrorState(ebFlangeThickness, OutsideRange(h->flangeThickness(), FlangeThicknessMin, FlangeThicknessMax), s);
  ShowEditErrorState(ebFlangeWidth, OutsideRange(h->flangeWidth(), FlangeWidthMin, FlangeWidthMax), s);
  ShowEditErrorState(ebWebThickness, OutsideRange(h->webThickness(), WebThicknessMin, WebThicknessMax), s);
}

void TFrameVeskCompHaunchEditor::chbApplyClick() {
  if (!veskCompHaunch || MuteChangeEvents) return;
  veskCompHaunch->setApply(chbApply->isChecked());
  // The settings' default section only for a haunch without one, so that
  // ticking it again keeps the section chosen.
  if (veskCompHaunch->apply() && !veskCompHaunch->steelMaterial()) {
    // The default section is set first, then the lists are filled to show it, and last the owner
    // is told that the values have changed.
    lists.ApplyDefaultWhenMissing();
    lists.FillMaterials();
    if (onValuesChanged) onValuesChanged();
  }
  ShowEnabling();
  MarkErrors();
}

void TFrameVeskCompHaunchEditor::cbHaunchTypeChange() {
  if (!veskCompHaunch || MuteChangeEvents || cbHaunchType->currentIndex() < 0) return;
  // Stored before ShowEnabling, which reads the type back from the haunch to choose panel and
  // boxes.
  veskCompHaunch->setHaunchType(HaunchTypeSet(cbHaunchType->currentData().toInt()));
  ShowEnabling();
  if (onValuesChanged) onValuesChanged();
}

// The spin box keeps its value within 1 to 8, so no range test is needed here.
void TFrameVeskCompHaunchEditor::sebSegmentsExit() {
  if (veskCompHaunch && !MuteChangeEvents) veskCompHaunch->setSegments(sebSegments->value());
}
