/*
 * Edits one restraint list of a member through a panel whose controls hold no data of their own.
 * The constructor builds the widgets and wires them so that a user change goes into the rules
 * object, after which RefreshRestraintData reads everything back from it into the controls.
 * RefreshControls must run once the member, list index and settings are set, as it fills the
 * captions and drop-down lists from which the refresh then selects. MuteChangeEvents is the shared
 * flag that keeps values set by code from being taken as user edits. Changes that move points
 * leave through Recalculate.
 */
#include "VeskCompSpanRestraintEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "MemberRestraintData.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMember.h"
#include "VeskMemberModel.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskNumberEntry.h"

namespace {
// Adding a child to the layout also moves it under the new row widget, whatever parent it was
// created with. Radio buttons exclude each other among siblings, so the buttons passed in one call
// form one exclusive set, apart from those of other rows.
QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets) {
  auto* w = new QWidget(parent);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  for (QWidget* child : widgets) l->addWidget(child);
  l->addStretch();
  return w;
}

// Groups and their sub-groups, depth first, indented by depth.
void AddGroups(QComboBox* box, VeskMemberModelGroupClass* group, int depth) {
  // The item data is the group's bare address, which FillModels casts back and
  // RefreshRestraintData searches for. Depth 0 gives no indent, depth 2 gives four spaces.
  box->addItem(QString(depth * 2, QLatin1Char(' ')) + group->name(), QVariant::fromValue<void*>(group));
  for (int i = 1; i <= group->numberOfMemberModelGroups(); ++i) AddGroups(box, group->GetMemberModelGroup(i), depth + 1);
}
}  // namespace

