/*
 * Edits one wall definition: its leaf and gap thicknesses, colours, texture, notes and the plaster
 * and nominal fastener defaults. InitialiseControls records a snapshot and ShowWallDefinition
 * fills the fields; the fastener list depends on the group list and is refilled when the group
 * changes. Colours and texture go into wallDefinition as they are chosen, the rest in
 * SaveWallDefinition on OK, after all checks have passed. The form changes the object in memory
 * and does not write the library to disk.
 */
#include "VeskBracingWallDefinitionDetailsEditor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskEditControls.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

using namespace bracing_library_editing;

namespace {

// A text's position is the number that OK casts to PlasterTypeSet, so the order must follow that
// enum. The joint texts below relate to FastenerTypeSet in the same way: JD4 at index 3 is stored
// as 3. The loops that fill the lists repeat the lengths 4 and 6, so a new text needs its loop
// raised too.
const char* const kPlasterTexts[] = {"No plaster", "Plaster inside", "Plaster outside", "Plaster on both sides"};
const char* const kJointTexts[] = {"J2", "J3", "J4", "JD4", "JD5", "JD6"};
// A leaf thicker than a metre is no wall leaf.
constexpr double kThicknessMax = 1000;

// The field and its unit, which turns bold while the field has the focus.
QWidget* WithUnit(QWidget* parent, QWidget* field, const char* unit, TVeskFocusLabels* focus) {
  auto* row = new QWidget(parent);
  auto* h = new QHBoxLayout(row);
  h->setContentsMargins(0, 0, 0, 0);
  // The layout makes row the parent of the field, whatever parent the field was created with, so
  // the two are shown and destroyed together.
  h->addWidget(field);
  auto* label = new QLabel(QString::fromLatin1(unit), row);
  h->addWidget(label);
  focus->Add(field, label);
  // Takes up the spare width, which keeps the unit next to its field.
  h->addStretch(1);
  return row;
}

// A value that is not in the list gives -1 from findData and leaves nothing selected.
void SelectByValue(QComboBox* list, int value) { list->setCurrentIndex(list->findData(value)); }

}  // namespace

