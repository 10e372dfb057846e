/*
 * Supplies the shared parts of section editor windows: the value fields and their headings, the
 * sort menu, the 2D and 3D preview and the launch of three child dialogs. The build functions
 * create widgets and put the fields in arrays indexed by VeskSectionField; the arrange and show
 * functions later walk those arrays and skip empty slots. What is visible, how it is captioned and
 * what happens to a value come from the caller's callbacks, so little is decided here about a
 * particular material. The preview functions all follow the Draw2D setting, and treat missing
 * settings as 2D.
 */
#include "VeskSectionEditorParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include "VeskColor.h"
#include "VeskLabel.h"
#include "VeskMaterialDynamicFactorsEditor.h"
#include "VeskMaterialSizeFormatEditor.h"
#include "VeskMaterialTreatmentEditor.h"
#include "VeskCommonMaterialData.h"
#include "VeskOpenGLViewer.h"
#include "VeskOutlineView.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {

using SF = VeskSectionField;

// Creates the field, registers it in the slot of its enumerator and reports leaving it by that
// enumerator. The callback is copied into the connection, which ends with the field.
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

// Position gives the row in the body grid. Membership also matters: SectionFocusLabels treats the
// captions of these fields separately.
const SF kLeftColumn[] = {SF::Depth, SF::Width, SF::D, SF::Sp1, SF::Density, SF::Mass, SF::FlangeThk, SF::WebThk,
                         SF::Ymod, SF::Csa};
const SF kRightColumn[] = {SF::Jxy, SF::Iw, SF::Zmax, SF::Zmin, SF::Rw, SF::Ro, SF::D1, SF::Xs, SF::Aesa, SF::GJf, SF::Ae};
// The I field of each axis grid column, and the axis each column is under.
const SF kColumnFirst[] = {SF::Ixx, SF::Iefx, SF::Iyy, SF::Inn, SF::Ipp, SF::IeyL, SF::IeyR};
// Columns count from 0 here: the effective column 1 belongs to axis 0, and the left and right
// effective columns 5 and 6 belong to axis 1.
const int kAxisOfColumn[] = {0, 0, 1, 2, 3, 1, 1};

}  // namespace

// Fills two grids. The body grid gets caption, field and unit in columns 0 to 2 for the left list
// and 3 to 5 for the right one; the axis grid gets bare fields, whose caption and unit slots are
// left as the caller passed them.
void BuildSectionFields(QWidget* panel, QGridLayout* body, QGridLayout* axisGrid, VeskSectionFieldEdits& fields,
                        VeskSectionFieldLabels& captions, VeskSectionFieldLabels& units,
                        const std::function<void(VeskSectionField)>& leave) {
  const auto& left = kLeftColumn;
  const auto& right = kRightColumn;
  auto row = [&](SF f, int r, int column) {
    const int i = static_cast<int>(f);
    captions[i] = new TVeskLabel(panel);
    // Set on captions and units alike so that text given later by ArrangeSectionFields is shown
    // with its symbols.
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
  // Both indexes are shifted by one, since row 0 is kept for the headings and column 0 for the row
  // captions. Iyy, at column 2 and row 0 of the table, lands in grid row 1, column 3.
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 5; ++r)
      if (axes[c][r] != SF::Count) axisGrid->addWidget(NewField(panel, axes[c][r], 86, fields, leave), r + 1, c + 1);
}

// Puts a small vertical stack above each of the seven field columns. An axis label is added before
// the column caption, so it stands on top where a stack has both.
void BuildSectionAxisHeadings(QWidget* panel, QGridLayout* axisGrid, VeskAxisHeadings& axes,
                              VeskColumnHeadings& columns) {
  // The stack that carries each axis label: axis 1 stands over column 2, because column 1 is the
  // effective column of axis 0.
  const int headingColumn[] = {0, 2, 3, 4};
  const char* const columnCaptions[] = {"Full", "Effective", "Full", "", "", "Effective left", "Effective right"};
  std::array<QVBoxLayout*, 7> heads{};
  for (int c = 0; c < 7; ++c) {
    heads[size_t(c)] = new QVBoxLayout;
    heads[size_t(c)]->setSpacing(0);
    // Bottom alignment keeps the captions next to the fields when a neighbouring stack is taller.
    axisGrid->addLayout(heads[size_t(c)], 0, c + 1, Qt::AlignBottom);
  }
  for (int a = 0; a < 4; ++a) {
    axes[size_t(a)] = new TVeskLabel(panel);
    heads[size_t(headingColumn[a])]->addWidget(axes[size_t(a)]);
  }
  for (int c = 0; c < 7; ++c) {
    columns[size_t(c)] = nullptr;
    // A column without a caption keeps a null slot, which later code must test for.
    if (!*columnCaptions[c]) continue;
    columns[size_t(c)] = new TVeskLabel(QLatin1String(columnCaptions[c]), panel);
    heads[size_t(c)]->addWidget(columns[size_t(c)]);
  }
}

