/*
 * Edits one library type, a wall bracing or a wall opening, told apart by the class of the object
 * behind bracingVoid. InitialiseControls makes that object the library's current void, records a
 * snapshot and lets ShowVoid fill the fields. Colour, picture and kind are written to the object
 * as they are chosen, so the snapshot has to come before them; name, sizes, rating and notes wait
 * in the widgets. On OK the spell check runs, SaveVoid checks and stores the fields, and the
 * library is saved unless a list editor opened the form. A refused field or a failed save keeps
 * the form open.
 */
#include "VeskBracingVoidDetailsEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

using namespace bracing_library_editing;

namespace {

// Starting sizes in millimetres for the two initial size lists. The lists are editable, so a
// stored or typed size need not be among them.
constexpr int kLengthPresets[] = {450, 600, 900, 1200, 1800, 2100, 2400, 2700, 3000, 3300, 3600};
constexpr int kHeightPresets[] = {900, 1200, 1500, 1800, 2100, 2400, 2700, 3000, 3600, 4200};
// Sizes beyond 100 m and ratings beyond 1000 kN are no panel's.
constexpr double kSizeMax = 100000;
constexpr double kCapacityMax = 1000;

// The array comes in by reference so that N is deduced, and the tables of 11 and 10 sizes need no
// separate length. Each item holds its number twice: ShowVoid finds a stored size by the int data,
// SaveVoid finds a typed one by the text.
template <size_t N>
QComboBox* PresetList(QWidget* parent, const char* name, const int (&presets)[N]) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setEditable(true);
  // With Qt's default policy, Enter would append the typed text as an item without data, and
  // SaveVoid would then read that item's size as 0.
  list->setInsertPolicy(QComboBox::NoInsert);
  for (int v : presets) list->addItem(QString::number(v), v);
  return list;
}

// The sizes of one direction, read before anything is stored.
struct Sizes {
  std::int32_t minimum = 0, maximum = 0, initial = 0, increment = 0;
};

}  // namespace

