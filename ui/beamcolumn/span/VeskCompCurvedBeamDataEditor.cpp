/*
 * Runs a modal dialog that edits the curved beam data of a member's timber data in place. The
 * constructor builds the boxes and ties each to a getter and setter on p_Data, which is still null
 * then; InitialiseControls takes the snapshot, finds the data and fills the controls. From there
 * each change goes straight into p_Data, and the type and height choice decide through
 * VeskCurvedBeamGroups which rows are open. The two heights are read back after any change that
 * can move them. OK has the data validated before the dialog closes.
 */
#include "VeskCompCurvedBeamDataEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "MemberSpanCommonTimberData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

// Works on the ordinal of the type, in the order of the texts listed in InitialiseControls, so a
// new or moved enum value shifts these ranges. Type 0 opens nothing. Type 6 with useStartHeight
// set opens radius, pitch, apex height, curve length, the height choice and the start height, and
// leaves segments and end height closed.
VeskCurvedBeamGroups VeskCurvedBeamGroups::Of(CurvedBeamTypeSet type, bool useStartHeight) {
  const int t = int(type);
  VeskCurvedBeamGroups g;
  g.radius = t >= 3 && t <= 6;
  g.pitch = t == 1 || t == 2 || t == 5 || t == 6;
  g.apexHeight = t >= 1 && t <= 6;
  g.segments = t == 3;
  g.heightChoice = t == 1 || t == 2 || t == 6;
  g.curveLength = t >= 4 && t <= 6;
  // Type 4 opens both heights and offers no choice between them; types 1, 2 and 6 open exactly
  // one, by the chosen button. Types 3 and 5 open neither.
  g.startHeight = t == 4 || (g.heightChoice && useStartHeight);
  g.endHeight = t == 4 || (g.heightChoice && !useStartHeight);
  return g;
}

