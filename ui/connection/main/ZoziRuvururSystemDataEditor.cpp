/*
 * Builds the connection's Design and Material pages into the general options dialog and moves
 * their values between the settings and the controls. Number entries go through p_Edits, which
 * holds them between InitialiseControls and StoreControls; the bolt, weld and steel choices stay
 * in their controls until then. setVeskSystemData has to come before InitialiseControls, which
 * creates p_Edits from the settings it found. Leaving a number entry, by focus or by storing,
 * passes through ebExit, which takes or refuses the text and shows the held value again. Entries
 * that are not the connection's own are handed to the base class.
 */
#include "ZoziRuvururSystemDataEditor.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "VeskBoltCollection.h"
#include "VeskDefaultSteelMaterialEditor.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskWeld.h"
#include "VeskWeldCollection.h"
#include "ZoziRuvururSystemData.h"

TFormZoziRuvururSystemDataEditor::TFormZoziRuvururSystemDataEditor(QWidget* parent)
    : TFormVeskSystemDataEditor(parent) {
  using E = TConnectSettingsEdits;
  setObjectName(QStringLiteral("FormZoziRuvururSystemDataEditor"));
  setWindowTitle(QStringLiteral("ZOZIruvurur system data editor"));
  tsConnectDesign = new QWidget(pcMain);
  tsConnectDesign->setObjectName(QStringLiteral("tsDesign"));
  auto* form = new QFormLayout(tsConnectDesign);
  // Builds one number entry and enters it in p_Reals under its field number. FieldOf searches that
  // array, so an entry made any other way would be treated as one of the base dialog's.
  auto real = [&](const char* name, const char* caption, int field) {
    auto* e = new QLineEdit(tsConnectDesign);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignRight);
    // The focus-out event that eventFilter turns into ebExit reaches this form only through the
    // filter.
    e->installEventFilter(this);
    form->addRow(QLatin1String(caption), e);
    p_Reals[field] = e;
    // textEdited fires for typing but not for setText, so ShowReal can rewrite the text without
    // starting this check.
    connect(e, &QLineEdit::textEdited, this,
            [this, e, field] { ColourNumberEntry(e, E::RuleOf(field), veskSystemData()); });
    return e;
  };
  ebEndEdgeDistanceFactor = real("ebEndEdgeDistanceFactor", "End edge distance factor", E::EndEdgeDistanceFactor);
  ebSideEdgeDistanceFactor = real("ebSideEdgeDistanceFactor", "Side edge distance factor", E::SideEdgeDistanceFactor);
  sebRoundingAccuracy = new QSpinBox(tsConnectDesign);
  sebRoundingAccuracy->setObjectName(QStringLiteral("sebRoundingAccuracy"));
  sebRoundingAccuracy->setRange(1, 10);
  form->addRow(QStringLiteral("Rounding accuracy"), sebRoundingAccuracy);
  ebMinimumBoltSpacingFactor =
      real("ebMinimumBoltSpacingFactor", "Minimum bolt spacing factor", E::MinimumBoltSpacingFactor);
  ebBoltClearance = real("ebBoltClearance", "Bolt clearance", E::BoltClearance);
  // The spin box exists before p_Edits does, so a change that comes ahead of InitialiseControls is
  // dropped here.
  connect(sebRoundingAccuracy, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) {
    if (p_Edits) p_Edits->setRoundingAccuracy(v);
  });
  pcMain->insertTab(0, tsConnectDesign, QStringLiteral("Design"));

  tsMaterialSettings = new QWidget(pcMain);
  tsMaterialSettings->setObjectName(QStringLiteral("tsMaterialSettings"));
  auto* materials = new QVBoxLayout(tsMaterialSettings);
  pcMaterial = new QTabWidget(tsMaterialSettings);
  pcMaterial->setObjectName(QStringLiteral("pcMaterial"));
  materials->addWidget(pcMaterial);
  // A tab's hint shows over the tab.
  auto page = [this](QWidget* w, const QString& caption, const QString& hint) {
    w->setToolTip(hint);
    pcMaterial->setTabToolTip(pcMaterial->addTab(w, caption), hint);
  };
  // The tab and frame parameters are references to the form's members, so the call itself sets
  // tsPrimary, FramePrimary and their like. InitialiseControls and StoreControls rely on all three
  // frames being set.
  auto steelPage = [&](QWidget*& tab, TFrameVeskDefaultSteelMaterialEditor*& frame, DefaultMaterialTypeSet kind,
                       const char* name, const char* caption, const char* hint) {
    tab = new QWidget(pcMaterial);
    auto* layout = new QVBoxLayout(tab);
    frame = new TFrameVeskDefaultSteelMaterialEditor(tab);
    frame->setObjectName(QLatin1String(name));
    frame->defaultType = kind;
    layout->addWidget(frame);
    layout->addStretch(1);
    page(tab, QLatin1String(caption), QLatin1String(hint));
  };
  steelPage(tsPrimary, FramePrimary, dmt_Column, "FramePrimary", "Primary",
            "Select the default material for the Primary or Main member");
  steelPage(tsSecondary, FrameSecondary, dmt_Rafter, "FrameSecondary", "Secondary",
            "Select the default material for the Secondary or Supported member at the joint");
  steelPage(tsCleat, FrameCleat, dmt_Cleat, "FrameCleat", "Cleat", "Select the default material for Cleats");
  tsBolt = new QWidget(pcMaterial);
  auto* bolts = new QVBoxLayout(tsBolt);
  // Fills the combo set it is given, p_Top or p_Bottom, and wires it. The connections keep a
  // reference to that set, so it must be a member that lives as long as the form; a local
  // BoltCombos would dangle.
  auto boltGroup = [&](const QString& caption, const char* prefix, BoltCombos& c) {
    auto* group = new QGroupBox(caption, tsBolt);
    auto* f = new QFormLayout(group);
    c = {new QComboBox(group), new QComboBox(group), new QComboBox(group)};
    c.group->setObjectName(QStringLiteral("cb%1BoltGroup").arg(QLatin1String(prefix)));
    c.bolt->setObjectName(QStringLiteral("cb%1Bolt").arg(QLatin1String(prefix)));
    c.length->setObjectName(QStringLiteral("cb%1BoltLength").arg(QLatin1String(prefix)));
    f->addRow(QStringLiteral("Bolt group"), c.group);
    f->addRow(QStringLiteral("Bolt name"), c.bolt);
    f->addRow(QStringLiteral("Bolt length"), c.length);
    bolts->addWidget(group);
    // A group or bolt chosen refills what depends on it.
    connect(c.group, &QComboBox::activated, this,
            [this, &c] { FillBolt(c, c.group->currentText(), c.bolt->currentText(), c.length->currentText()); });
    connect(c.bolt, &QComboBox::activated, this,
            [this, &c] { FillBolt(c, c.group->currentText(), c.bolt->currentText(), c.length->currentText()); });
  };
  boltGroup(QStringLiteral(" Top bolt "), "Top", p_Top);
  boltGroup(QStringLiteral(" Bottom bolt "), "Bottom", p_Bottom);
  bolts->addStretch(1);
  // The public names point to the same combo boxes as p_Top and p_Bottom. FillBolt works on the
  // sets, StoreControls on these names.
  cbTopBoltGroup = p_Top.group;
  cbTopBolt = p_Top.bolt;
  cbTopBoltLength = p_Top.length;
  cbBottomBoltGroup = p_Bottom.group;
  cbBottomBolt = p_Bottom.bolt;
  cbBottomBoltLength = p_Bottom.length;
  page(tsBolt, QStringLiteral("Bolt "), QStringLiteral("Select the default material for the bolts at joints."));
  tsWeld = new QWidget(pcMaterial);
  auto* weld = new QFormLayout(tsWeld);
  cbWeld = new QComboBox(tsWeld);
  cbWeld->setObjectName(QStringLiteral("cbWeld"));
  cbWeld->setToolTip(QStringLiteral("Select the weld type from the drop-down list."));
  weld->addRow(QStringLiteral("Weld name"), cbWeld);
  page(tsWeld, QStringLiteral("Weld"), QStringLiteral("Select the deafult weld type"));
  pcMain->insertTab(1, tsMaterialSettings, QStringLiteral("Material "));
  // The base dialog's schedule tab is hidden, not removed, so tsSchedule stays a valid page of
  // pcMain.
  if (tsSchedule) pcMain->setTabVisible(pcMain->indexOf(tsSchedule), false);
}