TFormVeskBracingWallDefinitionDetailsEditor::TFormVeskBracingWallDefinitionDetailsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingWallDefinitionDetailsEditor"));
  setWindowTitle(QStringLiteral("Wall definition details editor"));
  helpKeyword = QStringLiteral("Adding_a_wall_definition");
  // The setting is looked up when the function is called, not now, because the constructor has no
  // system data to read. Missing system data counts as switched off.
  auto* focus = new TVeskFocusLabels(this, [this] {
    const VeskSystemDataClass* s = veskSystemData();
    return s && s->systemData.ShowFocusColor;
  });
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QFormLayout;
  main->addLayout(left, 1);
  ebWallDefinitionName = new TVeskAddictSpellEdit(PanelMain);
  ebWallDefinitionName->setObjectName(QStringLiteral("ebWallDefinitionName"));
  ebWallDefinitionName->setMaxLength(80);
  left->addRow(QStringLiteral("Definition name"), ebWallDefinitionName);
  ebInThickness = NumberField(PanelMain, "ebInThickness");
  ebGapThickness = NumberField(PanelMain, "ebGapThickness");
  ebOutThickness = NumberField(PanelMain, "ebOutThickness");
  left->addRow(QStringLiteral("In thickness"), WithUnit(PanelMain, ebInThickness, "mm", focus));
  left->addRow(QStringLiteral("Gap thickness"), WithUnit(PanelMain, ebGapThickness, "mm", focus));
  left->addRow(QStringLiteral("Out thickness"), WithUnit(PanelMain, ebOutThickness, "mm", focus));
  pbInColor = new TVeskColorBox(PanelMain);
  pbInColor->setObjectName(QStringLiteral("pbInColor"));
  pbOutColour = new TVeskColorBox(PanelMain);
  pbOutColour->setObjectName(QStringLiteral("pbOutColour"));
  left->addRow(QStringLiteral("In colour"), pbInColor);
  left->addRow(QStringLiteral("Out colour"), pbOutColour);
  // The colours go into the definition at once; Cancel takes them back.
  pbInColor->onChosen = [this](TColor c) {
    if (wallDefinition) wallDefinition->setInColor(c);
  };
  pbOutColour->onChosen = [this](TColor c) {
    if (wallDefinition) wallDefinition->setOutColor(c);
  };

  auto* defaults = new QGroupBox(QStringLiteral(" Default wall data "), PanelMain);
  auto* d = new QFormLayout(defaults);
  cbDefaultApplyPlaster = new QComboBox(defaults);
  cbDefaultApplyPlaster->setObjectName(QStringLiteral("cbDefaultApplyPlaster"));
  for (int i = 0; i < 4; ++i) cbDefaultApplyPlaster->addItem(QString::fromLatin1(kPlasterTexts[i]), i);
  cbFastenerGroup = new QComboBox(defaults);
  cbFastenerGroup->setObjectName(QStringLiteral("cbFastenerGroup"));
  cbFastener = new QComboBox(defaults);
  cbFastener->setObjectName(QStringLiteral("cbFastener"));
  cbFastenerType = new QComboBox(defaults);
  cbFastenerType->setObjectName(QStringLiteral("cbFastenerType"));
  for (int i = 0; i < 6; ++i) cbFastenerType->addItem(QString::fromLatin1(kJointTexts[i]), i);
  sebDefaultFastenerSpacing = new QSpinBox(defaults);
  sebDefaultFastenerSpacing->setObjectName(QStringLiteral("sebDefaultFastenerSpacing"));
  // A stored spacing outside the range is clamped: 50 would show as 100, and OK would store 100.
  // The step of 50 governs the arrows alone, so 325 can still be typed.
  sebDefaultFastenerSpacing->setRange(100, 3000);
  sebDefaultFastenerSpacing->setSingleStep(50);
  d->addRow(QStringLiteral("Apply plaster to"), cbDefaultApplyPlaster);
  d->addRow(QStringLiteral("Nominal fastener group"), cbFastenerGroup);
  d->addRow(QStringLiteral("Nominal fastener type"), cbFastener);
  d->addRow(QStringLiteral("Nominal fastener joint type"), cbFastenerType);
  d->addRow(QStringLiteral("Nominal fastener spacing"), WithUnit(defaults, sebDefaultFastenerSpacing, "mm", focus));
  left->addRow(defaults);
  // This signal fires for changes made by code as well as by the user, which is why
  // ShowWallDefinition blocks it while filling the groups.
  connect(cbFastenerGroup, &QComboBox::currentIndexChanged, this, [this] { FillNominalFastenerList(); });

  ebTextureFileName = new QLineEdit(PanelMain);
  ebTextureFileName->setObjectName(QStringLiteral("ebTextureFileName"));
  ebTextureFileName->setMaxLength(255);
  btnTextureFile = new QPushButton(QStringLiteral("..."), PanelMain);
  btnTextureFile->setAutoDefault(false);
  auto* textureRow = new QWidget(PanelMain);
  auto* tr = new QHBoxLayout(textureRow);
  tr->setContentsMargins(0, 0, 0, 0);
  tr->addWidget(ebTextureFileName, 1);
  tr->addWidget(btnTextureFile);
  left->addRow(QStringLiteral("Texture file name"), textureRow);
  // Fires on Enter and when the field loses the focus. SaveWallDefinition has no texture step, so
  // a typed path reaches the definition this way alone.
  connect(ebTextureFileName, &QLineEdit::editingFinished, this, [this] { TakeTextureFile(ebTextureFileName->text()); });
  connect(btnTextureFile, &QPushButton::clicked, this, [this] { ChooseTextureFile(); });
  rebNotes = new QTextEdit(PanelMain);
  rebNotes->setObjectName(QStringLiteral("rebNotes"));
  rebNotes->setAcceptRichText(false);
  left->addRow(QStringLiteral("Notes"), rebNotes);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setAutoDefault(false);
  left->addRow(btnSpellCheck);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckNames(true); });

  pbLogo = new TVeskPictureBox(PanelMain);
  pbLogo->setObjectName(QStringLiteral("pbLogo"));
  main->addWidget(pbLogo, 1);
  connect(ebWallDefinitionName, &QLineEdit::textEdited, this,
          [this](const QString& text) { setWindowTitle(QStringLiteral("Edit '%1' details").arg(text)); });
  resize(809, 538);
}