// Builds and wires the widgets without reading bracingVoid, which the opener sets later. The
// handlers that write to the void therefore test the pointer when they run.
TFormVeskBracingVoidDetailsEditor::TFormVeskBracingVoidDetailsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingVoidDetailsEditor"));
  setWindowTitle(QStringLiteral("Wall void details editor"));
  helpKeyword = QStringLiteral("Standard_voids_and_openings");
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QFormLayout;
  main->addLayout(left, 1);
  ebBracingVoidName = new TVeskAddictSpellEdit(PanelMain);
  ebBracingVoidName->setObjectName(QStringLiteral("ebBracingVoidName"));
  ebBracingVoidName->setMaxLength(80);
  lbName = new QLabel(PanelMain);
  left->addRow(lbName, ebBracingVoidName);
  cbBracingVoidType = new QComboBox(PanelMain);
  cbBracingVoidType->setObjectName(QStringLiteral("cbBracingVoidType"));
  lbType = new QLabel(PanelMain);
  left->addRow(lbType, cbBracingVoidType);
  chbAxialCapacity = new QCheckBox(QStringLiteral("Axial capacity"), PanelMain);
  chbFrontPosition = new QCheckBox(QStringLiteral("On front side"), PanelMain);
  pbColor = new TVeskColorBox(PanelMain);
  pbColor->setObjectName(QStringLiteral("pbColor"));
  left->addRow(chbAxialCapacity, chbFrontPosition);
  left->addRow(QStringLiteral("Color"), pbColor);
  // SaveVoid has no colour step, so a chosen colour reaches the void through this handler alone.
  pbColor->onChosen = [this](TColor c) {
    if (bracingVoid) bracingVoid->setColor(c);
  };

  // Both pages exist as long as the form does. ShowVoid raises the one that fits the object's
  // class, and SaveVoid reads the fields by the same class test.
  pcVoid = new QStackedWidget(PanelMain);
  tsBracing = new QWidget(pcVoid);
  auto* b = new QFormLayout(tsBracing);
  ebBracingCapacity = NumberField(tsBracing, "ebBracingCapacity");
  clbBracingCapacityUnit = new QLabel(tsBracing);
  clbBracingCapacityUnit->setObjectName(QStringLiteral("clbBracingCapacityUnit"));
  auto* capacityRow = new QHBoxLayout;
  capacityRow->addWidget(ebBracingCapacity);
  capacityRow->addWidget(clbBracingCapacityUnit);
  capacityRow->addStretch(1);
  b->addRow(QStringLiteral("Capacity"), capacityRow);
  ebFastenerSpacing = NumberField(tsBracing, "ebFastenerSpacing");
  auto* spacingRow = new QHBoxLayout;
  spacingRow->addWidget(ebFastenerSpacing);
  spacingRow->addWidget(new QLabel(QStringLiteral("mm"), tsBracing));
  spacingRow->addStretch(1);
  b->addRow(QStringLiteral("Fastener spacing"), spacingRow);
  tsOpening = new QWidget(pcVoid);
  auto* o = new QFormLayout(tsOpening);
  sebFoldCount = new QSpinBox(tsOpening);
  sebFoldCount->setObjectName(QStringLiteral("sebFoldCount"));
  // A spin box clamps what it is given: a stored fold count of 0 would show as 1, and OK would
  // then store 1.
  sebFoldCount->setRange(1, 10);
  o->addRow(QStringLiteral("Fold count"), sebFoldCount);
  chbHasCavity = new QCheckBox(QStringLiteral("Has cavity"), tsOpening);
  chbLeftCavity = new QCheckBox(QStringLiteral("On left side"), tsOpening);
  o->addRow(chbHasCavity);
  o->addRow(chbLeftCavity);
  pcVoid->addWidget(tsBracing);
  pcVoid->addWidget(tsOpening);
  left->addRow(pcVoid);

  // Builds the group for one direction and hands its four widgets back through the reference
  // parameters, so one piece of code serves both length and height. The names must come in the
  // order minimum, maximum, initial, increment; the flag picks the preset table.
  const auto sizesBox = [this](const char* title, QLineEdit*& minimum, QLineEdit*& maximum, QComboBox*& initial,
                               QLineEdit*& increment, const char* names[4], bool length) {
    auto* box = new QGroupBox(QString::fromLatin1(title), PanelMain);
    auto* f = new QFormLayout(box);
    minimum = NumberField(box, names[0]);
    maximum = NumberField(box, names[1]);
    initial = length ? PresetList(box, names[2], kLengthPresets) : PresetList(box, names[2], kHeightPresets);
    increment = NumberField(box, names[3]);
    f->addRow(QStringLiteral("Minimum"), minimum);
    f->addRow(QStringLiteral("Maximum"), maximum);
    f->addRow(QStringLiteral("Initial"), initial);
    f->addRow(QStringLiteral("Increment"), increment);
    return box;
  };
  const char* lengthNames[4] = {"ebMinimumLength", "ebMaximumLength", "cbLengthInitial", "ebLengthIncrement"};
  const char* heightNames[4] = {"ebMinimumHeight", "ebMaximumHeight", "cbHeightInitial", "ebHeightIncrement"};
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(
      sizesBox(" Length ", ebMinimumLength, ebMaximumLength, cbLengthInitial, ebLengthIncrement, lengthNames, true));
  sizes->addWidget(
      sizesBox(" Height ", ebMinimumHeight, ebMaximumHeight, cbHeightInitial, ebHeightIncrement, heightNames, false));
  left->addRow(sizes);
  rebNotes = new QTextEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  // Pasted text loses its formatting here, which fits SaveVoid: it reads the notes back as plain
  // text.
  rebNotes->setAcceptRichText(false);
  left->addRow(QStringLiteral("Notes"), rebNotes);
  // The picture is chosen, never typed.
  ebLogoFileName = new QLineEdit(PanelMain);
  ebLogoFileName->setObjectName(QStringLiteral("ebLogoFileName"));
  ebLogoFileName->setReadOnly(true);
  btnLogoFile = new QPushButton(QStringLiteral("..."), PanelMain);
  // Push buttons in a dialog are auto default unless told otherwise, and Enter in a field could
  // then open the file dialog.
  btnLogoFile->setAutoDefault(false);
  auto* logoRow = new QHBoxLayout;
  logoRow->addWidget(ebLogoFileName, 1);
  logoRow->addWidget(btnLogoFile);
  left->addRow(QStringLiteral("Image file name"), logoRow);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setAutoDefault(false);
  left->addRow(btnSpellCheck);
  pbLogo = new TVeskPictureBox(PanelMain);
  pbLogo->setObjectName(QStringLiteral("pbLogo"));
  main->addWidget(pbLogo, 1);

  connect(btnLogoFile, &QPushButton::clicked, this, [this] {
    const QString file = ChoosePictureFile(this, QStringLiteral("Image file name"), programPath);
    // An empty name means that no file was chosen, and the present picture stays.
    if (!file.isEmpty()) TakeImageFile(file);
  });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckNames(true); });
  connect(chbAxialCapacity, &QCheckBox::toggled, this, [this] { ShowCapacityUnit(); });
  // activated fires for a user's choice but not for the clear, addItem and setCurrentIndex calls
  // in ShowVoid, so refilling the list can't overwrite the stored kind.
  connect(cbBracingVoidType, &QComboBox::activated, this, [this] {
    if (!bracingVoid || cbBracingVoidType->currentIndex() < 0) return;
    bracingVoid->setBracingVoidType(BracingVoidTypeSet(cbBracingVoidType->currentData().toInt()));
    // Must follow the store above, since the boxes are shown by the kind held in the void, not by
    // the list.
    ShowCavityBoxes();
  });
  // The title follows the typing, while the void keeps its old name until SaveVoid. textEdited is
  // silent when ShowVoid sets the text, so InitialiseControls sets the title itself.
  connect(ebBracingVoidName, &QLineEdit::textEdited, this,
          [this](const QString& text) { setWindowTitle(QStringLiteral("Edit '%1' details").arg(text)); });
  resize(909, 538);
}