TFormZoziRuvururSystemDataEditor::~TFormZoziRuvururSystemDataEditor() = default;

// Null settings clear the connection's pointer too. InitialiseControls then shows empty choices,
// and StoreControls writes nothing to the connection settings.
void TFormZoziRuvururSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  p_ConnectSystemData = settings ? settings->connectSystemData() : nullptr;
  moduleSystemData = p_ConnectSystemData;
}

// Gives null when the model is not a VeskModelClass or its collection is of another class; a
// dynamic_cast of null is null as well, so no model needs no check of its own.
const VeskBoltCollectionClass* TFormZoziRuvururSystemDataEditor::boltLibrary() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<const VeskBoltCollectionClass*>(job->boltCollection()) : nullptr;
}

const VeskWeldCollectionClass* TFormZoziRuvururSystemDataEditor::weldLibrary() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<const VeskWeldCollectionClass*>(job->weldCollection()) : nullptr;
}

// Fills every control from the settings and may run again: p_Edits is replaced, so entries not yet
// stored are dropped. p_Edits has to be made before ShowReal and the rounding box read from it.
void TFormZoziRuvururSystemDataEditor::InitialiseControls() {
  for (TFrameVeskDefaultSteelMaterialEditor* frame : {FramePrimary, FrameSecondary, FrameCleat})
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
  TFormVeskSystemDataEditor::InitialiseControls();
  p_Edits = std::make_unique<TConnectSettingsEdits>(p_ConnectSystemData);
  for (int f = 0; f < TConnectSettingsEdits::RealCount; ++f) ShowReal(f);
  {
    // Without the blocker, setValue would send the value straight back into p_Edits through the
    // valueChanged connection.
    const QSignalBlocker quiet(sebRoundingAccuracy);
    sebRoundingAccuracy->setValue(p_Edits->roundingAccuracy());
  }
  const ZoziRuvururSystemDataClass* c = p_ConnectSystemData;
  FillBolt(p_Top, c ? c->topBoltGroupName() : QString(), c ? c->topBoltName() : QString(),
           c ? c->topBoltLengthName() : QString());
  FillBolt(p_Bottom, c ? c->bottomBoltGroupName() : QString(), c ? c->bottomBoltName() : QString(),
           c ? c->bottomBoltLengthName() : QString());
  cbWeld->clear();
  // Stays -1 when no weld has the stored name. The combo then shows no choice, and StoreControls
  // leaves the stored name alone.
  int weld = -1;
  if (const VeskWeldCollectionClass* welds = weldLibrary())
    for (int i = 1; i <= welds->numberOfWelds(); ++i) {
      cbWeld->addItem(welds->GetWeld(i)->name());
      // The collection counts from 1 and the combo from 0, so the third weld is row 2. If two
      // welds share the name, the later one is selected.
      if (c && welds->GetWeld(i)->name() == c->weldName()) weld = i - 1;
    }
  cbWeld->setCurrentIndex(weld);
  pcMain->setCurrentWidget(tsConnectDesign);
  pcMaterial->setCurrentWidget(tsPrimary);
}