TFrameVeskCompSpanRestraintEditor::TFrameVeskCompSpanRestraintEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  helpKeyword = QStringLiteral("Restraints");
  rules.beforeEdit = nullptr;
  // The rules object reports through this callback that points must be laid out again. Capturing
  // the frame is sound because rules is a member of it and ends with it.
  rules.onRecalculate = [this] { Recalculate(); };
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  gbMain = new QGroupBox(this);
  outer->addWidget(gbMain);
  auto* main = new QVBoxLayout(gbMain);

  auto* method = new QGroupBox(QStringLiteral(" Restraint method "), gbMain);
  auto* ml = new QVBoxLayout(method);
  rbConstant = new QRadioButton(QStringLiteral("Constant centers"), method);
  rbDiscrete = new QRadioButton(QStringLiteral("Discrete locations"), method);
  ml->addWidget(Row(method, {rbConstant, rbDiscrete}));
  pnConstant = new QWidget(method);
  auto* cl = new QHBoxLayout(pnConstant);
  cl->setContentsMargins(0, 0, 0, 0);
  cl->addWidget(new QLabel(QStringLiteral("Spacing"), pnConstant));
  cbSpacing = new QComboBox(pnConstant);
  cbSpacing->setObjectName(QStringLiteral("cbSpacing"));
  // The box must be editable before the connections below are made, as an uneditable combo box has
  // no line edit to connect to.
  cbSpacing->setEditable(true);
  cbSpacing->setToolTip(QStringLiteral("Select from Drop-down list OR enter the spacing required."));
  cl->addWidget(cbSpacing);
  btnCrossing = new QPushButton(QStringLiteral("Set as crossing data"), pnConstant);
  cl->addWidget(btnCrossing);
  cl->addStretch();
  ml->addWidget(pnConstant);
  pnDiscrete = new QWidget(method);
  auto* dl = new QVBoxLayout(pnDiscrete);
  dl->setContentsMargins(0, 0, 0, 0);
  rbDefined = new QRadioButton(QStringLiteral("Defined spacings"), pnDiscrete);
  rbUnique = new QRadioButton(QStringLiteral("Unique locations"), pnDiscrete);
  rbPurlin = new QRadioButton(QStringLiteral("Purlin bridging"), pnDiscrete);
  dl->addWidget(Row(pnDiscrete, {rbDefined, rbUnique, rbPurlin}));
  gbSpacings = new QGroupBox(QStringLiteral(" Spacings "), pnDiscrete);
  auto* sl = new QGridLayout(gbSpacings);
  // The index doubles as the CompSpanRestraintLayout::SpacingField value: captions, values and
  // SpacingEditExit all cast it, so the order of these five edits must follow that enumeration.
  for (int i = 0; i < 5; ++i) {
    lbSpacing[i] = new QLabel(gbSpacings);
    ebSpacing[i] = new QLineEdit(gbSpacings);
    ebSpacing[i]->setMaximumWidth(70);
    sl->addWidget(lbSpacing[i], 0, i);
    sl->addWidget(ebSpacing[i], 1, i);
    connect(ebSpacing[i], &QLineEdit::editingFinished, this, [this, i] { SpacingEditExit(i); });
  }
  dl->addWidget(gbSpacings);
  pnPurlin = new QWidget(pnDiscrete);
  cbBridgingDetails = new QComboBox(pnPurlin);
  cbBridgingDetails->addItems({QStringLiteral("STRAMIT"), QStringLiteral("LYSAGHT")});
  seNumberOfBridging = new QSpinBox(pnPurlin);
  // Just the lower bound is fixed here. The upper one depends on the layout and is set on each
  // refresh from rules.bridgingMaximum().
  seNumberOfBridging->setMinimum(1);
  chbSpansLapped = new QCheckBox(QStringLiteral("Spans are lapped"), pnPurlin);
  auto* pl = new QHBoxLayout(pnPurlin);
  pl->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("Locations to"), pnPurlin), cbBridgingDetails,
                                                    new QLabel(QStringLiteral("details"), pnPurlin),
                                                    new QLabel(QStringLiteral("Number of bridging/span"), pnPurlin),
                                                    seNumberOfBridging, chbSpansLapped})
    pl->addWidget(w);
  pl->addStretch();
  dl->addWidget(pnPurlin);
  ml->addWidget(pnDiscrete);
  main->addWidget(method);

  gbRestraintMark = new QGroupBox(QStringLiteral(" Restraint mark "), gbMain);
  auto* rl = new QVBoxLayout(gbRestraintMark);
  rbFromMarks = new QRadioButton(QStringLiteral("from mark list"), gbRestraintMark);
  rbFromModels = new QRadioButton(QStringLiteral("from model list"), gbRestraintMark);
  btnClear = new QPushButton(QStringLiteral("Clear"), gbRestraintMark);
  rl->addWidget(Row(gbRestraintMark, {rbFromMarks, rbFromModels, btnClear}));
  pnMark = new QWidget(gbRestraintMark);
  lbMark = new QLabel(pnMark);
  cbMark = new QComboBox(pnMark);
  cbMark->setMinimumWidth(120);
  auto* mkl = new QHBoxLayout(pnMark);
  mkl->setContentsMargins(0, 0, 0, 0);
  mkl->addWidget(lbMark);
  mkl->addWidget(cbMark);
  mkl->addStretch();
  rl->addWidget(pnMark);
  pnModel = new QWidget(gbRestraintMark);
  lbModelGroups = new QLabel(pnModel);
  cbModelGroup = new QComboBox(pnModel);
  cbModel = new QComboBox(pnModel);
  auto* mdl = new QHBoxLayout(pnModel);
  mdl->setContentsMargins(0, 0, 0, 0);
  mdl->addWidget(lbModelGroups);
  mdl->addWidget(cbModelGroup);
  mdl->addWidget(cbModel);
  mdl->addStretch();
  rl->addWidget(pnModel);
  main->addWidget(gbRestraintMark);

  chbApplyToWhole = new QCheckBox(QStringLiteral("Apply to whole length "), gbMain);
  chbApplyAtPointLoad = new QCheckBox(QStringLiteral("Apply at point load"), gbMain);
  chbPrintToComps = new QCheckBox(QStringLiteral("Print to comps"), gbMain);
  chbPrintToSched = new QCheckBox(QStringLiteral("Show on schedule"), gbMain);
  main->addWidget(Row(gbMain, {chbApplyToWhole, chbApplyAtPointLoad}));
  main->addWidget(Row(gbMain, {chbPrintToComps, chbPrintToSched}));
  btnRecalculate = new QPushButton(QStringLiteral("&Recalculate"), gbMain);
  btnCopy = new QPushButton(QStringLiteral("Copy"), gbMain);
  btnPaste = new QPushButton(QStringLiteral("Paste"), gbMain);
  main->addWidget(Row(gbMain, {btnRecalculate, btnCopy, btnPaste}));
  main->addStretch();

  // Wraps an edit so that it is dropped while the controls are being filled or when no member is
  // set. Otherwise it runs the edit and then refreshes, so a change the rules turned down or
  // adjusted shows at once. The inner lambda takes and ignores whatever arguments the signal has,
  // which lets one wrapper serve clicked, toggled, activated and valueChanged.
  auto guarded = [this](auto f) {
    return [this, f](auto&&...) {
      if (!MuteChangeEvents && rules.member) {
        f();
        RefreshRestraintData();
      }
    };
  };
  // One connection serves both buttons: picking either one toggles rbConstant. By then rbDiscrete
  // already has its new state, so reading it gives the right answer in both directions.
  connect(rbConstant, &QRadioButton::toggled, this,
          guarded([this] { rules.SetDiscreteLocations(rbDiscrete->isChecked()); }));
  connect(rbDefined, &QRadioButton::clicked, this, guarded([this] { rules.SetLocationType(mrlt_DefinedSpacing); }));
  connect(rbUnique, &QRadioButton::clicked, this, guarded([this] { rules.SetLocationType(mrlt_UniqueLocations); }));
  connect(rbPurlin, &QRadioButton::clicked, this, guarded([this] { rules.SetLocationType(mrlt_PurlinBridging); }));
  // Typed text and a picked entry both end in SpacingExit. It is not wrapped in guarded because it
  // does its own checks and also records whether the entry was valid.
  connect(cbSpacing->lineEdit(), &QLineEdit::editingFinished, this, [this] { SpacingExit(); });
  connect(cbSpacing, &QComboBox::activated, this, [this] { SpacingExit(); });
  connect(btnCrossing, &QPushButton::clicked, this, guarded([this] {
            QString message;
            if (!rules.SetAsCrossingData(message)) Message(message);
          }));
  connect(cbBridgingDetails, &QComboBox::activated, this,
          guarded([this] { rules.SetBridgingDetailsTo(cbBridgingDetails->currentText()); }));
  // This signal also fires when code changes the value or when a new maximum clamps it, so it
  // relies on the mute flag in guarded.
  connect(seNumberOfBridging, &QSpinBox::valueChanged, this,
          guarded([this] { rules.SetNumberOfBridging(seNumberOfBridging->value()); }));
  connect(chbSpansLapped, &QCheckBox::clicked, this, guarded([this] { rules.SetSpansAreLapped(chbSpansLapped->isChecked()); }));
  connect(rbFromMarks, &QRadioButton::clicked, this, guarded([this] { rules.SetRestraintSource(false); }));
  connect(rbFromModels, &QRadioButton::clicked, this, guarded([this] { rules.SetRestraintSource(true); }));
  connect(cbMark, &QComboBox::activated, this, guarded([this] {
            // Row 0 is the blank entry with a null pointer, so picking it sets no link and the
            // refresh selects the stored mark again. Links are removed with btnClear.
            if (cbMark->currentIndex() > 0)
              rules.SetMemberLink(static_cast<VeskMemberClass*>(cbMark->currentData().value<void*>()));
          }));
  // Choosing a group just lists its models and stores nothing until a model is picked. A refresh
  // here would jump back to the group of the stored model.
  connect(cbModelGroup, &QComboBox::activated, this, [this] { FillModels(); });
  connect(cbModel, &QComboBox::activated, this, guarded([this] {
            if (cbModel->currentIndex() >= 0)
              rules.SetMemberModelLink(static_cast<VeskMemberModelClass*>(cbModel->currentData().value<void*>()));
          }));
  connect(btnClear, &QPushButton::clicked, this, guarded([this] { rules.ClearLinks(); }));
  connect(chbApplyToWhole, &QCheckBox::clicked, this, guarded([this] {
            QString message;
            if (!rules.SetApplyToWhole(chbApplyToWhole->isChecked(), message)) Message(message);
          }));
  connect(chbApplyAtPointLoad, &QCheckBox::clicked, this,
          guarded([this] { rules.SetApplyAtPointLoad(chbApplyAtPointLoad->isChecked()); }));
  connect(chbPrintToComps, &QCheckBox::clicked, this, guarded([this] { rules.SetPrintToComps(chbPrintToComps->isChecked()); }));
  connect(chbPrintToSched, &QCheckBox::clicked, this, guarded([this] { rules.SetPrintToSched(chbPrintToSched->isChecked()); }));
  connect(btnRecalculate, &QPushButton::clicked, this, [this] {
    // Taking the focus makes an edit that still holds it finish, so its text reaches the rules
    // before the points are laid out. Pressing the button by its mnemonic would not move the focus
    // by itself.
    setFocus();
    Recalculate();
  });
  connect(btnCopy, &QPushButton::clicked, this, guarded([this] { rules.Copy(); }));
  connect(btnPaste, &QPushButton::clicked, this, guarded([this] { rules.Paste(); }));
}

