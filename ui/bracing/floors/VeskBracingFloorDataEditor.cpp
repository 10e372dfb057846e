/*
 * Edits one floor of the bracing model, whether an existing one, a new one or a copy, writing to
 * the floor as each field is left rather than on OK. InitialiseControls records the undo state,
 * creates the floor if needed and fills the controls, so the floor to edit or copy must be set
 * before it runs. From then on p_Floor is the edited floor that the handlers read and write. Typed
 * text passes through VeskBracingFloorDataRules, and the number fields are then shown again from
 * the floor. OK makes a last check of level and CAD file name before the base editor closes the
 * work.
 */
#include "VeskBracingFloorDataEditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingEditorsCommand.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintSettingsFrame.h"
#include "VeskCheckedNameEntry.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

using F = VeskBracingFloorDataRules::Field;

TFormVeskBracingFloorDataEditor::TFormVeskBracingFloorDataEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingFloorDataEditor"));
  setWindowTitle(QStringLiteral("Bracing floor data editor"));
  helpKeyword = QStringLiteral("Bracing floor data editor");
  auto* v = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  v->addWidget(pcMain);
  auto* design = new QWidget(pcMain);
  auto* dv = new QVBoxLayout(design);
  auto* f = new QFormLayout;
  const auto edit = [&](const char* name) {
    auto* e = new QLineEdit(design);
    e->setObjectName(QLatin1String(name));
    return e;
  };
  // Puts a unit caption beside a field. The label is handed out just where it is needed later, for
  // the floor level, whose unit is greyed together with its field.
  const auto withUnit = [&](QLineEdit* e, const QString& unit, QLabel** label = nullptr) {
    auto* row = new QHBoxLayout;
    row->addWidget(e);
    auto* l = new QLabel(unit, design);
    row->addWidget(l);
    if (label) *label = l;
    return row;
  };
  ebFloorName = edit("ebFloorName");
  ebFloorName->setToolTip(QStringLiteral("Floor name"));
  ebFloorLevel = edit("ebFloorLevel");
  ebWallHeight = edit("ebWallHeight");
  ebFloorDepth = edit("ebFloorDepth");
  ebBracingRequiredNS = edit("ebBracingRequiredNS");
  ebBracingRequiredEW = edit("ebBracingRequiredEW");
  f->addRow(QStringLiteral("Floor name"), ebFloorName);
  f->addRow(QStringLiteral("Floor level"), withUnit(ebFloorLevel, QStringLiteral("(mm)"), &lbFloorLevelUnit));
  f->addRow(QStringLiteral("Default wall height"), withUnit(ebWallHeight, QStringLiteral("(mm)")));
  f->addRow(QStringLiteral("Floor depth"), withUnit(ebFloorDepth, QStringLiteral("(mm)")));
  f->addRow(QStringLiteral("Bracing required NS"), ebBracingRequiredNS);
  f->addRow(QStringLiteral("Bracing required EW"), ebBracingRequiredEW);
  dv->addLayout(f);
  auto* fastener = new QGroupBox(QStringLiteral(" Default bracing data "), design);
  auto* ff = new QFormLayout(fastener);
  cbFastenerGroup = new QComboBox(fastener);
  cbFastenerGroup->setObjectName(QStringLiteral("cbFastenerGroup"));
  cbFastener = new QComboBox(fastener);
  cbFastener->setObjectName(QStringLiteral("cbFastener"));
  ff->addRow(QStringLiteral("Fastener group"), cbFastenerGroup);
  ff->addRow(QStringLiteral("Fastener type"), cbFastener);
  dv->addWidget(fastener);
  dv->addStretch(1);
  pcMain->addTab(design, QStringLiteral("Design"));
  FramePrint = new TFrameVeskBracingPrintSettings(pcMain);
  FramePrint->chbPrintToLayout->setToolTip(QStringLiteral("Prints the current floor to the layout"));
  FramePrint->chbPrintToDetails->setToolTip(QStringLiteral("Prints the current floor wall panel details"));
  FramePrint->chbPrintLandscape->setToolTip(QStringLiteral("Prints the current floor as Landscape"));
  FramePrint->chbSaveToCAD->setText(QStringLiteral("Save to DXF"));
  pcMain->addTab(FramePrint, QStringLiteral("Print"));

  // editingFinished comes with Enter or on leaving the field, so a half-typed name is not checked.
  connect(ebFloorName, &QLineEdit::editingFinished, this, [this] { LeaveName(); });
  const std::pair<QLineEdit*, F> numbers[] = {{ebFloorLevel, F::FloorLevel},
                                              {ebWallHeight, F::WallHeight},
                                              {ebFloorDepth, F::FloorDepth},
                                              {ebBracingRequiredNS, F::BracingRequiredNS},
                                              {ebBracingRequiredEW, F::BracingRequiredEW}};
  // Each number field is tied to its rule twice: leaving it checks and stores the value, typing
  // merely colours the entry. textEdited is not sent for setText, so showing the stored numbers
  // does not set off the colouring.
  for (const auto& [e, field] : numbers) {
    connect(e, &QLineEdit::editingFinished, this, [this, e = e, field = field] { LeaveNumber(e, field); });
    connect(e, &QLineEdit::textEdited, this, [this, e = e, field = field] {
      ColourNumberEntry(e, VeskBracingFloorDataRules::Rule(field), veskSystemData());
    });
  }
  // activated comes from a choice by the user and not from filling the list, so InitialiseControls
  // can rebuild the combo boxes without writing to the floor.
  connect(cbFastenerGroup, &QComboBox::activated, this, [this] {
    // The group is stored before the fastener list is rebuilt for it. The list then looks for the
    // floor's fastener name in the new group and shows no selection if it is not there.
    if (VeskBracingFloorDataClass* floor = p_Floor.get()) floor->setFastenerGroupName(cbFastenerGroup->currentText());
    FillFasteners();
  });
  connect(cbFastener, &QComboBox::activated, this, [this] {
    if (VeskBracingFloorDataClass* floor = p_Floor.get()) floor->setFastenerName(cbFastener->currentText());
  });
  resize(520, 480);
}

