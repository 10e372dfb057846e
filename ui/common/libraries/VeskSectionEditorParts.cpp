#include "VeskSectionEditorParts.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>

#include <iterator>

#include "VeskLabel.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskMaterialSizeFormatEditor.h"
#include "VeskMaterialTreatmentEditor.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

using SF = VeskSectionField;

QLineEdit* NewField(QWidget* panel, SF f, int width, VeskSectionFieldEdits& fields,
                    const std::function<void(VeskSectionField)>& leave) {
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(QString::fromLatin1(SectionFieldText(f).object));
  edit->setFixedWidth(width);
  edit->setToolTip(QString::fromLatin1(SectionFieldText(f).hint));
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [leave, f] { leave(f); });
  fields[static_cast<int>(f)] = edit;
  return edit;
}

}  // namespace

void BuildSectionFields(QWidget* panel, QGridLayout* body, QGridLayout* axisGrid, VeskSectionFieldEdits& fields,
                        VeskSectionFieldLabels& captions, VeskSectionFieldLabels& units,
                        const std::function<void(VeskSectionField)>& leave) {
  const SF left[] = {SF::Depth, SF::Width, SF::D, SF::Sp1, SF::Density, SF::Mass, SF::FlangeThk, SF::WebThk,
                     SF::Ymod, SF::Csa};
  const SF right[] = {SF::Jxy, SF::Iw, SF::Zmax, SF::Zmin, SF::Rw, SF::Ro, SF::D1, SF::Xs, SF::Aesa, SF::GJf, SF::Ae};
  auto row = [&](SF f, int r, int column) {
    const int i = static_cast<int>(f);
    captions[i] = new TVeskLabel(panel);
    captions[i]->setMixedSymbols(true);
    units[i] = new TVeskLabel(panel);
    units[i]->setMixedSymbols(true);
    body->addWidget(captions[i], r, column);
    body->addWidget(NewField(panel, f, 80, fields, leave), r, column + 1);
    body->addWidget(units[i], r, column + 2);
  };
  for (int r = 0; r < int(std::size(left)); ++r) row(left[r], r, 0);
  for (int r = 0; r < int(std::size(right)); ++r) row(right[r], r, 3);
  // One column of fields per axis, rows I, Z, S, R, C.
  const SF axes[][5] = {{SF::Ixx, SF::Zxx, SF::Sxx, SF::Rxx, SF::Cx},
                        {SF::Iefx, SF::Zefx, SF::Count, SF::Count, SF::Count},
                        {SF::Iyy, SF::Zyy, SF::Syy, SF::Ryy, SF::Cy},
                        {SF::Inn, SF::Znn, SF::Snn, SF::Rnn, SF::Cn},
                        {SF::Ipp, SF::Zpp, SF::Spp, SF::Rpp, SF::Cp},
                        {SF::IeyL, SF::ZeyL, SF::Count, SF::Count, SF::Count},
                        {SF::IeyR, SF::ZeyR, SF::Count, SF::Count, SF::Count}};
  const char* const rowCaptions[] = {"I (10/p6/n mm/p4/n)", "Z (10/p3/n mm/p3/n)", "S (10/p3/n mm/p3/n)", "R (mm)",
                                     "C (mm)"};
  for (int r = 0; r < 5; ++r) {
    auto* l = new TVeskLabel(QString::fromLatin1(rowCaptions[r]), panel);
    l->setMixedSymbols(true);
    axisGrid->addWidget(l, r + 1, 0);
  }
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 5; ++r)
      if (axes[c][r] != SF::Count) axisGrid->addWidget(NewField(panel, axes[c][r], 86, fields, leave), r + 1, c + 1);
}

void ArrangeSectionFields(const VeskSectionFieldEdits& fields, const VeskSectionFieldLabels& captions,
                          const VeskSectionFieldLabels& units, const VeskSectionFieldLook& look) {
  for (int i = 0; i < kSectionFieldCount; ++i) {
    if (!fields[i]) continue;
    const auto f = static_cast<SF>(i);
    const bool shown = look.visible(f);
    fields[i]->setVisible(shown);
    fields[i]->setToolTip(look.hint(f));
    if (captions[i]) {
      captions[i]->setText(look.caption(f));
      captions[i]->setVisible(shown);
    }
    if (units[i]) {
      units[i]->setText(look.unit(f));
      units[i]->setVisible(shown);
    }
  }
}

void ShowSectionFieldValues(const VeskSectionFieldEdits& fields,
                            const std::function<double(VeskSectionField)>& value, bool editable,
                            const std::function<void(VeskSectionField)>& mark) {
  for (int i = 0; i < kSectionFieldCount; ++i) {
    if (!fields[i]) continue;
    const auto f = static_cast<SF>(i);
    fields[i]->setText(value ? SectionFieldShown(fields[i], value(f)) : QStringLiteral("0"));
    fields[i]->setModified(false);
    fields[i]->setEnabled(editable);
    mark(f);
  }
}

void MarkSectionField(QLineEdit* edit, bool wrong, bool calculateInput) {
  if (!edit) return;
  edit->setProperty("isError", wrong);
  const QColor error = calculateInput ? QColor(Qt::cyan) : QColor(255, 160, 160);
  edit->setStyleSheet(wrong ? QStringLiteral("background-color: %1").arg(error.name()) : QString());
}