// Refills the three combos from the library for the wanted names. The choice is worked out before
// a combo is cleared, and an index of -1 leaves that combo without a selection.
void TFormZoziRuvururSystemDataEditor::FillBolt(const BoltCombos& c, const QString& group, const QString& bolt,
                                                const QString& length) {
  const TConnectBoltChoice choice = ConnectBoltChoice(boltLibrary(), group, bolt, length);
  const QSignalBlocker a(c.group), b(c.bolt), l(c.length);
  c.group->clear();
  c.group->addItems(choice.groups);
  c.group->setCurrentIndex(choice.group);
  c.bolt->clear();
  c.bolt->addItems(choice.bolts);
  c.bolt->setCurrentIndex(choice.bolt);
  c.length->clear();
  c.length->addItems(choice.lengths);
  c.length->setCurrentIndex(choice.length);
}

// Gives the field number of one of the connection's number entries, or -1 for another object. That
// -1 is what sends an event or entry on to the base class.
int TFormZoziRuvururSystemDataEditor::FieldOf(const QObject* edit) const {
  for (int f = 0; f < TConnectSettingsEdits::RealCount; ++f)
    if (p_Reals[f] == edit) return f;
  return -1;
}

// Shows the held value with two decimals, 1.5 as "1.50", and takes the error colouring off. Before
// p_Edits exists it shows "0.00".
void TFormZoziRuvururSystemDataEditor::ShowReal(int field) {
  p_Reals[field]->setText(QString::number(p_Edits ? p_Edits->value(field) : 0.0, 'f', 2));
  ShowEditErrorState(p_Reals[field], false, veskSystemData());
}