// The library pointer is tested before each use in this form. Without a library there is no
// snapshot and no check for a duplicate name.
void TFormVeskBracingVoidDetailsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_CommonDataCollection = LibraryOf(model);
}

// Goes by the class of the object, not by its kind, so the answer holds while the user changes the
// kind. A null bracingVoid gives false, because a dynamic_cast of null is null.
bool TFormVeskBracingVoidDetailsEditor::isBracing() const {
  return dynamic_cast<VeskBracingCommonWallBracingClass*>(bracingVoid) != nullptr;
}

void TFormVeskBracingVoidDetailsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_CommonDataCollection && bracingVoid) {
    p_CommonDataCollection->setCurrentVoid(bracingVoid);
    // Has to be taken before the user can reach the colour, picture and kind controls, or it would
    // hold values already changed.
    RecordSnapshot(*this, urest_BracingVoid);
  }
  // With no void the panel is disabled and the fields stay unfilled; OK then ends in reject.
  PanelMain->setEnabled(bracingVoid != nullptr);
  if (!bracingVoid) return;
  setWindowTitle(QStringLiteral("Edit '%1' details").arg(bracingVoid->name()));
  lbName->setText(isBracing() ? QStringLiteral("Bracing name") : QStringLiteral("Opening name"));
  lbType->setText(isBracing() ? QStringLiteral("Bracing type") : QStringLiteral("Opening type"));
  // A type the walls' panels or openings use keeps its kind here.
  cbBracingVoidType->setEnabled(!editMode);
  ShowVoid();
}

// Changes the label and not the number: 6.00 kN/m becomes 6.00 kN when the box is ticked. ShowVoid
// calls this too, because toggled is not emitted when setChecked leaves the state as it was.
void TFormVeskBracingVoidDetailsEditor::ShowCapacityUnit() {
  clbBracingCapacityUnit->setText(chbAxialCapacity->isChecked() ? QStringLiteral("kN") : QStringLiteral("kN/m"));
}

// The boxes are hidden but keep their state, and SaveVoid stores that state for an opening of
// another kind as well.
void TFormVeskBracingVoidDetailsEditor::ShowCavityBoxes() {
  const bool door = bracingVoid && bracingVoid->bracingVoidType() == bvt_Door;
  chbHasCavity->setVisible(door);
  chbLeftCavity->setVisible(door);
}