// The rules keep their own settings pointer, so both it and the base class must be updated
// together.
void TFrameVeskCompSpanRestraintEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  rules.settings = settings;
}

// An owner that has set onRecalculate takes over completely. Without one the member lays out just
// the list being edited, and with neither nothing happens.
void TFrameVeskCompSpanRestraintEditor::Recalculate() {
  if (onRecalculate) onRecalculate(this);
  else if (rules.member) rules.member->RecalculateRestraintsList(rules.listIndex);
}

// An empty text means the rules refused without a reason to show, and ignoreValidate silences
// messages altogether.
void TFrameVeskCompSpanRestraintEditor::Message(const QString& text) {
  if (!text.isEmpty() && !ignoreValidate) ShowMessageNoDimmer(text, helpKeyword);
}

// Applies the spacing as text, so a listed entry and a typed one take the same route.
// ValidDataEntered in the shared system data records the outcome, and the closing refresh replaces
// the typed text with the spacing the rules now hold.
void TFrameVeskCompSpanRestraintEditor::SpacingExit() {
  if (MuteChangeEvents || !rules.layout()) return;
  QString message;
  if (!rules.SetSpacing(cbSpacing->currentText(), message)) {
    Message(message);
    if (veskSystemData()) veskSystemData()->systemData.ValidDataEntered = false;
  } else if (veskSystemData()) {
    veskSystemData()->systemData.ValidDataEntered = true;
  }
  RefreshRestraintData();
}

