/*
 * Shows and edits the bolt data of a joint: group, bolt and length from the library, and the bolt
 * layout on one of three pages. The widgets hold no data of their own; handlers pass each choice
 * to p_Edits, and the refresh methods write its values back. RefreshControls() must run first, as
 * it hands p_Edits the job model and fills the fixed lists. While the frame fills itself,
 * p_IgnoreNotifyEvent is set so that its own changes are not taken for the user's. The lists
 * cascade: filling groups fills bolts, which fills lengths.
 */
#include "ZoziRuvururBoltDataEditor.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

#include "BoltData.h"
#include "VeskBolt.h"
#include "VeskBoltGroup.h"
#include "VeskBoltGroupEditor.h"
#include "VeskBoltLength.h"
#include "VeskColor.h"
#include "VeskEditControls.h"
#include "VeskSystemData.h"

namespace {

// No validator is set, so any text can be typed; it is judged while typing for its colour and by
// ebExit() when the entry is left.
QLineEdit* WholeEdit(QWidget* parent) {
  auto* e = new QLineEdit(QStringLiteral("0"), parent);
  e->setAlignment(Qt::AlignRight);
  return e;
}

// Items keep the order of the values, since the gauge and offset handlers pass the item's index,
// not its number, and the refresh selects by index too.
void FillValues(QComboBox* box, const std::vector<int>& values) {
  box->clear();
  for (int v : values) box->addItem(QString::number(v), v);
}

// A bolt or length that is not preferred stands on the settings' colour.
void MarkNonPreferred(QComboBox* box, bool preferred, const VeskSystemDataClass* settings) {
  // Colours the last item, so call it directly after the addItem() it belongs to. Without settings
  // there is no colour to take and the item stays plain.
  if (!preferred && settings)
    box->setItemData(box->count() - 1, TColorToQColor(settings->systemData.NonPreferredSizeColor), Qt::BackgroundRole);
}

}  // namespace