bool SectionFieldMarkedWrong(const QLineEdit* edit) { return edit && edit->property("isError").toBool(); }

QString SectionFieldShown(const QLineEdit* edit, double stored) {
  const int decimals = edit ? edit->property("decimals").toInt() : 0;
  return FormatFloatDecimals(decimals, decimals, stored, 0);
}

bool LeaveSectionField(QLineEdit* edit, double stored,
                       const std::function<QString(const QString&, double&)>& refusalOf,
                       const std::function<void(double)>& store, const std::function<void(const QString&)>& tell) {
  const QString shown = SectionFieldShown(edit, stored);
  bool stored_ = false;
  if (edit->text() != shown) {
    double value = 0;
    const QString refusal = refusalOf(edit->text(), value);
    if (!refusal.isEmpty()) {
      tell(refusal);
      edit->setText(shown);
    } else {
      // A value within 1e-6 of the stored one marks nothing: the setters compare.
      store(value);
      stored_ = true;
    }
  }
  edit->setModified(false);
  return stored_;
}

QMenu* BuildSectionSortMenu(QWidget* owner, VeskSectionSortItems& items, VeskSectionSortActions& actions,
                            const std::function<void(int)>& sortBy) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QStringLiteral("ppmSizes"));
  for (int k = 0; k < kSectionSortKeyCount; ++k) {
    QMenu* item = menu->addMenu(SectionSortKeyCaption(k));
    item->setObjectName(QStringLiteral("MenuItemSortSizeBy") + SectionSortKeyWord(k));
    items[k] = item->menuAction();
    items[k]->setCheckable(true);
    for (int d = 0; d < 2; ++d) {
      QAction* a = item->addAction(d ? QStringLiteral("Descending") : QStringLiteral("Ascending"));
      a->setObjectName(QStringLiteral("ActionSortSizeBy") + SectionSortKeyWord(k) +
                       (d ? QStringLiteral("Descending") : QStringLiteral("Ascending")));
      a->setCheckable(true);
      const int order = 2 * k + d;
      QObject::connect(a, &QAction::triggered, owner, [sortBy, order] { sortBy(order); });
      actions[k][d] = a;
    }
  }
  return menu;
}

void ArrangeSectionSortMenu(const VeskSectionSortItems& items, const VeskSectionSortActions& actions, int order,
                            bool enabled, const std::function<bool(int)>& visible,
                            const std::function<QString(int)>& caption) {
  for (int key = 0; key < kSectionSortKeyCount; ++key) {
    items[key]->setText(caption(key));
    items[key]->setVisible(visible(key));
    items[key]->setChecked(order >= 0 && order / 2 == key);
    for (int d = 0; d < 2; ++d) {
      actions[key][d]->setEnabled(enabled);
      actions[key][d]->setChecked(order == 2 * key + d);
    }
  }
}

int SectionFieldDecimals(const VeskSectionDecimals& decimals, const VeskSystemDataClass* settings) {
  if (!decimals.Rule) return 0;
  const VeskRoundingClass* rounding = settings ? settings->rounding(*decimals.Rule) : nullptr;
  return (rounding ? rounding->roundingData.SignficantDigits1 : 2) + decimals.Extra;
}

void ArrangeSectionPreview(QWidget* panel, QWidget* surface2D, TFrameVeskOpenGLViewer*& view3D, QMenu* menu,
                           QAction* item, VeskSystemDataClass* settings, bool windowShown) {
  const bool draw2D = !settings || settings->systemData.Draw2D;
  surface2D->setVisible(draw2D);
  // The 3D view needs a shown window (and a GL context).
  if (!draw2D && !view3D && windowShown) {
    view3D = new TFrameVeskOpenGLViewer(panel);
    view3D->setObjectName(QStringLiteral("OpenGL3DView"));
    view3D->setCameraMoveType(mSpin);
    view3D->setListedOpenGLModes(0);
    for (QWidget* tools :
         {view3D->PanelSavePicture(), view3D->PanelModel(), static_cast<QWidget*>(view3D->FrameOpenGLToolBar())})
      if (tools) tools->hide();
    view3D->setVeskSystemData(settings);
    view3D->SetOpenGLPopUpMenu(menu);
    panel->layout()->addWidget(view3D);
    view3D->show();
  }
  if (view3D) view3D->setVisible(!draw2D);
  item->setText(draw2D ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
}

int RunMaterialTreatments(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material) {
  TFormVeskMaterialTreatmentEditor dialog(&owner);
  dialog.spanMaterialType = family;
  dialog.material = material;
  return owner.RunChildDialog(dialog);
}

int RunMaterialDynamics(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material) {
  TFormVeskMaterialDynamicFactorsEditor dialog(&owner);
  dialog.spanMaterialType = family;
  dialog.material = material;
  return owner.RunChildDialog(dialog);
}

int RunMaterialSizeFormat(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material) {
  TFormVeskMaterialSizeFormatEditor dialog(&owner);
  dialog.spanMaterialType = family;
  dialog.veskMaterial = material;
  return owner.RunChildDialog(dialog);
}