// Sets the heading texts and visibility from the callbacks. It can run again whenever the shown
// kind of section changes, as it creates nothing.
void ArrangeSectionAxisHeadings(const VeskAxisHeadings& axes, const VeskColumnHeadings& columns,
                                const std::function<QString(int)>& heading,
                                const std::function<bool(VeskSectionField)>& visible, bool subHeadings) {
  const SF axisFirst[] = {SF::Ixx, SF::Iyy, SF::Inn, SF::Ipp};
  for (int a = 0; a < 4; ++a) {
    if (!axes[size_t(a)]) continue;
    axes[size_t(a)]->setText(heading(a));
    axes[size_t(a)]->setVisible(visible(axisFirst[a]) && !heading(a).isEmpty());
  }
  for (int c = 0; c < 7; ++c)
    if (columns[size_t(c)]) columns[size_t(c)]->setVisible(subHeadings && visible(kColumnFirst[c]));
}

// Collects the labels that belong to field i: its unit and caption and, for a field in the axis
// grid, also the row caption, column caption and axis heading. An index out of range or a field
// that was not built gives an empty list.
QList<QLabel*> SectionFocusLabels(const QGridLayout* axisGrid, const VeskSectionFieldEdits& fields,
                                  const VeskSectionFieldLabels& captions, const VeskSectionFieldLabels& units,
                                  const VeskAxisHeadings& axes, const VeskColumnHeadings& columns, int i,
                                  bool leftCaptions) {
  QList<QLabel*> labels;
  if (i < 0 || i >= kSectionFieldCount || !fields[size_t(i)]) return labels;
  const auto f = static_cast<SF>(i);
  const bool left = std::find(std::begin(kLeftColumn), std::end(kLeftColumn), f) != std::end(kLeftColumn);
  if (units[size_t(i)]) labels << units[size_t(i)];
  // Captions of the left body column are added only on request; other captions are added whenever
  // they exist.
  if (captions[size_t(i)] && (!left || leftCaptions)) labels << captions[size_t(i)];
  // A body field is not in the axis grid, gets -1 and is finished with its unit and caption.
  const int at = axisGrid ? axisGrid->indexOf(fields[size_t(i)]) : -1;
  if (at < 0) return labels;
  int row = 0, column = 0, rows = 0, spanned = 0;
  const_cast<QGridLayout*>(axisGrid)->getItemPosition(at, &row, &column, &rows, &spanned);
  if (QLayoutItem* item = axisGrid->itemAtPosition(row, 0))
    if (auto* caption = qobject_cast<QLabel*>(item->widget())) labels << caption;
  // Guards the two array lookups below, which use the grid column less one.
  if (column < 1 || column > 7) return labels;
  // N and P sit under the Y column's "Full".
  const int sub = (column == 4 || column == 5) ? 2 : column - 1;
  // For a field in grid column 4 this is columns[2], borrowed from the Y column, while the axis
  // heading below is still its own, axis 2.
  if (TVeskLabel* heading = columns[size_t(sub)]) labels << heading;
  if (TVeskLabel* heading = axes[size_t(kAxisOfColumn[column - 1])]) labels << heading;
  return labels;
}