TFormVeskCompCurvedBeamDataEditor::TFormVeskCompCurvedBeamDataEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompCurvedBeamDataEditor"));
  setWindowTitle(QStringLiteral("Curved beam data editor"));
  helpKeyword = QStringLiteral("CC_Curved_Tapered_Beams");
  auto* main = new QVBoxLayout(PanelMain);
  main->addWidget(new QLabel(QStringLiteral("Curved beam type"), PanelMain));
  cbCurvedBeamType = new QComboBox(PanelMain);
  cbCurvedBeamType->setObjectName(QStringLiteral("cbCurvedBeamType"));
  main->addWidget(cbCurvedBeamType);
  auto* grid = new QGridLayout;
  main->addLayout(grid);
  // Looks p_Data up at each call, because the fields are set up here before InitialiseControls has
  // found the data.
  auto data = [this] { return p_Data; };
  struct Row {
    QLineEdit** edit;
    const char* name;
    const char* caption;
    const char* unit;
    const char* quantity;
    double low, high;
    bool whole;
  };
  // The order of these rows is relied on elsewhere: by the row numbers passed to field below, by
  // the flags in ApplyEnabling, and by the grid lines of the "Apply" buttons. Move a row and all
  // three must follow.
  const Row rows[] = {
      {&ebRadius, "ebRadius", "R/bint/n/", "mm", "Radius", 0, 1000000, false},
      {&ebPitch, "ebPitch", "Taper Pitch", "/po/n", "Pitch", 0, 10, false},
      {&ebDepthAtApex, "ebDepthAtApex", "Apex Height", "mm", "Depth at Ridge", 45, 2000, false},
      {&ebNumberOfSegments, "ebNumberOfSegments", "Segments", "", "Number Of Segments", 1, 20, true},
      {&ebStartHeight, "ebStartHeight", "Start height", "mm", "Start Height", 100, 1000, false},
      {&ebEndHeight, "ebEndHeight", "End height", "mm", "End Height", 100, 1000, false},
      {&ebCurveLength, "ebCurveLength", "Curve length", "mm", "Curve Length", 0, 20000, false},
  };
  int line = 0;
  for (const Row& r : rows) {
    QLineEdit* e = MakeEdit(QString::fromLatin1(r.name));
    *r.edit = e;
    QLabel* caption = SymbolLabel(QString::fromLatin1(r.caption));
    QLabel* unit = SymbolLabel(QString::fromLatin1(r.unit));
    grid->addWidget(caption, line, 0);
    grid->addWidget(e, line, 1);
    grid->addWidget(unit, line, 2);
    p_Groups.append({caption, e, unit});
    ++line;
  }
  ebRadius->setToolTip(QStringLiteral("Internal radius of beam segment"));
  p_Apply = new QLabel(QStringLiteral("Apply"), PanelMain);
  rbUseStartHeight = new QRadioButton(PanelMain);
  rbUseStartHeight->setObjectName(QStringLiteral("rbUseStartHeight"));
  rbUseEndHeight = new QRadioButton(PanelMain);
  rbUseEndHeight->setObjectName(QStringLiteral("rbUseEndHeight"));
  grid->addWidget(p_Apply, 3, 3);
  grid->addWidget(rbUseStartHeight, 4, 3);
  grid->addWidget(rbUseEndHeight, 5, 3);

  using D = CurvedBeamDataClass;
  // Takes the quantity name and limits of a box from its row. The stored lambdas copy data, get
  // and set, so they outlive this constructor, while rows is read just during the call. The field
  // is returned so that the caller can hang an after step on it.
  auto field = [this, data, &rows](QLineEdit* e, int row, double (D::*get)() const, auto set, int decimals) {
    const Row& r = rows[row];
    NumberField& f = AddNumber(
        e, TVeskNumberRule::Between(QString::fromLatin1(r.quantity), r.low, r.high, r.whole),
        [data, get] { return data() ? (data()->*get)() : 0.0; },
        [data, set](double v) {
          if (data()) set(*data(), v);
        },
        decimals);
    return &f;
  };
  field(ebRadius, 0, &D::radius, [](D& d, double v) { d.setRadius(v); }, 0);
  // A new pitch changes the height that is worked out rather than entered, so both are shown
  // again.
  field(ebPitch, 1, &D::taperPitch, [](D& d, double v) { d.setTaperPitch(v); }, 2)->after = [this] {
    RefreshHeights();
  };
  field(ebDepthAtApex, 2, &D::depthAtApex, [](D& d, double v) { d.setDepthAtApex(v); }, 0);
  // Added by hand because the count is an integer, while field expects a getter that returns a
  // double. The rule asks for a whole number from 1 to 20, which fits the cast.
  AddNumber(
      ebNumberOfSegments, TVeskNumberRule::Between(QStringLiteral("Number Of Segments"), 1, 20, true),
      [data] { return data() ? double(data()->numberOfSegments()) : 0.0; },
      [data](double v) {
        if (data()) data()->setNumberOfSegments(std::int32_t(v));
      },
      0);
  field(ebStartHeight, 4, &D::startHeight, [](D& d, double v) { d.setStartHeight(v); }, 2)->after = [this] {
    RefreshHeights();
  };
  field(ebEndHeight, 5, &D::endHeight, [](D& d, double v) { d.setEndHeight(v); }, 2)->after = [this] {
    RefreshHeights();
  };
  field(ebCurveLength, 6, &D::curveLength, [](D& d, double v) { d.setCurveLength(v); }, 0);
  // Segments highlight their caption only.
  for (const QList<QWidget*>& row : p_Groups)
    SetNumberLabels(static_cast<QLineEdit*>(row[1]), static_cast<QLabel*>(row[0]),
                    row[1] == ebNumberOfSegments ? nullptr : static_cast<QLabel*>(row[2]));

  // activated and clicked answer the user, not setCurrentIndex or setChecked, so filling the
  // controls does not run these handlers.
  connect(cbCurvedBeamType, &QComboBox::activated, this, [this] { cbCurvedBeamTypeChange(); });
  connect(rbUseStartHeight, &QRadioButton::clicked, this, [this] { rbClick(); });
  connect(rbUseEndHeight, &QRadioButton::clicked, this, [this] { rbClick(); });
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormVeskCompCurvedBeamDataEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // Taken before anything can be edited, since the boxes write directly to the data.
  TakeSnapshot(urest_CurvedBeamData);
  VeskCompMaterialDataClass* material = target().materialData();
  MemberSpanCommonTimberDataClass* timber = material ? material->timberData() : nullptr;
  p_Data = timber ? timber->curvedBeamData() : nullptr;
  cbCurvedBeamType->clear();
  const char* const texts[] = {"Not Curved",
                               "Single tapered",
                               "Double tapered",
                               "Curved - constant radius",
                               "Curved tapered - constant radius",
                               "Curved apex cambered",
                               "Pitched cambered"};
  // The item data is the ordinal of the type; cbCurvedBeamTypeChange casts it back.
  for (int i = 0; i < 7; ++i) cbCurvedBeamType->addItem(QString::fromLatin1(texts[i]), i);
  cbCurvedBeamType->setCurrentIndex(p_Data ? cbCurvedBeamType->findData(int(p_Data->curvedBeamType())) : -1);
  ShowNumbers();
  SetRadioButtonSilently(rbUseStartHeight, p_Data && p_Data->useStartHeight());
  SetRadioButtonSilently(rbUseEndHeight, p_Data && !p_Data->useStartHeight());
  ApplyEnabling();
  RefreshHeights();
  btnOK->setEnabled(p_Data != nullptr);
}