TFormVeskBracingFloorDataEditor::~TFormVeskBracingFloorDataEditor() = default;

// For a copy this is the source floor; InitialiseControls replaces it with the new one.
void TFormVeskBracingFloorDataEditor::setFloorData(VeskBracingFloorDataClass* floor) { p_Floor = floor; }
VeskBracingFloorDataClass* TFormVeskBracingFloorDataEditor::floorData() const { return p_Floor.get(); }

VeskBracingModelClass* TFormVeskBracingFloorDataEditor::model() const {
  // A model set directly on the dialog comes before the bracing model of the job. Null if neither
  // is there, so callers check the result.
  if (p_Model) return p_Model;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

void TFormVeskBracingFloorDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskBracingModelClass* m = model();
  if (!m) return;
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  // Done for an existing floor only; a floor being added does not exist yet at this point.
  if (p_Editing == cet_Edit) m->setCurrentFloorData(p_Floor.get());
  // The edited floor, or every floor when one is added.
  auto* command = undoController().DoCommand(
      std::make_unique<VeskBracingEditorsCommand>(job, p_Editing == cet_Edit ? urest_BracingFloor : urest_BracingFloors),
      undoLimit());
  // The state has to be taken before anything changes. If the floor were created first, the
  // recorded state would already contain it and undo could not remove it.
  command->SetUndoValue(job);
  if (p_Editing != cet_Edit) {
    // Kept aside because p_Floor is about to point to the new floor.
    VeskBracingFloorDataClass* source = p_Floor.get();
    VeskBracingFloorDataClass* added = m->CreateAndAddFloorData();
    // The source's properties go in before the name is set, so the new floor ends up with its own
    // name whatever the paste brings along.
    if (p_Editing == cet_Copy && source) source->PastePropertiesTo(added, true);
    const QString name = m->GetNextFloorDataName(QStringLiteral("Floor"));
    added->setName(name);
    // Starting equal to the floor name is what lets the CAD file name follow a later rename in
    // LeaveName.
    added->setCADFileName(name);
    // From here on adding, copying and editing take the same path.
    p_Floor = added;
  }
  VeskBracingFloorDataClass* floor = p_Floor.get();
  // Reached when editing was started without a floor.
  if (!floor) return;
  // The level of a floor that exists stays where its walls are.
  ebFloorLevel->setEnabled(p_Editing != cet_Edit);
  lbFloorLevelUnit->setEnabled(p_Editing != cet_Edit);
  ebFloorName->setText(floor->name());
  ShowNumbers();
  cbFastenerGroup->clear();
  if (const VeskBracingCommonDataCollectionClass* library = m->bracingLibrary())
    for (int i = 1; i <= library->numberOfFastenerGroups(); ++i)
      cbFastenerGroup->addItem(library->GetFastenerGroup(i)->name());
  // findText gives -1 for a group the library does not have, which leaves the box without a
  // selection instead of showing the first group as if it were the floor's.
  cbFastenerGroup->setCurrentIndex(cbFastenerGroup->findText(floor->fastenerGroupName(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  // Comes after the group is selected, because the fastener list is built from the group box's
  // current index.
  FillFasteners();
  const VeskSystemDataClass* s = veskSystemData();
  // The print frame works through these accessors on p_Floor and not on a copy of the settings, so
  // its changes reach the floor directly.
  VeskPrintSettingsAccess access = PrintSettingsAccessOf<VeskBracingFloorDataClass>(&p_Floor);
  // A floor prints its wall panel details too.
  access.printToDetails = [this] { return p_Floor && p_Floor.get()->printToDetails(); };
  access.setPrintToDetails = [this](bool on) {
    if (p_Floor) p_Floor.get()->setPrintToDetails(on);
  };
  // The printer collection is the parent of the system data; without system data the frame gets
  // null for it.
  FramePrint->Show(access, s ? s->GetParent<VeskSystemDataCollectionClass>() : nullptr, p_CurrentPrinter);
}

double TFormVeskBracingFloorDataEditor::Stored(F field) const {
  // Zero stands for no floor, so the fields can still be shown.
  const VeskBracingFloorDataClass* floor = p_Floor.get();
  if (!floor) return 0;
  switch (field) {
    case F::FloorLevel: return floor->floorLevel();
    case F::WallHeight: return floor->wallHeight();
    case F::FloorDepth: return floor->floorDepth();
    case F::BracingRequiredNS: return floor->bracingRequiredNS();
    case F::BracingRequiredEW: return floor->bracingRequiredEW();
  }
  return 0;
}

void TFormVeskBracingFloorDataEditor::ShowNumbers() {
  // Lengths are shown without decimals and the bracing demands with two: 2700 appears as "2700"
  // and 12.5 as "12.50".
  ebFloorLevel->setText(QString::number(Stored(F::FloorLevel), 'f', 0));
  ebWallHeight->setText(QString::number(Stored(F::WallHeight), 'f', 0));
  ebFloorDepth->setText(QString::number(Stored(F::FloorDepth), 'f', 0));
  ebBracingRequiredNS->setText(QString::number(Stored(F::BracingRequiredNS), 'f', 2));
  ebBracingRequiredEW->setText(QString::number(Stored(F::BracingRequiredEW), 'f', 2));
}

void TFormVeskBracingFloorDataEditor::FillFasteners() {
  cbFastener->clear();
  const VeskBracingModelClass* m = model();
  const VeskBracingFloorDataClass* floor = p_Floor.get();
  const VeskBracingCommonDataCollectionClass* library = m ? m->bracingLibrary() : nullptr;
  // Combo box rows count from 0 and library groups from 1, so row 2 is group 3. This holds because
  // InitialiseControls adds the groups in library order without gaps.
  const VeskBracingFastenerGroupClass* group =
      library && cbFastenerGroup->currentIndex() >= 0 ? library->GetFastenerGroup(cbFastenerGroup->currentIndex() + 1)
                                                      : nullptr;
  // The list was cleared above, so without a group or a floor it stays empty rather than keeping
  // the fasteners of the previous group.
  if (!group || !floor) return;
  for (int i = 1; i <= group->numberOfFasteners(); ++i) cbFastener->addItem(group->GetFastener(i)->name());
  cbFastener->setCurrentIndex(cbFastener->findText(floor->fastenerName(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

void TFormVeskBracingFloorDataEditor::LeaveName() {
  VeskBracingFloorDataClass* floor = p_Floor.get();
  const VeskBracingModelClass* m = model();
  if (!floor || !m) return;
  // Told whatever the validation state: a floor needs its own name.
  LeaveCheckedName(ebFloorName, VeskBracingFloorDataRules::CheckName(*m, floor, ebFloorName->text()), floor->name(),
                   [this, floor](const QString& name) {
                     // A CAD file name that was the floor's name follows it: the
                     // drawing is not written under a name the floor left.
                     const QString before = floor->name();
                     // The old name is read before this line, as the comparison below needs it.
                     floor->setName(name);
                     // With floor "Floor 1", a CAD name of "floor 1" or a blank one becomes
                     // "Ground" when the floor is renamed to "Ground"; a CAD name of "Plan A" was
                     // chosen separately and stays.
                     const QString cad = floor->CADFileName().trimmed();
                     if (cad.isEmpty() || cad.compare(before, Qt::CaseInsensitive) == 0) {
                       floor->setCADFileName(name);
                       // The print frame does not read the floor again by itself here, and OK
                       // checks the text of this field, so it has to be brought in line.
                       FramePrint->ebCADFileName->setText(name);
                     }
                   });
}

void TFormVeskBracingFloorDataEditor::LeaveNumber(QLineEdit* edit, F field) {
  VeskBracingFloorDataClass* floor = p_Floor.get();
  const VeskBracingModelClass* m = model();
  if (!floor || !m) return;
  const TVeskNumberRule& rule = VeskBracingFloorDataRules::Rule(field);
  double value = 0;
  // The rule compares the text with the stored value and reports the outcome; any outcome other
  // than Refused or Accepted passes through without a message and without a change to the floor.
  const TVeskNumberRule::Exit exit = rule.Leave(edit->text(), Stored(field), value);
  if (exit == TVeskNumberRule::Exit::Refused) {
    // ignoreValidate silences the message only; the refused text is still replaced by the stored
    // value at the end.
    if (!ignoreValidate) ShowErrorMessage(rule.message);
  } else if (exit == TVeskNumberRule::Exit::Accepted) {
    // The level is the one field also checked against the rest of the model, after its own rule
    // has accepted it. A clash is reported and the old level stays.
    const QString clash = field == F::FloorLevel ? VeskBracingFloorDataRules::CheckLevel(*m, floor, value) : QString();
    if (!clash.isEmpty()) {
      ShowErrorMessage(clash);
    } else {
      switch (field) {
        // The three lengths are stored as whole numbers and the cast cuts towards zero, so 2700.9
        // would be kept as 2700. The bracing demands keep their fraction.
        case F::FloorLevel: floor->setFloorLevel(std::int32_t(value)); break;
        case F::WallHeight: floor->setWallHeight(std::int32_t(value)); break;
        case F::FloorDepth: floor->setFloorDepth(std::int32_t(value)); break;
        case F::BracingRequiredNS: floor->setBracingRequiredNS(value); break;
        case F::BracingRequiredEW: floor->setBracingRequiredEW(value); break;
      }
    }
  }
  // The stored value, whatever was typed.
  ShowNumbers();
}

void TFormVeskBracingFloorDataEditor::ActionOKExecute() {
  VeskBracingFloorDataClass* floor = p_Floor.get();
  const VeskBracingModelClass* m = model();
  if (floor && m) {
    // Begins with the stored level and then reads the field, so that the check covers what the
    // field shows now, even if it has not been left yet.
    double level = floor->floorLevel();
    VeskBracingFloorDataRules::Rule(F::FloorLevel).Read(ebFloorLevel->text(), level);
    bool focusCAD = false;
    const QString refused =
        VeskBracingFloorDataRules::CheckOK(*m, *floor, level, FramePrint->ebCADFileName->text(), focusCAD);
    // Returning before the base call keeps the dialog open, with the entries as they are, for the
    // user to correct.
    if (!refused.isEmpty()) {
      ShowErrorMessage(refused);
      if (focusCAD) {
        // The CAD file name is on the Print tab, which must be in front before its field can
        // usefully take the focus.
        pcMain->setCurrentWidget(FramePrint);
        FramePrint->ebCADFileName->setFocus();
      }
      return;
    }
  }
  // Also reached without a floor or a model, where there is nothing to check.
  TFormVeskBaseEditor::ActionOKExecute();
}