// Draws the symbol on a transparent 24 by 24 pixmap, with the coordinates below in its pixels. A
// shape outside 0 to 8 gives a null icon.
QIcon SectionShapePicture(int shape) {
  if (shape < 0 || shape > 8) return {};
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(QColor(0xA0, 0xA0, 0xA0));
  QPainterPath path;
  // The first point is repeated at the end because addPolygon does not close the path, and the
  // last edge would otherwise have no line.
  auto outline = [&](std::initializer_list<QPointF> points) {
    QPolygonF polygon(points);
    polygon << *points.begin();
    path.addPolygon(polygon);
  };
  switch (shape) {
    case 0:  // tee: the flange across the top, the web down the middle
      path.addRect(2, 3, 20, 5);
      path.addRect(9.5, 8, 5, 13);
      // Merges the two rectangles into one outline, so no line is drawn where web and flange meet.
      path = path.simplified();
      break;
    case 1:  // flat bar
      path.addRect(6, 2, 12, 20);
      break;
    case 2:  // ring: the hollow drawn by the odd fill rule
      path.addEllipse(QPointF(12, 12), 10, 10);
      path.addEllipse(QPointF(12, 12), 6, 6);
      break;
    case 3:  // equal or unequal angle
      outline({{4, 2}, {9, 2}, {9, 17}, {21, 17}, {21, 22}, {4, 22}});
      break;
    case 4:  // I section
      outline({{3, 2}, {21, 2}, {21, 6}, {14, 6}, {14, 18}, {21, 18}, {21, 22}, {3, 22}, {3, 18}, {10, 18},
               {10, 6}, {3, 6}});
      break;
    case 5:  // rectangular hollow section
      // The inner rectangle stays empty through the path's default odd-even fill, as with the
      // ring.
      path.addRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
      path.addRoundedRect(QRectF(7, 7, 10, 10), 1.5, 1.5);
      break;
    case 6:  // channel
      outline({{5, 2}, {20, 2}, {20, 6}, {10, 6}, {10, 18}, {20, 18}, {20, 22}, {5, 22}});
      break;
    case 7:  // lipped channel (C purlin)
      outline({{5, 2}, {20, 2}, {20, 8}, {18, 8}, {18, 4}, {7, 4}, {7, 20}, {18, 20}, {18, 16}, {20, 16}, {20, 22},
               {5, 22}});
      break;
    case 8:  // lipped Z (Z purlin)
      outline({{11, 2}, {22, 2}, {22, 8}, {20, 8}, {20, 4}, {13, 4}, {13, 22}, {2, 22}, {2, 16}, {4, 16}, {4, 20},
               {11, 20}});
      break;
    default:
      break;
  }
  p.drawPath(path);
  // Painting must end before the pixmap is copied into the icon.
  p.end();
  return QIcon(pixmap);
}

void MarkNonPreferredSize(QComboBox* list, int index, bool preferred, const VeskSystemDataClass* settings) {
  if (!list || index < 0 || index >= list->count()) return;
  if (preferred) {
    // An invalid QVariant clears the colour, so an entry that was marked earlier returns to the
    // list's normal background.
    list->setItemData(index, QVariant(), Qt::BackgroundRole);
    return;
  }
  // Without settings the mark is grey.
  const QColor colour = settings ? TColorToQColor(settings->systemData.NonPreferredSizeColor) : QColor(Qt::gray);
  list->setItemData(index, colour, Qt::BackgroundRole);
}

// Applies the look to each field that was built. The tooltip replaces the one given at creation,
// and caption and unit are hidden together with their field.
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
    // Without a value callback, as when there is nothing to show, each field reads 0.
    fields[i]->setText(value ? SectionFieldShown(fields[i], value(f)) : QStringLiteral("0"));
    fields[i]->setModified(false);
    fields[i]->setEnabled(editable);
    // Called last, so the callback can judge the field with its new text and state.
    mark(f);
  }
}

// Records the state in a property as well as in the colour, so SectionFieldMarkedWrong can read it
// back without looking at the style. Wrong fields turn cyan for calculateInput and light red
// otherwise; an empty style removes the mark.
void MarkSectionField(QLineEdit* edit, bool wrong, bool calculateInput) {
  if (!edit) return;
  edit->setProperty("isError", wrong);
  const QColor error = calculateInput ? QColor(Qt::cyan) : QColor(255, 160, 160);
  const QString look = wrong ? QStringLiteral("background-color: %1").arg(error.name()) : QString();
  // Setting a style sheet re-polishes the field even when it is the same:
  // a window fills dozens of fields at every size shown.
  if (edit->styleSheet() != look) edit->setStyleSheet(look);
}

// A null field, or one never marked, counts as not wrong.
bool SectionFieldMarkedWrong(const QLineEdit* edit) { return edit && edit->property("isError").toBool(); }

