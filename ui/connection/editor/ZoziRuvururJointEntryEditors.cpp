#include "ZoziRuvururJointEntryEditors.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "ConnectInputEditorRules.h"
#include "VeskEditControls.h"
#include "ZoziRuvururMember.h"

// ---- Design page ----

TFrameZoziRuvururJointDesignEditor::TFrameZoziRuvururJointDesignEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using E = TConnectJointEntries;
  setObjectName(QStringLiteral("FrameZoziRuvururJointDesignEditor"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  cbConnectionType = new QComboBox(this);
  cbConnectionType->setObjectName(QStringLiteral("cbConnectionType"));
  cbConnectionType->addItems(E::ConnectionTypeNames());
  cbPositionType = new QComboBox(this);
  cbPositionType->setObjectName(QStringLiteral("cbPositionType"));
  cbSuppMaterialType = new QComboBox(this);
  cbSuppMaterialType->setObjectName(QStringLiteral("cbSuppMaterialType"));
  cbSuppMaterialType->addItems(E::SupportMaterialNames());
  form->addRow(QStringLiteral("Connection type"), cbConnectionType);
  form->addRow(QStringLiteral("Position type"), cbPositionType);
  form->addRow(QStringLiteral("Supp material type"), cbSuppMaterialType);

  pcSupportData = new QStackedWidget(this);
  pcSupportData->setObjectName(QStringLiteral("pcSupportData"));
  auto page = [this](const char* name, QFormLayout*& pageForm) {
    auto* w = new QWidget(pcSupportData);
    w->setObjectName(QLatin1String(name));
    pageForm = new QFormLayout(w);
    pcSupportData->addWidget(w);
    return w;
  };
  QFormLayout *tim, *ste, *con;
  tsTim = page("tsTim", tim);
  tsSte = page("tsSte", ste);
  tsCon = page("tsCon", con);
  ebTimberThicknes = AddReal(tim, QStringLiteral("Thicknes (mm)"), E::TimberThicknes, 1);
  ebSteelThicknes = AddReal(ste, QStringLiteral("Thicknes (mm)"), E::SteelThicknes, 1);
  ebConcreteFc = AddReal(con, QStringLiteral("f'c (MPa)"), E::ConcreteFc, 2);
  ebEmbedment = AddReal(con, QStringLiteral("Embedment (mm)"), E::Embedment, 1);
  layout->addWidget(pcSupportData);
  layout->addStretch(1);

  connect(cbConnectionType, &QComboBox::activated, this,
          [this](int index) { p_Edits.SetConnectionType(index, p_Settings ? p_Settings : veskSystemData()); });
  connect(cbPositionType, &QComboBox::activated, this, [this](int index) {
    p_Edits.SetPositionType(cbPositionType->itemData(index).toInt());
  });
  connect(cbSuppMaterialType, &QComboBox::activated, this, [this](int index) {
    p_Edits.SetSuppMaterialType(index);
    ShowSupportPage();
  });
}

void TFrameZoziRuvururJointDesignEditor::FillPositionTypes() {
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  const QSignalBlocker b(cbPositionType);
  cbPositionType->clear();
  for (int p = 0; p < 2; ++p) cbPositionType->addItem(ConnectPositionTypeName(j, p), p);
  cbPositionType->setCurrentIndex(j ? int(j->positionType()) : -1);
}

void TFrameZoziRuvururJointDesignEditor::ShowSupportPage() {
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  const auto page = TConnectJointEntries::SupportPageOf(j ? int(j->suppMaterialType()) : 0);
  using P = TConnectJointEntries::SupportPage;
  pcSupportData->setVisible(page != P::None);
  if (page == P::Timber) pcSupportData->setCurrentWidget(tsTim);
  if (page == P::Steel) pcSupportData->setCurrentWidget(tsSte);
  if (page == P::Concrete) pcSupportData->setCurrentWidget(tsCon);
}

void TFrameZoziRuvururJointDesignEditor::RefreshControls() {
  TFrameConnectDesignEditor::RefreshControls();
  const ZoziRuvururJointClass* j = p_Edits.currentJoint();
  {
    const QSignalBlocker a(cbConnectionType), b(cbSuppMaterialType);
    cbConnectionType->setCurrentIndex(j ? int(j->connectionType()) : -1);
    cbSuppMaterialType->setCurrentIndex(j ? int(j->suppMaterialType()) : -1);
  }
  FillPositionTypes();
  ShowSupportPage();
  SetControlsDisplay();
}

void TFrameZoziRuvururJointDesignEditor::SetControlsDisplay() {
  const bool on = p_Edits.editable() && p_Edits.currentJoint();
  for (QWidget* w : std::initializer_list<QWidget*>{cbConnectionType, cbPositionType, ebTimberThicknes,
                                                    ebSteelThicknes, ebConcreteFc, ebEmbedment})
    EnableEditControl(w, on);
  // The support bears a simple joint only.
  EnableEditControl(cbSuppMaterialType, ConnectJointEnabling(p_Edits.veskMember(), on).supportControls);
}

// ---- additional loads ----

TFrameZoziRuvururAdditionalLoadsEditor::TFrameZoziRuvururAdditionalLoadsEditor(QWidget* parent)
    : TFrameConnectDesignEditor(parent) {
  using E = TConnectJointEntries;
  setObjectName(QStringLiteral("FrameZoziRuvururAdditionalLoadsEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QGroupBox(QStringLiteral(" Additional loads "), this);
  auto* form = new QFormLayout(group);
  layout->addWidget(group);
  ebAddGravityForce = AddReal(form, QStringLiteral("F*g (kN)"), E::AddGravityForce, 2);
  ebAddLateralForce = AddReal(form, QStringLiteral("F*l (kN)"), E::AddLateralForce, 2);
  ebAddAxialForce = AddReal(form, QStringLiteral("F*a (kN)"), E::AddAxialForce, 2);
  ebAddGravityMoment = AddReal(form, QStringLiteral("M*g (kNm)"), E::AddGravityMoment, 2);
  ebAddLateralMoment = AddReal(form, QStringLiteral("M*l (kNm)"), E::AddLateralMoment, 2);
  chbApplyAddLoads = AddFlag(group, QStringLiteral("Apply loads"), E::ApplyAddLoads);
  chbApplyAddLoads->setObjectName(QStringLiteral("chbApplyAddLoads"));
  form->addRow(chbApplyAddLoads);
}

void TFrameZoziRuvururAdditionalLoadsEditor::SetControlsDisplay() {
  EnableEditControl(chbApplyAddLoads, p_Edits.applyLoadsEnabled());
  for (QLineEdit* e : {ebAddGravityForce, ebAddLateralForce, ebAddAxialForce, ebAddGravityMoment, ebAddLateralMoment})
    EnableEditControl(e, p_Edits.loadEntriesEnabled());
}