TFrameZoziRuvururBoltDataEditor::TFrameZoziRuvururBoltDataEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  auto* library = new QFormLayout;
  cbBoltGroup = new QComboBox(this);
  cbBolt = new QComboBox(this);
  cbBoltLength = new QComboBox(this);
  library->addRow(QStringLiteral("Bolt group"), cbBoltGroup);
  library->addRow(QStringLiteral("Bolt name"), cbBolt);
  library->addRow(QStringLiteral("Bolt length"), cbBoltLength);
  layout->addLayout(library);
  btnBoltProperties = new QPushButton(QStringLiteral("Properties"), this);
  connect(btnBoltProperties, &QPushButton::clicked, this, [this] { EditBoltGroupProperties(); });
  layout->addWidget(btnBoltProperties, 0, Qt::AlignRight);

  pcProps = new QStackedWidget(this);
  tsCirc = new QWidget(pcProps);
  auto* circ = new QFormLayout(tsCirc);
  ebNumberOf = WholeEdit(tsCirc);
  ebPCDiameter = WholeEdit(tsCirc);
  circ->addRow(QStringLiteral("Number of"), ebNumberOf);
  circ->addRow(QStringLiteral("PCD"), ebPCDiameter);
  tsCleat = new QWidget(pcProps);
  auto* cleat = new QFormLayout(tsCleat);
  ebNumberOfRow = WholeEdit(tsCleat);
  ebNumberOfColumn = WholeEdit(tsCleat);
  ebTopOffSet = WholeEdit(tsCleat);
  ebSideOffSet = WholeEdit(tsCleat);
  ebBoltSpacing = WholeEdit(tsCleat);
  cbGauge1 = new QComboBox(tsCleat);
  cleat->addRow(QStringLiteral("Number of row"), ebNumberOfRow);
  cleat->addRow(QStringLiteral("Number of col"), ebNumberOfColumn);
  cleat->addRow(QStringLiteral("Top offset"), ebTopOffSet);
  cleat->addRow(QStringLiteral("Side offset"), ebSideOffSet);
  cleat->addRow(QStringLiteral("Spacing"), ebBoltSpacing);
  cleat->addRow(QStringLiteral("Gauge"), cbGauge1);
  tsOther = new QWidget(pcProps);
  auto* other = new QFormLayout(tsOther);
  cbNumberOf = new QComboBox(tsOther);
  cbOffSet = new QComboBox(tsOther);
  cbGauge = new QComboBox(tsOther);
  other->addRow(QStringLiteral("Number of"), cbNumberOf);
  other->addRow(QStringLiteral("OffSet"), cbOffSet);
  other->addRow(QStringLiteral("Gauge"), cbGauge);
  pcProps->addWidget(tsCirc);
  pcProps->addWidget(tsCleat);
  pcProps->addWidget(tsOther);
  // Shown until UpdateControlsDisplay() gets a page from p_Edits.
  pcProps->setCurrentWidget(tsOther);
  layout->addWidget(pcProps);
  chbBoltHeadOnEP = new QCheckBox(QStringLiteral("Bolt head on End plate"), this);
  layout->addWidget(chbBoltHeadOnEP);
  layout->addStretch();

  // The activated signal comes from a user's pick, not from setCurrentIndex(), so refilling a list
  // does not record a choice. The bolt list is refilled after the choice because it depends on the
  // group now stored.
  connect(cbBoltGroup, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.ChooseGroup(cbBoltGroup->itemData(i).value<VeskBoltGroupClass*>());
    FillBoltList();
  });
  connect(cbBolt, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    p_Edits.ChooseBolt(cbBolt->itemData(i).value<VeskBoltClass*>());
    FillBoltLengthList();
  });
  connect(cbBoltLength, qOverload<int>(&QComboBox::activated), this,
          [this](int i) { p_Edits.ChooseLength(cbBoltLength->itemData(i).value<VeskBoltLengthClass*>()); });
  connect(cbNumberOf, qOverload<int>(&QComboBox::activated), this, [this](int i) { p_Edits.ChooseCountType(i); });
  connect(cbOffSet, qOverload<int>(&QComboBox::activated), this, [this](int i) { p_Edits.ChooseOffset(i); });
  // Both pages have a gauge box for the same value. The full refresh after a pick brings the other
  // box into line and shows whatever else the choice changed.
  for (QComboBox* gauge : {cbGauge, cbGauge1})
    connect(gauge, qOverload<int>(&QComboBox::activated), this, [this](int i) {
      p_Edits.ChooseGauge(i);
      RefreshBoltData();
    });
  connect(chbBoltHeadOnEP, &QCheckBox::clicked, this, [this](bool on) { p_Edits.SetBoltHeadOnEP(on); });
  // Relies on the Field values running without a gap from NumberOf to BoltSpacing, in the order of
  // the array in Entry().
  for (int f = TConnectBoltDataEdits::NumberOf; f <= TConnectBoltDataEdits::BoltSpacing; ++f) {
    QLineEdit* edit = Entry(TConnectBoltDataEdits::Field(f));
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { ebExit(edit); });
    // textEdited is raised by typing and not by setText(), so a refresh does not recolour entries.
    // Nothing is stored here; storing waits for ebExit().
    connect(edit, &QLineEdit::textEdited, this, [this, edit, f] {
      ColourNumberEntry(edit, TConnectBoltDataEdits::RuleOf(TConnectBoltDataEdits::Field(f)), veskSystemData());
    });
  }
}

void TFrameZoziRuvururBoltDataEditor::setUndoController(TController* undo, int limit) {
  p_Edits.setUndoController(undo, limit);
}

// The field's value is the array index: 0 gives ebNumberOf and 6 gives ebBoltSpacing. A new field
// needs its edit at the same place here, or entries would be stored under the wrong field.
QLineEdit* TFrameZoziRuvururBoltDataEditor::Entry(TConnectBoltDataEdits::Field field) const {
  QLineEdit* const edits[] = {ebNumberOf,  ebPCDiameter, ebNumberOfRow, ebNumberOfColumn,
                              ebTopOffSet, ebSideOffSet, ebBoltSpacing};
  return edits[field];
}

void TFrameZoziRuvururBoltDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Edits.p_IgnoreNotifyEvent = true;
  // Has to precede the filling below, which asks p_Edits for the joint's values and library lists.
  p_Edits.setJobModel(veskModel());
  p_Edits.teller = {this, veskSystemData(), helpKeyword, ignoreValidate};
  // The fixed lists are cleared and filled before RefreshBoltData(), because selecting an index in
  // an empty box has no effect.
  cbNumberOf->clear();
  cbNumberOf->addItems(TConnectBoltDataEdits::CountTypeNames());
  FillValues(cbGauge, TConnectBoltDataEdits::Gauges());
  FillValues(cbGauge1, TConnectBoltDataEdits::Gauges());
  FillValues(cbOffSet, TConnectBoltDataEdits::Offsets());
  RefreshBoltData();
  SetControlsDisplay();
  p_Edits.p_IgnoreNotifyEvent = false;
}

void TFrameZoziRuvururBoltDataEditor::RefreshBoltData() {
  // The earlier state is kept because RefreshControls() calls this with the flag already set.
  // Clearing it here would lift the guard before that method has finished.
  const bool was = p_Edits.p_IgnoreNotifyEvent;
  p_Edits.p_IgnoreNotifyEvent = true;
  FillBoltGroupList();
  // Fills the entries of the hidden pages as well, so switching the page needs no further refresh.
  for (int f = TConnectBoltDataEdits::NumberOf; f <= TConnectBoltDataEdits::BoltSpacing; ++f)
    Entry(TConnectBoltDataEdits::Field(f))->setText(QString::number(p_Edits.Shown(TConnectBoltDataEdits::Field(f))));
  cbOffSet->setCurrentIndex(p_Edits.offsetIndex());
  cbGauge->setCurrentIndex(p_Edits.gaugeIndex());
  cbGauge1->setCurrentIndex(p_Edits.gaugeIndex());
  cbNumberOf->setCurrentIndex(p_Edits.countTypeIndex());
  BoltDataClass* data = p_Edits.boltData();
  // Without bolt data the box is shown unchecked; the silent setter keeps this from looking like a
  // change.
  SetCheckBoxSilently(chbBoltHeadOnEP, data && data->boltHeadOnEP() ? Qt::Checked : Qt::Unchecked);
  p_Edits.p_IgnoreNotifyEvent = was;
}

void TFrameZoziRuvururBoltDataEditor::FillBoltGroupList() {
  cbBoltGroup->clear();
  BoltDataClass* data = p_Edits.boltData();
  for (VeskBoltGroupClass* group : p_Edits.Groups()) {
    cbBoltGroup->addItem(group->name(), QVariant::fromValue(group));
    // Matched by pointer, not by name, so the link in the bolt data must point into the current
    // library for its group to be selected.
    if (data && group == data->boltGroup()) cbBoltGroup->setCurrentIndex(cbBoltGroup->count() - 1);
  }
  // A combo box selects its first item by itself when filled, which would show a group the joint
  // does not have. Index -1 leaves it blank.
  if (!data || !data->boltGroup()) cbBoltGroup->setCurrentIndex(-1);
  FillBoltList();
}

void TFrameZoziRuvururBoltDataEditor::FillBoltList() {
  cbBolt->clear();
  BoltDataClass* data = p_Edits.boltData();
  // Without settings this is false, so the list is not asked to keep to preferred bolts.
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  for (VeskBoltClass* bolt : p_Edits.Bolts(preferred)) {
    cbBolt->addItem(bolt->name(), QVariant::fromValue(bolt));
    MarkNonPreferred(cbBolt, bolt->preference(), veskSystemData());
    if (bolt == data->bolt()) cbBolt->setCurrentIndex(cbBolt->count() - 1);
  }
  if (!data || !data->bolt()) cbBolt->setCurrentIndex(-1);
  FillBoltLengthList();
}