// Text that is not a number puts the field's present value through the rules instead, leaves
// ValidDataEntered as it was, and is overwritten by the refresh. A number sets the flag to whether
// the rules took it.
void TFrameVeskCompSpanRestraintEditor::SpacingEditExit(int field) {
  if (MuteChangeEvents || !rules.layout()) return;
  double value = 0;
  const bool number = ReadVeskNumber(ebSpacing[field]->text(), value);
  QString message;
  const bool ok = rules.SetSpacingValue(CompSpanRestraintLayout::SpacingField(field),
                                        number ? value : rules.spacingValue(CompSpanRestraintLayout::SpacingField(field)),
                                        message);
  if (!ok) Message(message);
  if (veskSystemData() && number) veskSystemData()->systemData.ValidDataEntered = ok;
  RefreshRestraintData();
}

// Fills what depends on the list index and member, then the values. The mark and group lists must
// be filled before RefreshRestraintData, which looks up the stored links in them.
void TFrameVeskCompSpanRestraintEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  const int list = rules.listIndex;
  // Lists 1 and 2 are the top ones, 3 and 4 the axes, and any other index is titled as bottom.
  const bool top = list == 1 || list == 2;
  gbMain->setTitle(list == 3   ? QStringLiteral(" X Axis ")
                   : list == 4 ? QStringLiteral(" Y Axis ")
                   : top       ? QStringLiteral(" Top restraint ")
                               : QStringLiteral(" Bottom restraint "));
  lbMark->setText(top ? QStringLiteral("Top restraint") : QStringLiteral("Bottom restraint"));
  lbModelGroups->setText(top ? QStringLiteral("Top model groups") : QStringLiteral("Bottom model groups"));
  cbSpacing->clear();
  cbSpacing->addItems(rules.spacingItems());
  const bool column = rules.member && rules.member->isColumn();
  for (int i = 0; i < 5; ++i)
    lbSpacing[i]->setText(CompSpanRestraintLayout::spacingCaption(CompSpanRestraintLayout::SpacingField(i), column));
  FillMarkPanels();
  RefreshRestraintData();
  // Set to false whatever it was before, unlike in the two methods called above, which restore the
  // value they found. From here on user edits are taken.
  MuteChangeEvents = false;
}