bool TFormZoziRuvururSystemDataEditor::eventFilter(QObject* watched, QEvent* event) {
  // The entry is settled first, then the event goes on to the base filter, so the line edit still
  // gets its own focus handling.
  if (FieldOf(watched) >= 0 && event->type() == QEvent::FocusOut) ebExit(watched);
  return TFormVeskSystemDataEditor::eventFilter(watched, event);
}

void TFormZoziRuvururSystemDataEditor::ebValueValidate(QLineEdit* edit, const QString& text, bool& valid) {
  TFormVeskSystemDataEditor::ebValueValidate(edit, text, valid);
  const int field = FieldOf(edit);
  // For the connection's entries the field's rule replaces the answer the base class gave; for
  // others that answer stands.
  if (field >= 0) valid = TConnectSettingsEdits::RuleOf(field).Accepts(text);
}

// Settles one entry: its text goes to p_Edits, and a refusal is told to the user with the rule's
// message.
void TFormZoziRuvururSystemDataEditor::ebExit(QObject* sender) {
  const int field = FieldOf(sender);
  if (field < 0) {
    TFormVeskSystemDataEditor::ebExit(sender);
    return;
  }
  if (!p_Edits) return;
  if (p_Edits->Leave(field, p_Reals[field]->text()) == TVeskNumberRule::Exit::Refused) {
    const TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, ignoreValidate};
    teller.Tell(TConnectSettingsEdits::RuleOf(field).message);
  }
  // Runs after a refusal too, so refused text gives way to the value p_Edits still holds, and
  // accepted text takes the two-decimal form.
  ShowReal(field);
}

// Writes the pages to the settings. The steel frames save before the check below, so they are
// stored even when there are no connection settings.
void TFormZoziRuvururSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  for (TFrameVeskDefaultSteelMaterialEditor* frame : {FramePrimary, FrameSecondary, FrameCleat}) frame->SaveData();
  ZoziRuvururSystemDataClass* c = p_ConnectSystemData;
  if (!c || !p_Edits) return;
  // The entry with the focus counts as left.
  if (FieldOf(focusWidget()) >= 0) ebExit(focusWidget());
  // Takes the number the box shows, which lies within 1 to 10, even if no valueChanged was sent
  // for it.
  p_Edits->setRoundingAccuracy(sebRoundingAccuracy->value());
  // Store's result decides whether everything is marked for recalculation. The bolt and weld names
  // written below do not raise the flag.
  if (p_Edits->Store(*c))
    if (VeskSystemDataClass* s = veskSystemData()) s->systemData.RecalculateAll = true;
  // A group the library lacks keeps the stored names.
  if (cbTopBoltGroup->currentIndex() >= 0) {
    c->setTopBoltGroupName(cbTopBoltGroup->currentText());
    c->setTopBoltName(cbTopBolt->currentText());
    c->setTopBoltLengthName(cbTopBoltLength->currentText());
  }
  if (cbBottomBoltGroup->currentIndex() >= 0) {
    c->setBottomBoltGroupName(cbBottomBoltGroup->currentText());
    c->setBottomBoltName(cbBottomBolt->currentText());
    c->setBottomBoltLengthName(cbBottomBoltLength->currentText());
  }
  // As with the bolts, no selection means the stored weld name was not found, and it is kept.
  if (cbWeld->currentIndex() >= 0) c->setWeldName(cbWeld->currentText());
}