// Needs a bracingVoid, which it dereferences at once; InitialiseControls returns before this call
// when there is none.
void TFormVeskBracingVoidDetailsEditor::ShowVoid() {
  VeskBracingCommonVoidClass& v = *bracingVoid;
  ebBracingVoidName->setText(v.name());
  if (auto* panel = dynamic_cast<VeskBracingCommonWallBracingClass*>(&v)) {
    // Two decimals are shown, so a stored 5.256 appears as 5.26, and this text is what SaveVoid
    // reads back.
    ebBracingCapacity->setText(QString::number(panel->bracingCapacity(), 'f', 2));
    ebFastenerSpacing->setText(QString::number(panel->fastenerSpacing()));
    chbFrontPosition->setChecked(panel->frontPosition());
    chbAxialCapacity->setChecked(panel->axialCapacity());
    pcVoid->setCurrentWidget(tsBracing);
  } else if (auto* opening = dynamic_cast<VeskBracingCommonWallOpeningClass*>(&v)) {
    sebFoldCount->setValue(opening->foldCount());
    chbHasCavity->setChecked(opening->hasCavity());
    chbLeftCavity->setChecked(opening->leftCavity());
    pcVoid->setCurrentWidget(tsOpening);
  }
  ShowCapacityUnit();
  ShowCavityBoxes();
  ebMinimumLength->setText(QString::number(v.lengthMinimum()));
  ebMaximumLength->setText(QString::number(v.lengthMaximum()));
  ebLengthIncrement->setText(QString::number(v.lengthIncrement()));
  // findData gives -1 for a size that is no preset, which leaves no item selected, so the text is
  // set separately. A length of 2400 selects index 6; 2250 selects nothing and just shows as text.
  cbLengthInitial->setCurrentIndex(cbLengthInitial->findData(v.lengthInitial()));
  cbLengthInitial->setEditText(QString::number(v.lengthInitial()));
  ebMinimumHeight->setText(QString::number(v.heightMinimum()));
  ebMaximumHeight->setText(QString::number(v.heightMaximum()));
  ebHeightIncrement->setText(QString::number(v.heightIncrement()));
  cbHeightInitial->setCurrentIndex(cbHeightInitial->findData(v.heightInitial()));
  cbHeightInitial->setEditText(QString::number(v.heightInitial()));
  cbBracingVoidType->clear();
  const int first = isBracing() ? bvt_DiagonalLeft : bvt_Door;
  const int last = isBracing() ? bvt_Playwood : bvt_Opening;
  // Counts through the enum, so the kinds of one class must have consecutive values. A kind added
  // outside the run from first to last would not be offered.
  for (int t = first; t <= last; ++t) cbBracingVoidType->addItem(BracingVoidTypeText(BracingVoidTypeSet(t)), t);
  cbBracingVoidType->setCurrentIndex(cbBracingVoidType->findData(int(v.bracingVoidType())));
  pbColor->setColor(v.color());
  // The field shows the bare file name and the tooltip the whole path, so the field's text can't
  // be used as the path.
  ebLogoFileName->setText(QFileInfo(v.imagePath()).fileName());
  ebLogoFileName->setToolTip(v.imagePath());
  pbLogo->setPicture(LoadLibraryPicture(v.imagePath(), veskSystemData()));
  rebNotes->setPlainText(NotesText(v.notes()));
}

// Shows what the void returns after the store rather than the argument, so field, tooltip and
// picture agree with what the void really holds.
void TFormVeskBracingVoidDetailsEditor::TakeImageFile(const QString& path) {
  if (!bracingVoid) return;
  bracingVoid->setImagePath(path.trimmed());
  ebLogoFileName->setText(QFileInfo(bracingVoid->imagePath()).fileName());
  ebLogoFileName->setToolTip(bracingVoid->imagePath());
  pbLogo->setPicture(LoadLibraryPicture(bracingVoid->imagePath(), veskSystemData()));
}

// The button passes true and OK passes false, so the shared check can tell a request from the
// automatic run.
void TFormVeskBracingVoidDetailsEditor::SpellCheckNames(bool explicitCheck) {
  SpellCheckNameAndNotes(this, ebBracingVoidName, rebNotes, explicitCheck);
}