// Lists the marks and model groups of the model that owns the member. Without a member, or with a
// parent of another type, just the blank mark remains. Nothing is selected here and cbModel is
// left alone, so RefreshRestraintData has to follow.
void TFrameVeskCompSpanRestraintEditor::FillMarkPanels() {
  const bool mute = MuteChangeEvents;
  MuteChangeEvents = true;
  cbMark->clear();
  cbMark->addItem(QString(), QVariant::fromValue<void*>(nullptr));
  cbModelGroup->clear();
  auto* model = rules.member ? dynamic_cast<VeskCommonBaseModelClass*>(rules.member->parent()) : nullptr;
  if (model) {
    for (int i = 1; i <= model->numberOfMembers(); ++i)
      cbMark->addItem(model->GetMember(i)->markName(), QVariant::fromValue<void*>(model->GetMember(i)));
    if (VeskCommonDataCollectionClass* common = model->commonDataCollection())
      for (int i = 1; i <= common->numberOfModelGroups(); ++i) AddGroups(cbModelGroup, common->GetModelGroup(i), 0);
  }
  // Restored rather than cleared, so a caller that had already muted the controls stays muted.
  MuteChangeEvents = mute;
}

// Works from the group now current in cbModelGroup, so that must be set first. With no groups the
// current data is empty, the pointer is null and the model list stays empty.
void TFrameVeskCompSpanRestraintEditor::FillModels() {
  cbModel->clear();
  auto* group = static_cast<VeskMemberModelGroupClass*>(cbModelGroup->currentData().value<void*>());
  if (!group) return;
  for (int i = 1; i <= group->numberOfMemberModels(); ++i)
    cbModel->addItem(group->GetMemberModel(i)->name(), QVariant::fromValue<void*>(group->GetMemberModel(i)));
}