// The number of decimals is read from the field's "decimals" property, which must be set
// beforehand; an unset property or a null field counts as 0.
QString SectionFieldShown(const QLineEdit* edit, double stored) {
  const int decimals = edit ? edit->property("decimals").toInt() : 0;
  return FormatFloatDecimals(decimals, decimals, stored, 0);
}

// Compares the field's text with the stored value as it would be shown, not as a number. A stored
// 12.3456 shown with two decimals is thus not overwritten by its rounded text when the user merely
// passes through the field. The result is true when store was called, even if the value hardly
// differs.
bool LeaveSectionField(QLineEdit* edit, double stored,
                       const std::function<QString(const QString&, double&)>& refusalOf,
                       const std::function<void(double)>& store, const std::function<void(const QString&)>& tell) {
  const QString shown = SectionFieldShown(edit, stored);
  bool stored_ = false;
  if (edit->text() != shown) {
    double value = 0;
    // An empty refusal means the text was accepted and value was filled in.
    const QString refusal = refusalOf(edit->text(), value);
    if (!refusal.isEmpty()) {
      // The user is told first and the stored value is put back afterwards, so a refused text
      // never stays in the field.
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

// Builds one submenu per sort key, each with an ascending and a descending action, and files them
// in items and actions for ArrangeSectionSortMenu. The menu belongs to owner.
QMenu* BuildSectionSortMenu(QWidget* owner, VeskSectionSortItems& items, VeskSectionSortActions& actions,
                            const std::function<void(int)>& sortBy) {
  auto* menu = new QMenu(owner);
  menu->setObjectName(QStringLiteral("ppmSizes"));
  for (int k = 0; k < kSectionSortKeyCount; ++k) {
    QMenu* item = menu->addMenu(SectionSortKeyCaption(k));
    item->setObjectName(QStringLiteral("MenuItemSortSizeBy") + SectionSortKeyWord(k));
    // The submenu's own action is kept, as it is what carries the caption, visibility and tick of
    // the key.
    items[k] = item->menuAction();
    items[k]->setCheckable(true);
    for (int d = 0; d < 2; ++d) {
      QAction* a = item->addAction(d ? QStringLiteral("Descending") : QStringLiteral("Ascending"));
      a->setObjectName(QStringLiteral("ActionSortSizeBy") + SectionSortKeyWord(k) +
                       (d ? QStringLiteral("Descending") : QStringLiteral("Ascending")));
      a->setCheckable(true);
      // Key and direction share one number: key 3 gives 6 ascending and 7 descending.
      // ArrangeSectionSortMenu splits it the same way.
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
    // The test for a negative order is needed because -1 / 2 is 0 in C++, which would tick the
    // first key when no order is set. Order 7 ticks key 3.
    items[key]->setChecked(order >= 0 && order / 2 == key);
    for (int d = 0; d < 2; ++d) {
      actions[key][d]->setEnabled(enabled);
      // Set for every action, which unticks the previous order and also corrects the tick a
      // checkable action gives itself when clicked.
      actions[key][d]->setChecked(order == 2 * key + d);
    }
  }
}

// Without a rule the field shows whole numbers. With one, Extra is added to the rounding's digits,
// or to 2 when the settings or the rounding are missing: an Extra of 1 then gives 3.
int SectionFieldDecimals(const VeskSectionDecimals& decimals, const VeskSystemDataClass* settings) {
  if (!decimals.Rule) return 0;
  const VeskRoundingClass* rounding = settings ? settings->rounding(*decimals.Rule) : nullptr;
  return (rounding ? rounding->roundingData.SignficantDigits1 : 2) + decimals.Extra;
}

// Creates the 3D view inside the panel, which must already have a layout. The viewer's own tool
// panels are hidden, and the given menu becomes its popup menu.
TFrameVeskOpenGLViewer* AddSectionView3D(QWidget* panel, QMenu* menu, VeskSystemDataClass* settings) {
  auto* view3D = new TFrameVeskOpenGLViewer(panel);
  view3D->setObjectName(QStringLiteral("OpenGL3DView"));
  view3D->setCameraMoveType(mSpin);
  view3D->setListedOpenGLModes(0);
  for (QWidget* tools :
       {view3D->PanelSavePicture(), view3D->PanelModel(), static_cast<QWidget*>(view3D->FrameOpenGLToolBar())})
    if (tools) tools->hide();
  view3D->setVeskSystemData(settings);
  view3D->SetOpenGLPopUpMenu(menu);
  panel->layout()->addWidget(view3D);
  // A child added to a panel already on screen stays hidden until it is shown explicitly.
  view3D->show();
  return view3D;
}

// Switches between the two surfaces by the Draw2D setting. The 3D view is created on first need
// and handed back through the reference, so later calls reuse it and merely hide or show it.
void ArrangeSectionPreview(QWidget* panel, QWidget* surface2D, TFrameVeskOpenGLViewer*& view3D, QMenu* menu,
                           QAction* item, VeskSystemDataClass* settings, bool windowShown) {
  const bool draw2D = !settings || settings->systemData.Draw2D;
  surface2D->setVisible(draw2D);
  // The 3D view needs a shown window (and a GL context).
  if (!draw2D && !view3D && windowShown) view3D = AddSectionView3D(panel, menu, settings);
  if (view3D) view3D->setVisible(!draw2D);
  // The menu item names the mode it switches to, not the present one.
  item->setText(draw2D ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
}

// Builds the fixed-size preview with its 2D surface and context menu; the 3D view is left to
// ArrangeSectionPreview. The panel belongs to parent, the menu to owner.
VeskSectionPreviewParts BuildSectionPreview(QWidget* owner, QWidget* parent, const std::function<void()>& paint,
                                            const std::function<void()>& toggle) {
  VeskSectionPreviewParts parts;
  parts.panel = new QWidget(parent);
  parts.panel->setObjectName(QStringLiteral("Panel23DView"));
  parts.panel->setFixedSize(230, 230);
  auto* layout = new QVBoxLayout(parts.panel);
  layout->setContentsMargins(0, 0, 0, 0);
  parts.surface = new TVeskOutlineView(parts.panel);
  parts.surface->setObjectName(QStringLiteral("pbCrossSection"));
  parts.surface->box().setApplyMargine(true);
  parts.surface->box().OnPaint = [paint](TVeskPaintBox*) { paint(); };
  // Needed for the surface to emit the signal that opens the menu below.
  parts.surface->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(parts.surface);
  parts.menu = new QMenu(owner);
  parts.menu->setObjectName(QStringLiteral("ppmDraw2D3D"));
  parts.item = parts.menu->addAction(QStringLiteral("Draw 3D"), owner, [toggle] { toggle(); });
  // The lambda copies parts, so this connection must come after the surface and the menu have been
  // set.
  QObject::connect(parts.surface, &QWidget::customContextMenuRequested, owner,
                   [parts](const QPoint& p) { parts.menu->popup(parts.surface->mapToGlobal(p)); });
  return parts;
}

// In 2D the world rectangle is set before the repaint is requested, so the drawing is scaled to
// the present section; without data the old rectangle stays. In 3D the data is handed to the view,
// and nothing happens if that view does not exist yet.
void ShowSectionPreview(VeskCommonMaterialDataClass* data, TVeskOutlineView* surface, TFrameVeskOpenGLViewer* view3D,
                        const VeskSystemDataClass* settings) {
  const bool draw2D = !settings || settings->systemData.Draw2D;
  if (draw2D) {
    if (data) surface->box().setWorldRect(data->boundingRectR());
    surface->update();
  } else if (view3D) {
    view3D->setDrawingObject(data);
    view3D->Refresh3DView(true);
  }
}

void PaintSectionPreview(TVeskOutlineView* surface, VeskCommonMaterialDataClass* data,
                         const VeskSystemDataClass* settings) {
  TVeskPaintBox& box = surface->box();
  // Cleared first, so missing data or settings leave an empty picture instead of the previous
  // section.
  box.Clear(true);
  if (data && settings) data->DrawTo(box, VeskDrawSettingsFrom(settings), nullptr, nullptr);
  box.UpdateScreen();
}

// The dialog lives on the stack and is gone on return, so only the result of RunChildDialog comes
// back. Family and material must be set before it runs, because InitialiseControls reads them for
// the title, the library and the snapshot.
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

// The family given here counts only when material is null; otherwise InitialiseControls takes the
// material's own.
int RunMaterialSizeFormat(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material) {
  TFormVeskMaterialSizeFormatEditor dialog(&owner);
  dialog.spanMaterialType = family;
  dialog.veskMaterial = material;
  return owner.RunChildDialog(dialog);
}