// Checks the name, then the sizes, then a panel's capacity and fastener spacing, and stores once
// all have passed. False means a field was refused and the void is as it was before the call.
// bracingVoid must not be null.
bool TFormVeskBracingVoidDetailsEditor::SaveVoid() {
  VeskBracingCommonVoidClass& v = *bracingVoid;
  const VeskSystemDataClass* s = veskSystemData();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  const QString what = isBracing() ? QStringLiteral("Bracing") : QStringLiteral("Opening");
  const QString name = ebBracingVoidName->text().trimmed();
  // The casts rest on isBracing having settled the class: a void that is no wall bracing is taken
  // to be a wall opening.
  const bool taken = p_CommonDataCollection &&
                     (isBracing() ? p_CommonDataCollection->WallBracingNameAlreadyExists(
                                        name, static_cast<VeskBracingCommonWallBracingClass*>(&v))
                                  : p_CommonDataCollection->WallOpeningNameAlreadyExists(
                                        name, static_cast<VeskBracingCommonWallOpeningClass*>(&v)));
  if (name.isEmpty() || taken) {
    ShowMessageDialog(this, &dimmer,
                      name.isEmpty() ? QStringLiteral("No %1 name has been entered.").arg(what)
                                     : QStringLiteral("%1 name \"%2\" already exists.").arg(what, name),
                      helpKeyword);
    ebBracingVoidName->setFocus();
    return false;
  }
  // Every field is read before any is stored: a refusal changes nothing.
  const auto readSizes = [&](QLineEdit* minimum, QLineEdit* maximum, QComboBox* initial, QLineEdit* increment,
                             const QString& direction, std::int32_t stored, Sizes& out) {
    // The chain stops at the first refused field, so the fields after it are not read and the user
    // deals with one at a time.
    if (!ReadWholeField(minimum, QStringLiteral("Minimum ") + direction, 0, kSizeMax, this, s, helpKeyword,
                        out.minimum) ||
        !ReadWholeField(maximum, QStringLiteral("Maximum ") + direction, 0, kSizeMax, this, s, helpKeyword,
                        out.maximum) ||
        !ReadWholeField(increment, direction + QStringLiteral(" increment"), 0, kSizeMax, this, s, helpKeyword,
                        out.increment))
      return false;
    // The text is read instead of the current index, which can still point at an earlier preset
    // after typing. "2400" matches a preset and takes its data; "2250" matches none and goes
    // through the number rule below.
    const QString text = initial->currentText().trimmed();
    const int preset = initial->findText(text);
    out.initial = stored;
    if (preset >= 0) {
      out.initial = initial->itemData(preset).toInt();
      return true;
    }
    double typed = 0;
    const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Initial ") + direction, 0, kSizeMax, true);
    if (rule.Read(text, typed)) {
      // An accepted size is at most 100000, well within 32 bits, so the cast can't overflow.
      out.initial = std::int32_t(typed);
      return true;
    }
    TVeskEntryTeller{this, s, helpKeyword, false}.Tell(rule.message);
    initial->setFocus();
    return false;
  };
  Sizes length, height;
  if (!readSizes(ebMinimumLength, ebMaximumLength, cbLengthInitial, ebLengthIncrement, QStringLiteral("length"),
                 v.lengthInitial(), length) ||
      !readSizes(ebMinimumHeight, ebMaximumHeight, cbHeightInitial, ebHeightIncrement, QStringLiteral("height"),
                 v.heightInitial(), height))
    return false;
  double capacity = 0;
  std::int32_t spacing = 0;
  // Null for an opening, which has no rating or fastener spacing here; both checks are then passed
  // over and the two zeros stay unused.
  auto* panel = dynamic_cast<VeskBracingCommonWallBracingClass*>(&v);
  if (panel) {
    const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Capacity"), 0, kCapacityMax);
    if (!rule.Read(ebBracingCapacity->text().trimmed(), capacity)) {
      TVeskEntryTeller{this, s, helpKeyword, false}.Tell(rule.message);
      ebBracingCapacity->setFocus();
      return false;
    }
    if (!ReadWholeField(ebFastenerSpacing, QStringLiteral("Fastener spacing"), 0, kSizeMax, this, s, helpKeyword,
                        spacing))
      return false;
  }
  v.setName(name);
  if (panel) {
    panel->setBracingCapacity(capacity);
    panel->setFastenerSpacing(spacing);
    panel->setFrontPosition(chbFrontPosition->isChecked());
    panel->setAxialCapacity(chbAxialCapacity->isChecked());
  } else if (auto* opening = dynamic_cast<VeskBracingCommonWallOpeningClass*>(&v)) {
    opening->setFoldCount(sebFoldCount->value());
    opening->setHasCavity(chbHasCavity->isChecked());
    opening->setLeftCavity(chbLeftCavity->isChecked());
  }
  v.setLengthMinimum(length.minimum);
  v.setLengthMaximum(length.maximum);
  v.setLengthIncrement(length.increment);
  v.setLengthInitial(length.initial);
  v.setHeightMinimum(height.minimum);
  v.setHeightMaximum(height.maximum);
  v.setHeightIncrement(height.increment);
  v.setHeightInitial(height.initial);
  // The index is -1 when the stored kind was not in the list. currentData would then convert to 0,
  // so the void keeps its kind instead.
  if (cbBracingVoidType->currentIndex() >= 0)
    v.setBracingVoidType(BracingVoidTypeSet(cbBracingVoidType->currentData().toInt()));
  // Counterpart of NotesText in ShowVoid: notes pass through one on the way in and the other on
  // the way out, so change them as a pair.
  v.setNotes(StoredNotes(rebNotes->toPlainText()));
  return true;
}

void TFormVeskBracingVoidDetailsEditor::ActionOKExecute() {
  // OK can be triggered from the keyboard while a field still has the focus. Moving it lets that
  // field finish its edit before the values are read.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!bracingVoid) return reject();
  // Comes before SaveVoid, which reads the same name and notes fields, so that a correction made
  // here is what gets stored.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckNames(false);
  if (!SaveVoid()) return;
  // From the list editor the file waits for that editor's OK: its Cancel
  // must find no trace of this void on disk.
  if (!openedByListEditor && !SaveLibrary(this, veskModel(), veskSystemData())) return;
  // When SaveLibrary fails this is not reached: the form stays open, with the new values already
  // in the void.
  accept();
}
