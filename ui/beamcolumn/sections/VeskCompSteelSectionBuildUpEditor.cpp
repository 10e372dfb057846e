#include "VeskCompSteelSectionBuildUpEditor.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "MemberSpanCompositeSteelData.h"
#include "MemberSpanMSFlatSteelData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskCompBuildUpRules.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSteelSectionBuildUpNodeEditor.h"
#include "VeskMarkNames.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskPaintBox.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace {
using BR = VeskCompBuildUpRules;
constexpr int kDrawingSide = 260;

QString NameOr(const VeskObjectClass* o) { return o ? o->name() : QStringLiteral("missing"); }

// Alphabetical, as the lists show them.
template <class T>
QList<T*> SortedByName(QList<T*> items) {
  std::sort(items.begin(), items.end(), [](T* a, T* b) { return a->name().compare(b->name(), Qt::CaseInsensitive) < 0; });
  return items;
}
}  // namespace

TFormVeskCompSteelSectionBuildUpEditor::TFormVeskCompSteelSectionBuildUpEditor(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompSteelSectionBuildUpEditor"));
  setWindowTitle(QStringLiteral("Steel section build up editor"));
  helpKeyword = QStringLiteral("Built_up_sections");
  auto* main = new QGridLayout(PanelMain);
  main->addWidget(new QLabel(QStringLiteral("Steel Sections"), PanelMain), 0, 0, 1, 2);
  StringGridSteelSections = new TVeskCellGrid(PanelMain);
  StringGridSteelSections->setObjectName(QStringLiteral("StringGridSteelSections"));
  StringGridSteelSections->SetColumns(SectionColumnCount);
  const struct {
    int column, width;
    const char* heading;
  } sectionColumns[] = {{0, 20, ""},           {ColSize, 100, "Size"}, {ColGrade, 85, "Grade"}, {ColX, 60, "X (mm)"},
                        {ColY, 60, "Y (mm)"}, {ColFlip, 60, "Flip"},  {ColRotation, 85, "Rotation angle"}};
  for (const auto& c : sectionColumns) {
    StringGridSteelSections->SetColumnWidthPx(c.column, c.width);
    StringGridSteelSections->SetHeading(c.column, QLatin1String(c.heading));
  }
  StringGridSteelSections->SetHeading(ColMaterial, QStringLiteral("Material"));
  StringGridSteelSections->SetStretchColumn(ColMaterial);
  StringGridSteelSections->setMinimumSize(820, 130);
  main->addWidget(StringGridSteelSections, 1, 0, 1, 2);
  auto* sectionButtons = new QHBoxLayout;
  btnAddSection = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopySection = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDeleteSection = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnEditNode = new QPushButton(QStringLiteral("Edit node"), PanelMain);
  for (QPushButton* b : {btnAddSection, btnCopySection, btnDeleteSection, btnEditNode}) {
    b->setAutoDefault(false);
    sectionButtons->addWidget(b);
  }
  sectionButtons->addStretch();
  main->addLayout(sectionButtons, 2, 0, 1, 2);
  main->addWidget(new QLabel(QStringLiteral("Non-standard Rectangular Sections"), PanelMain), 3, 0);
  StringGridMSFlatSections = new TVeskCellGrid(PanelMain);
  StringGridMSFlatSections->setObjectName(QStringLiteral("StringGridMSFlatSections"));
  StringGridMSFlatSections->SetColumns(BR::FlatColumnCount);
  const char* flatHeadings[] = {"", "Name", "X (mm)", "Y (mm)", "B (mm)", "D (mm)", "E", "CSA", "Ixx 10^6"};
  for (int c = 0; c < BR::FlatColumnCount; ++c) {
    StringGridMSFlatSections->SetHeading(c, QLatin1String(flatHeadings[c]));
    if (c != BR::FlatName) StringGridMSFlatSections->SetColumnWidthPx(c, c == 0 ? 20 : 55);
  }
  StringGridMSFlatSections->SetStretchColumn(BR::FlatName);
  StringGridMSFlatSections->setMinimumSize(560, kDrawingSide - 40);
  main->addWidget(StringGridMSFlatSections, 4, 0);
  auto* flatButtons = new QHBoxLayout;
  btnAddFlat = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopyFlat = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDeleteFlat = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnAddFlat->setObjectName(QStringLiteral("btnAddFlat"));
  for (QPushButton* b : {btnAddFlat, btnCopyFlat, btnDeleteFlat}) {
    b->setAutoDefault(false);
    flatButtons->addWidget(b);
  }
  flatButtons->addStretch();
  main->addLayout(flatButtons, 5, 0);

  PanelDrawing = new QStackedWidget(PanelMain);
  PanelDrawing->setObjectName(QStringLiteral("PanelDrawing"));
  PanelDrawing->setFixedSize(kDrawingSide, kDrawingSide);
  pbCrossSection = new TVeskCompPaintBoxView(PanelDrawing);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox* box) {
    box->Clear(true);
    if (steelData && veskSystemData()) steelData->DrawTo(*box, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
    box->UpdateScreen();
  };
  PanelDrawing->addWidget(pbCrossSection);
  main->addWidget(PanelDrawing, 3, 1, 3, 1);
  ppmDrawing = new QMenu(this);
  MenuItemDraw2D3D = ppmDrawing->addAction(QStringLiteral("Draw 3D"));
  MenuItemDraw2D3D->setObjectName(QStringLiteral("MenuItemDraw2D3D"));
  connect(MenuItemDraw2D3D, &QAction::triggered, this, [this] { MenuItemDraw2D3DClick(); });
  pbCrossSection->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pbCrossSection, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmDrawing->popup(pbCrossSection->mapToGlobal(p)); });
  auto* ixx = new QHBoxLayout;
  ixx->addWidget(new QLabel(QStringLiteral("Composite Section Ixx : "), PanelMain));
  LabelIxx = new QLabel(PanelMain);
  LabelIxx->setObjectName(QStringLiteral("LabelIxx"));
  ixx->addWidget(LabelIxx);
  ixx->addStretch();
  main->addLayout(ixx, 6, 0, 1, 2);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(btnAddSection, &QPushButton::clicked, this, [this] { ActionAddSectionExecute(); });
  connect(btnCopySection, &QPushButton::clicked, this, [this] { ActionCopySectionExecute(); });
  connect(btnDeleteSection, &QPushButton::clicked, this, [this] { ActionDeleteSectionExecute(); });
  connect(btnEditNode, &QPushButton::clicked, this, [this] { ActionEditNodeExecute(); });
  connect(btnAddFlat, &QPushButton::clicked, this, [this] { ActionAddMSFlatSteelSectionExecute(); });
  connect(btnCopyFlat, &QPushButton::clicked, this, [this] { ActionCopyMSFlatSteelSectionExecute(); });
  connect(btnDeleteFlat, &QPushButton::clicked, this, [this] { ActionDeleteMSFlatSteelSectionExecute(); });
  StringGridSteelSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckSectionCell(e); });
  StringGridMSFlatSections->SetCellCheck([this](const TVeskCellEdit& e) { return CheckFlatCell(e); });
  for (TVeskCellGrid* g : {StringGridSteelSections, StringGridMSFlatSections})
    connect(g, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

// The data may be a snapshot's restored copy by now: it is not touched.
TFormVeskCompSteelSectionBuildUpEditor::~TFormVeskCompSteelSectionBuildUpEditor() = default;

void TFormVeskCompSteelSectionBuildUpEditor::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  if (!steelData)
    if (VeskCompMaterialDataClass* m = target().materialData()) steelData = m->steelData();
  TakeSnapshot(urest_MaterialData);
  for (TVeskCellGrid* g : {StringGridSteelSections, StringGridMSFlatSections}) g->SetMessageSettings(nullptr, helpKeyword);
  const QColor background = veskSystemData() ? TColorToQColor(veskSystemData()->systemData.BackgroundColour) : Qt::white;
  QPalette p = PanelDrawing->palette();
  p.setColor(QPalette::Window, background);
  PanelDrawing->setPalette(p);
  PanelDrawing->setAutoFillBackground(true);
  FillGrids();
  ShowView();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::showEvent(QShowEvent* event) {
  TFormVeskCompSectionDataEditor::showEvent(event);
  if (steelData) steelData->SetToRedraw();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::FillGrids() {
  const int pieces = steelData ? steelData->numberOfCompositeSteelData() : 0;
  const int flats = steelData ? steelData->numberOfMSFlatSteelData() : 0;
  StringGridSteelSections->SetDataRowCount(pieces);
  for (int r = 0; r < pieces; ++r) FillSectionRow(r);
  StringGridMSFlatSections->SetDataRowCount(flats);
  for (int r = 0; r < flats; ++r) FillFlatRow(r);
  UpdateActions();
}

void TFormVeskCompSteelSectionBuildUpEditor::FillSectionRow(int row) {
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  if (!piece) return;
  TVeskCellGrid* g = StringGridSteelSections;
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSteelMaterialCollectionClass* steel = job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  QList<SteelMaterialClass*> materials;
  for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i) materials << steel->GetMaterial(i);
  materials = SortedByName(materials);
  QStringList names;
  for (SteelMaterialClass* m : materials) names << m->name();
  auto cell = [g, row](int column, const QStringList& items, const VeskObjectClass* chosen) {
    const int index = chosen ? items.indexOf(chosen->name()) : -1;
    g->SetDropDownCell(row, column, items, index);
    if (index < 0) g->SetCellText(row, column, NameOr(chosen));
  };
  cell(ColMaterial, names, piece->material());
  QStringList sizes, grades;
  for (int i = 1; piece->material() && i <= piece->material()->numberOfSizes(); ++i) sizes << piece->material()->GetSize(i)->name();
  cell(ColSize, sizes, piece->materialSize());
  for (int i = 1; piece->materialSize() && i <= piece->materialSize()->numberOfGrades(); ++i)
    if (SteelMaterialGradeClass* gr = piece->materialSize()->GetGrade(i); gr && gr->isSet()) grades << gr->name();
  cell(ColGrade, grades, piece->materialGrade());
  g->SetTextCell(row, ColX, QString::number(qRound64(piece->x())));
  g->SetTextCell(row, ColY, QString::number(qRound64(piece->y())));
  g->SetCheckCell(row, ColFlip, piece->flip());
  g->SetTextCell(row, ColRotation, QString::number(qRound64(piece->rotationAngle())));
}

void TFormVeskCompSteelSectionBuildUpEditor::FillFlatRow(int row) {
  MemberSpanMSFlatSteelDataClass* flat = steelData ? steelData->GetMSFlatSteelData(row + 1) : nullptr;
  if (!flat) return;
  TVeskCellGrid* g = StringGridMSFlatSections;
  for (int c = BR::FlatName; c <= BR::FlatE; ++c) g->SetTextCell(row, c, BR::FlatCellText(*flat, c));
  for (int c : {int(BR::FlatCSA), int(BR::FlatIxx)}) g->SetReadOnlyCell(row, c, BR::FlatCellText(*flat, c));
}

TVeskCellVerdict TFormVeskCompSteelSectionBuildUpEditor::CheckSectionCell(const TVeskCellEdit& e) {
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(e.Row + 1) : nullptr;
  if (!piece) return TVeskCellVerdict::Refuse();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskSteelMaterialCollectionClass* steel = job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  switch (e.Column) {
    case ColMaterial: {
      SteelMaterialClass* chosen = nullptr;
      for (int i = 1; steel && i <= steel->numberOfMaterials(); ++i)
        if (steel->GetMaterial(i)->name() == e.Text) chosen = steel->GetMaterial(i);
      if (!chosen) return TVeskCellVerdict::Refuse();
      BR::ChooseMaterial(*piece, chosen);
      break;
    }
    case ColSize: {
      SteelMaterialClass* m = piece->material();
      int index = 0;
      for (int i = 1; m && i <= m->numberOfSizes(); ++i)
        if (m->GetSize(i)->name() == e.Text) index = i;
      if (!index) return TVeskCellVerdict::Refuse();
      BR::ChooseSize(*piece, index);
      break;
    }
    case ColGrade: {
      SteelMaterialSizeClass* s = piece->materialSize();
      SteelMaterialGradeClass* chosen = nullptr;
      for (int i = 1; s && i <= s->numberOfGrades(); ++i)
        if (s->GetGrade(i)->name() == e.Text) chosen = s->GetGrade(i);
      if (!chosen) return TVeskCellVerdict::Refuse();
      piece->setMaterialGrade(chosen);
      break;
    }
    case ColX:
    case ColY:
    case ColRotation: {
      const int limit = e.Column == ColRotation ? BR::RotationLimit : BR::PositionLimit;
      const QString q = e.Column == ColX ? QStringLiteral("X") : e.Column == ColY ? QStringLiteral("Y") : QStringLiteral("Rotation angle");
      const TVeskNumberRule rule = TVeskNumberRule::Between(q, -limit, limit, true);
      double v = 0;
      if (!rule.Read(e.Text, v)) return TVeskCellVerdict::Refuse(rule.message);
      if (e.Column == ColX) piece->setX(v);
      else if (e.Column == ColY) piece->setY(v);
      else piece->setRotationAngle(v);
      break;
    }
    case ColFlip:
      piece->setFlip(e.Checked);
      break;
    default:
      return TVeskCellVerdict::Refuse();
  }
  FillSectionRow(e.Row);
  Redraw();
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFormVeskCompSteelSectionBuildUpEditor::CheckFlatCell(const TVeskCellEdit& e) {
  MemberSpanMSFlatSteelDataClass* flat = steelData ? steelData->GetMSFlatSteelData(e.Row + 1) : nullptr;
  if (!flat) return TVeskCellVerdict::Refuse();
  const QString refused = BR::SetFlatCell(*steelData, *flat, e.Column, e.Text);
  if (!refused.isEmpty()) return TVeskCellVerdict::Refuse(refused.trimmed());
  FillFlatRow(e.Row);
  Redraw();
  return TVeskCellVerdict::Accept();
}

void TFormVeskCompSteelSectionBuildUpEditor::AddSection(bool copy) {
  if (!steelData) return;
  const int row = StringGridSteelSections->currentRow();
  MemberSpanCompositeSteelDataClass* source = copy ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  if (copy && (!source || StringGridSteelSections->IsPlaceholderRow(row))) return;
  MemberSpanCompositeSteelDataClass* piece = steelData->CreateAndAddCompositeSteelData();
  if (source) {
    source->PastePropertiesTo(piece, false);
    piece->FixUp();
  }
  piece->setName(steelData->GetNextCompositeSteelDataName(QStringLiteral("Composite section")));
  const int added = StringGridSteelSections->AppendDataRow();
  FillSectionRow(added);
  StringGridSteelSections->SelectCell(added, ColMaterial);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::AddFlat(bool copy) {
  if (!steelData) return;
  const int row = StringGridMSFlatSections->currentRow();
  MemberSpanMSFlatSteelDataClass* source = copy ? steelData->GetMSFlatSteelData(row + 1) : nullptr;
  if (copy && (!source || StringGridMSFlatSections->IsPlaceholderRow(row))) return;
  MemberSpanMSFlatSteelDataClass* flat = steelData->CreateAndAddMSFlatSteelData();
  if (source) source->PastePropertiesTo(flat, false);
  // Named from the base, never after the copied flat.
  flat->setName(steelData->GetNextMSFlatSteelDataName(QStringLiteral("MS flat section")));
  const int added = StringGridMSFlatSections->AppendDataRow();
  FillFlatRow(added);
  StringGridMSFlatSections->SelectCell(added, BR::FlatName);
  UpdateActions();
  Redraw();
}

bool TFormVeskCompSteelSectionBuildUpEditor::Confirm(const QString& subject) {
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                             mbYes | mbNo, helpKeyword) == mrYes;
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionDeleteSectionExecute() {
  const int row = StringGridSteelSections->currentRow();
  MemberSpanCompositeSteelDataClass* piece = steelData ? steelData->GetCompositeSteelData(row + 1) : nullptr;
  if (!piece || StringGridSteelSections->IsPlaceholderRow(row) || !Confirm(QStringLiteral("the selected composite section?")))
    return;
  StringGridSteelSections->CancelEditing();
  steelData->RemoveCompositeSteelData(piece);
  StringGridSteelSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionDeleteMSFlatSteelSectionExecute() {
  const int row = StringGridMSFlatSections->currentRow();
  MemberSpanMSFlatSteelDataClass* flat = steelData ? steelData->GetMSFlatSteelData(row + 1) : nullptr;
  if (!flat || StringGridMSFlatSections->IsPlaceholderRow(row) || !Confirm(QStringLiteral("the selected MS flat section?")))
    return;
  StringGridMSFlatSections->CancelEditing();
  steelData->RemoveMSFlatSteelData(flat);
  StringGridMSFlatSections->RemoveDataRow(row);
  UpdateActions();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::UpdateActions() {
  const bool data = steelData != nullptr;
  auto holds = [](TVeskCellGrid* g, int count) {
    const int row = g->currentRow();
    return row >= 0 && row < count && !g->IsPlaceholderRow(row);
  };
  const bool piece = data && holds(StringGridSteelSections, steelData->numberOfCompositeSteelData());
  const bool flat = data && holds(StringGridMSFlatSections, steelData->numberOfMSFlatSteelData());
  btnAddSection->setEnabled(data);
  btnEditNode->setEnabled(data);
  btnAddFlat->setEnabled(data);
  btnOK->setEnabled(data);
  btnCopySection->setEnabled(piece);
  btnDeleteSection->setEnabled(piece);
  btnCopyFlat->setEnabled(flat);
  btnDeleteFlat->setEnabled(flat);
}

void TFormVeskCompSteelSectionBuildUpEditor::ShowView() {
  const bool twoD = !veskSystemData() || veskSystemData()->systemData.Draw2D;
  if (!twoD && !OpenGL3DView) {
    OpenGL3DView = new TFrameVeskOpenGLViewer(PanelDrawing);
    OpenGL3DView->setObjectName(QStringLiteral("OpenGL3DView"));
    OpenGL3DView->setCameraMoveType(mSpin);
    OpenGL3DView->setListedOpenGLModes(0);
    for (QWidget* tools : {OpenGL3DView->PanelSavePicture(), OpenGL3DView->PanelModel(),
                           static_cast<QWidget*>(OpenGL3DView->FrameOpenGLToolBar())})
      if (tools) tools->hide();
    OpenGL3DView->setVeskSystemData(veskSystemData());
    OpenGL3DView->SetOpenGLPopUpMenu(ppmDrawing);
    PanelDrawing->addWidget(OpenGL3DView);
  }
  PanelDrawing->setCurrentIndex(twoD ? 0 : 1);
  MenuItemDraw2D3D->setText(twoD ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
}

void TFormVeskCompSteelSectionBuildUpEditor::MenuItemDraw2D3DClick() {
  if (!veskSystemData()) return;
  veskSystemData()->systemData.Draw2D = !veskSystemData()->systemData.Draw2D;
  ShowView();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::Redraw() {
  LabelIxx->setText(steelData ? BR::IxxLabel(steelData->Ixx()) : QString());
  if (!steelData) return;
  const bool twoD = PanelDrawing->currentIndex() == 0;
  if (twoD) {
    steelData->RefreshData();
    FitBuildUpDrawing(pbCrossSection->box(), *steelData);
    pbCrossSection->update();
  } else if (OpenGL3DView) {
    steelData->ResetOpenGL();
    OpenGL3DView->setDrawingObject(steelData);
    OpenGL3DView->Refresh3DView(true);
  }
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionEditNodeExecute() {
  if (!steelData) return;
  ShowDimmer();
  {
    TFormVeskCompSteelSectionBuildUpNodeEditor nodes(this);
    nodes.steelData = steelData;
    nodes.InitialiseData(veskJob(), veskModel(), veskSystemData());
    if (nodes.exec() == QDialog::Accepted) FillGrids();
  }
  ReleaseDimmer();
  Redraw();
}

void TFormVeskCompSteelSectionBuildUpEditor::ActionOKExecute() {
  if (!steelData) return;
  AcceptAfterCheck([this] { return steelData->Validate(this, veskSystemData(), QString(), true); });
}

void FitBuildUpDrawing(TVeskPaintBox& box, const VeskObjectClass& section) {
  TVeskRectF r = section.boundingRect();
  const float w = r.Right - r.Left, h = std::abs(r.Top - r.Bottom);
  if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h)) return;
  const float m = 0.06f * std::max(w, h), up = r.Top >= r.Bottom ? m : -m;
  r.Left -= m;
  r.Right += m;
  r.Top += up;
  r.Bottom -= up;
  box.setVAlignement(va_Center);
  box.setHAlignement(ha_Center);
  box.setWorldRect(r);
}

bool RunCompSteelSectionBuildUpEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
  TFormVeskCompSteelSectionBuildUpEditor dialog(&editor);
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}