void TFrameZoziRuvururBoltDataEditor::FillBoltLengthList() {
  cbBoltLength->clear();
  BoltDataClass* data = p_Edits.boltData();
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  for (VeskBoltLengthClass* length : p_Edits.Lengths(preferred)) {
    cbBoltLength->addItem(QString::number(length->size()), QVariant::fromValue(length));
    MarkNonPreferred(cbBoltLength, length->preference(), veskSystemData());
    if (length == data->boltLength()) cbBoltLength->setCurrentIndex(cbBoltLength->count() - 1);
  }
  if (!data || !data->boltLength()) cbBoltLength->setCurrentIndex(-1);
}

// Finds the field that belongs to the edit and hands its text to p_Edits. The text is then
// replaced by the stored value and the error colour removed, whether or not the entry was taken,
// so a refused number does not stay on screen.
void TFrameZoziRuvururBoltDataEditor::ebExit(QLineEdit* edit) {
  if (p_Edits.p_IgnoreNotifyEvent) return;
  for (int f = TConnectBoltDataEdits::NumberOf; f <= TConnectBoltDataEdits::BoltSpacing; ++f) {
    const auto field = TConnectBoltDataEdits::Field(f);
    if (Entry(field) != edit) continue;
    // Copied again here because ignoreValidate may have changed since RefreshControls() filled the
    // teller.
    p_Edits.teller.silent = ignoreValidate;
    p_Edits.LeaveEntry(field, edit->text());
    ShowEditErrorState(edit, false, veskSystemData());
    edit->setText(QString::number(p_Edits.Shown(field)));
  }
}

void TFrameZoziRuvururBoltDataEditor::EditBoltGroupProperties() {
  BoltDataClass* data = p_Edits.boltData();
  if (!p_Edits.editable()) return;
  TFormVeskBoltGroupEditor editor(this);
  editor.setWindowTitle(QStringLiteral("Bolt group editor"));
  ShowDimmer();
  // The editor starts on the joint's present group and bolt. The same two members are read after
  // it closes as the user's selection, so they must be set before InitialiseData() and exec().
  editor.boltGroup = data ? data->boltGroup() : nullptr;
  editor.bolt = data ? data->bolt() : nullptr;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // Must come before exec(), while the library and the joint's links are still as the user left
  // them.
  p_Edits.BeforeLibraryEditor();
  const bool ok = editor.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // Override cursors stack, so this call needs the matching restore at the end; an early return
  // between them would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_Edits.AfterLibraryEditor(ok, editor.boltGroup, editor.bolt);
  // After OK or Cancel alike: the lists may hold items the editor freed.
  RefreshBoltData();
  QApplication::restoreOverrideCursor();
}

void TFrameZoziRuvururBoltDataEditor::SetControlsDisplay() {
  // One state for the whole frame first. UpdateControlsDisplay() runs last because it sets cbGauge
  // by its own rule, which this loop would otherwise overwrite.
  const bool on = p_Edits.editable();
  for (QWidget* w : std::initializer_list<QWidget*>{cbBoltGroup, cbBolt, cbBoltLength, ebNumberOf, ebPCDiameter,
                                                    ebNumberOfRow, ebNumberOfColumn, ebTopOffSet, ebSideOffSet,
                                                    ebBoltSpacing, cbGauge1, cbNumberOf, cbOffSet, cbGauge,
                                                    chbBoltHeadOnEP, btnBoltProperties})
    EnableEditControl(w, on);
  UpdateControlsDisplay();
}

void TFrameZoziRuvururBoltDataEditor::UpdateControlsDisplay() {
  TConnectBoltDataEdits::Page page{};
  // When p_Edits has no page to give, the page shown and the gauge's state stay as they were.
  if (!p_Edits.ChoosePage(page)) return;
  EnableEditControl(cbGauge, p_Edits.gaugeEnabled());
  // The order must follow the Page values, which serve as the index: 0 shows tsCirc, 1 tsCleat and
  // 2 tsOther.
  QWidget* pages[] = {tsCirc, tsCleat, tsOther};
  pcProps->setCurrentWidget(pages[int(page)]);
}