// Copies the layout into the controls, the one way values reach them. With no layout the whole
// frame is disabled and keeps what it last showed.
void TFrameVeskCompSpanRestraintEditor::RefreshRestraintData() {
  const CommonRestraintDataClass* rule = rules.layout();
  setEnabled(rule != nullptr);
  if (!rule) return;
  const bool mute = MuteChangeEvents;
  // Setting values from code also fires rbConstant's toggled and the spin box's valueChanged.
  // Unmuted, these would write half-filled controls back into the rules and start another refresh.
  MuteChangeEvents = true;
  // Qt does not uncheck the checked button of an exclusive set, so both calls are needed. Going
  // from discrete to constant, the first call is ignored and the second one clears rbDiscrete. The
  // same holds for the three location types and the two mark sources below.
  rbDiscrete->setChecked(rule->discreteLocations());
  rbConstant->setChecked(!rule->discreteLocations());
  pnConstant->setVisible(!rule->discreteLocations());
  pnDiscrete->setVisible(rule->discreteLocations());
  rbDefined->setChecked(rule->locationType() == mrlt_DefinedSpacing);
  rbUnique->setChecked(rule->locationType() == mrlt_UniqueLocations);
  rbPurlin->setChecked(rule->locationType() == mrlt_PurlinBridging);
  // Unique locations have no inputs here, so for that type neither this box nor pnPurlin is shown.
  gbSpacings->setVisible(rule->locationType() == mrlt_DefinedSpacing);
  pnPurlin->setVisible(rule->locationType() == mrlt_PurlinBridging);
  cbSpacing->setEditText(rule->spacing());
  chbApplyToWhole->setChecked(rules.applyToWhole());
  chbApplyAtPointLoad->setChecked(rules.applyAtPointLoad());
  chbPrintToComps->setChecked(rule->printToComps());
  chbPrintToSched->setChecked(rule->printToSched());
  const PurlinBridgingClass* bridging = rule->purlinBridging();
  // A text that is not in the list falls back to row 0.
  cbBridgingDetails->setCurrentIndex(std::max(0, cbBridgingDetails->findText(bridging->bridgingDetailsTo())));
  // The maximum goes first, because the spin box clamps to the limit it has: with an old limit of
  // 2, a value of 4 would end as 2. If the layout holds 5 and the maximum is 3, 3 is shown and the
  // stored 5 is untouched, as events are muted.
  seNumberOfBridging->setMaximum(rules.bridgingMaximum());
  seNumberOfBridging->setValue(std::min(bridging->numberOfBridging(), rules.bridgingMaximum()));
  chbSpansLapped->setVisible(bridging->bridgingDetailsTo() == QLatin1String("LYSAGHT"));
  chbSpansLapped->setChecked(bridging->spansAreLapped());
  // Shown as whole numbers, with halves rounded away from zero: 1234.5 appears as 1235.
  for (int i = 0; i < 5; ++i)
    ebSpacing[i]->setText(QString::number(std::llround(rules.spacingValue(CompSpanRestraintLayout::SpacingField(i)))));
  rbFromModels->setChecked(rule->restraintSource());
  rbFromMarks->setChecked(!rule->restraintSource());
  pnMark->setVisible(!rule->restraintSource());
  pnModel->setVisible(rule->restraintSource());
  // Marks are matched by address. A linked mark that is not in the list, or no link at all,
  // selects the blank row.
  cbMark->setCurrentIndex(std::max(0, cbMark->findData(QVariant::fromValue<void*>(rule->member()))));
  // The group has to be current before FillModels below, or the linked model would not be among
  // the entries. With no linked model the first group is opened and cbModel ends with no
  // selection.
  if (rule->memberModel()) {
    const int group = cbModelGroup->findData(QVariant::fromValue<void*>(rule->memberModel()->parent()));
    cbModelGroup->setCurrentIndex(std::max(0, group));
  } else if (cbModelGroup->count() > 0) {
    cbModelGroup->setCurrentIndex(0);
  }
  FillModels();
  cbModel->setCurrentIndex(cbModel->findData(QVariant::fromValue<void*>(rule->memberModel())));
  EnableControls();
  MuteChangeEvents = mute;
}

void TFrameVeskCompSpanRestraintEditor::EnableControls() {
  const CommonRestraintDataClass* rule = rules.layout();
  if (!rule) return;
  for (QLineEdit* e : ebSpacing) e->setEnabled(rule->locationType() == mrlt_DefinedSpacing);
  // Whole length is barred just when both conditions hold. A constant layout that still carries
  // the purlin type keeps the choice.
  chbApplyToWhole->setEnabled(!(rule->discreteLocations() && rule->locationType() == mrlt_PurlinBridging));
  btnCopy->setEnabled(rules.member != nullptr);
  btnPaste->setEnabled(rules.canPaste());
}