// The library may be absent: the group and fastener lists then stay empty, and the check for a
// duplicate name is skipped.
void TFormVeskBracingWallDefinitionDetailsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_CommonDataCollection = LibraryOf(model);
}

void TFormVeskBracingWallDefinitionDetailsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_CommonDataCollection && wallDefinition) {
    p_CommonDataCollection->setCurrentWallDefinition(wallDefinition);
    // Has to be taken before the colour and texture handlers can write to the definition, or it
    // would hold values already changed.
    RecordSnapshot(*this, urest_BracingWallDefinition);
  }
  PanelMain->setEnabled(wallDefinition != nullptr);
  if (wallDefinition) setWindowTitle(QStringLiteral("Edit '%1' details").arg(wallDefinition->name()));
  ShowWallDefinition();
}

void TFormVeskBracingWallDefinitionDetailsEditor::ShowWallDefinition() {
  if (!wallDefinition) return;
  const VeskBracingWallDefinitionClass& w = *wallDefinition;
  ebWallDefinitionName->setText(w.name());
  ebOutThickness->setText(QString::number(w.outThickness()));
  ebInThickness->setText(QString::number(w.inThickness()));
  ebGapThickness->setText(QString::number(w.gapThickness()));
  pbOutColour->setColor(w.outColor());
  pbInColor->setColor(w.inColor());
  SelectByValue(cbDefaultApplyPlaster, w.plasterType());
  {
    // Clearing, adding the first item and selecting each change the current index, and each would
    // refill the fastener list from a half-filled group list. The blocker ends with this scope, so
    // later choices by the user are heard again.
    const QSignalBlocker block(cbFastenerGroup);
    cbFastenerGroup->clear();
    // Groups are numbered from 1 up to and including the count. The library test sits in the loop
    // condition, so without a library no group is added.
    for (int i = 1; p_CommonDataCollection && i <= p_CommonDataCollection->numberOfFastenerGroups(); ++i)
      cbFastenerGroup->addItem(p_CommonDataCollection->GetFastenerGroup(i)->name());
    // MatchFixedString ignores case, so a stored name finds its group even if the capitals differ.
    // A name that is not found gives -1 and no selection.
    cbFastenerGroup->setCurrentIndex(cbFastenerGroup->findText(w.fastenerGroupName(), Qt::MatchFixedString));
  }
  // Called by hand because the signal was blocked above. It must come after the group is selected,
  // since it reads the group from that list.
  FillNominalFastenerList();
  SelectByValue(cbFastenerType, w.fastenerType());
  sebDefaultFastenerSpacing->setValue(w.fastenerSpacing());
  ebTextureFileName->setText(w.textureImage());
  ebTextureFileName->setToolTip(w.textureImage());
  pbLogo->setPicture(LoadLibraryPicture(w.textureImage(), veskSystemData()));
  rebNotes->setPlainText(NotesText(w.notes()));
}

// Selects the fastener whose name the definition holds. Changing to a group without that name
// leaves nothing selected, and changing back selects it again, because the definition keeps its
// stored name until OK.
void TFormVeskBracingWallDefinitionDetailsEditor::FillNominalFastenerList() {
  cbFastener->clear();
  const VeskBracingFastenerGroupClass* group =
      p_CommonDataCollection && cbFastenerGroup->currentIndex() >= 0
          ? p_CommonDataCollection->GetFastenerGroupByName(cbFastenerGroup->currentText())
          : nullptr;
  // With no library, no selected group or no group of that name, the list stays empty.
  if (!group) return;
  for (int i = 1; i <= group->numberOfFasteners(); ++i) cbFastener->addItem(group->GetFastener(i)->name());
  if (wallDefinition)
    cbFastener->setCurrentIndex(cbFastener->findText(wallDefinition->fastenerName(), Qt::MatchFixedString));
}