// Without data the default groups are all false, so every row, the height choice and the type list
// are closed.
void TFormVeskCompCurvedBeamDataEditor::ApplyEnabling() {
  const VeskCurvedBeamGroups g = p_Data ? VeskCurvedBeamGroups::Of(p_Data->curvedBeamType(), p_Data->useStartHeight())
                                        : VeskCurvedBeamGroups();
  const bool on[] = {g.radius, g.pitch, g.apexHeight, g.segments, g.startHeight, g.endHeight, g.curveLength};
  for (int i = 0; i < p_Groups.size(); ++i)
    for (QWidget* w : p_Groups[i]) EnableEditControl(w, on[i]);
  for (QWidget* w : {static_cast<QWidget*>(rbUseStartHeight), static_cast<QWidget*>(rbUseEndHeight),
                     static_cast<QWidget*>(p_Apply)})
    w->setEnabled(g.heightChoice);
  cbCurvedBeamType->setEnabled(p_Data != nullptr);
}

// Shows the stored heights with two decimals, as their fields do: 450 becomes "450.00". Signals
// are blocked so that the new text is not taken for typing, and the modified flag is cleared for
// the same reason. The earlier blocking state is put back, not simply switched off.
void TFormVeskCompCurvedBeamDataEditor::RefreshHeights() {
  const bool blockedS = ebStartHeight->blockSignals(true);
  const bool blockedE = ebEndHeight->blockSignals(true);
  ebStartHeight->setText(QString::number(p_Data ? p_Data->startHeight() : 0.0, 'f', 2));
  ebEndHeight->setText(QString::number(p_Data ? p_Data->endHeight() : 0.0, 'f', 2));
  ebStartHeight->setModified(false);
  ebEndHeight->setModified(false);
  ebStartHeight->blockSignals(blockedS);
  ebEndHeight->blockSignals(blockedE);
}

// The type is stored first, because ApplyEnabling and RefreshHeights both read it or its results
// from p_Data.
void TFormVeskCompCurvedBeamDataEditor::cbCurvedBeamTypeChange() {
  if (!p_Data || cbCurvedBeamType->currentIndex() < 0) return;
  p_Data->setCurvedBeamType(CurvedBeamTypeSet(cbCurvedBeamType->currentData().toInt()));
  ApplyEnabling();
  RefreshHeights();
}

// Serves both buttons; the start button alone is read, so choosing the end height stores false.
void TFormVeskCompCurvedBeamDataEditor::rbClick() {
  if (!p_Data) return;
  p_Data->setUseStartHeight(rbUseStartHeight->isChecked());
  ApplyEnabling();
  RefreshHeights();
}

void TFormVeskCompCurvedBeamDataEditor::ActionOKExecute() {
  if (!p_Data) return;
  AcceptAfterCheck([this] { return p_Data->ValidateAllData(this, veskSystemData(), true); });
}

// True just when the dialog was accepted. InitialiseData has to come before exec, as the
// constructor leaves the dialog without data.
bool RunCompCurvedBeamDataEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompCurvedBeamDataEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}