// Serves both the typed field and the file dialog. An emptied field stores an empty path.
void TFormVeskBracingWallDefinitionDetailsEditor::TakeTextureFile(const QString& path) {
  if (!wallDefinition) return;
  const QString text = path.trimmed();
  wallDefinition->setTextureImage(text);
  // Shows the path as the definition now holds it, without the outer blanks. setText does not emit
  // editingFinished, so this can't call itself again.
  ebTextureFileName->setText(wallDefinition->textureImage());
  ebTextureFileName->setToolTip(wallDefinition->textureImage());
  pbLogo->setPicture(LoadLibraryPicture(wallDefinition->textureImage(), veskSystemData()));
}

void TFormVeskBracingWallDefinitionDetailsEditor::ChooseTextureFile() {
  const QString file = ChoosePictureFile(this, QStringLiteral("Texture file name"), programPath);
  if (!file.isEmpty()) TakeTextureFile(file);
}

void TFormVeskBracingWallDefinitionDetailsEditor::SpellCheckNames(bool explicitCheck) {
  SpellCheckNameAndNotes(this, ebWallDefinitionName, rebNotes, explicitCheck);
}

// Checks the name and then the three thicknesses, and returns false at the first refusal with the
// definition's fields not yet touched. wallDefinition must not be null.
bool TFormVeskBracingWallDefinitionDetailsEditor::SaveWallDefinition() {
  VeskBracingWallDefinitionClass& w = *wallDefinition;
  const VeskSystemDataClass* s = veskSystemData();
  const QString name = ebWallDefinitionName->text().trimmed();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  if (name.isEmpty()) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("No Definition name has been entered."), helpKeyword);
    ebWallDefinitionName->setFocus();
    return false;
  }
  if (p_CommonDataCollection && p_CommonDataCollection->WallDefinitionNameAlreadyExists(name, &w)) {
    ShowMessageDialog(this, &dimmer, QStringLiteral("Definition name \"%1\" already exists.").arg(name), helpKeyword);
    ebWallDefinitionName->setFocus();
    return false;
  }
  // Every field is read before any is stored: a refusal changes nothing.
  std::int32_t out = 0, in = 0, gap = 0;
  // The values go into locals first. If the gap is refused after the two leaves were accepted,
  // neither leaf thickness has been stored.
  if (!ReadWholeField(ebOutThickness, QStringLiteral("Out thickness"), 0, kThicknessMax, this, s, helpKeyword, out) ||
      !ReadWholeField(ebInThickness, QStringLiteral("In thickness"), 0, kThicknessMax, this, s, helpKeyword, in) ||
      !ReadWholeField(ebGapThickness, QStringLiteral("Gap thickness"), 0, kThicknessMax, this, s, helpKeyword, gap))
    return false;
  w.setName(name);
  w.setOutThickness(out);
  w.setInThickness(in);
  w.setGapThickness(gap);
  w.setNotes(StoredNotes(rebNotes->toPlainText()));
  w.setPlasterType(PlasterTypeSet(cbDefaultApplyPlaster->currentData().toInt()));
  // Group and fastener are stored as names, not as list positions, which is why they are looked up
  // by text when the form is filled. An empty selection stores an empty name.
  w.setFastenerGroupName(cbFastenerGroup->currentText());
  w.setFastenerName(cbFastener->currentText());
  // With no joint type selected the data would convert to 0, which is J2, so the definition keeps
  // its present type instead.
  if (cbFastenerType->currentIndex() >= 0) w.setFastenerType(FastenerTypeSet(cbFastenerType->currentData().toInt()));
  w.setFastenerSpacing(sebDefaultFastenerSpacing->value());
  return true;
}

void TFormVeskBracingWallDefinitionDetailsEditor::ActionOKExecute() {
  // Taking the focus from the texture field fires its editingFinished, so a path typed just before
  // OK is stored before the form closes.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!wallDefinition) return reject();
  // Runs before the save, so that a corrected name or note is what SaveWallDefinition reads and
  // checks for duplicates.
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckNames(false);
  // A refusal leaves the form open with the typed values still in the fields.
  if (SaveWallDefinition()) accept();
}
