#pragma once
// The parts the steel and concrete material editors build alike from their
// family's rules: the property fields (two captioned columns and the axis
// grid), the menu of the 64 size orders, the decimals of a field, the
// children every material editor opens, and OK.
#include <QIcon>
#include <QList>
#include <QString>

#include <array>
#include <functional>

#include "VeskCommonTypes.h"
#include "VeskSectionFields.h"

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;
class TFormVeskLibraryDialog;
class TFrameVeskOpenGLViewer;
class TVeskLabel;
class TVeskOutlineView;
class VeskCommonMaterialDataClass;
class VeskMaterialClass;
class VeskSystemDataClass;

using VeskSectionFieldEdits = std::array<QLineEdit*, kSectionFieldCount>;
using VeskSectionFieldLabels = std::array<TVeskLabel*, kSectionFieldCount>;

// Lays the fields out: the dimensions and the plain properties in two
// captioned columns of body, the I, Z, S, R and C rows under their axes in
// axisGrid (from its row 1; row 0 is left for the axis headings). Each field
// is named by its object name and calls leave when it is left.
void BuildSectionFields(QWidget* panel, QGridLayout* body, QGridLayout* axisGrid, VeskSectionFieldEdits& fields,
                        VeskSectionFieldLabels& captions, VeskSectionFieldLabels& units,
                        const std::function<void(VeskSectionField)>& leave);

// Shows, captions and hints the fields for a kind (units and captions go
// with their field).
struct VeskSectionFieldLook {
  std::function<bool(VeskSectionField)> visible;
  std::function<QString(VeskSectionField)> caption, hint, unit;
};
void ArrangeSectionFields(const VeskSectionFieldEdits& fields, const VeskSectionFieldLabels& captions,
                          const VeskSectionFieldLabels& units, const VeskSectionFieldLook& look);
// Every field shows its size's value (value is empty without a size: the
// fields then read "0"), is enabled when editable, and is marked.
void ShowSectionFieldValues(const VeskSectionFieldEdits& fields,
                            const std::function<double(VeskSectionField)>& value, bool editable,
                            const std::function<void(VeskSectionField)>& mark);
// A field whose stored value breaks its rule shows the error colour, aqua
// for the inputs Calculate needs.
void MarkSectionField(QLineEdit* edit, bool wrong, bool calculateInput);
bool SectionFieldMarkedWrong(const QLineEdit* edit);
// The stored value as the field shows it, with its decimals.
QString SectionFieldShown(const QLineEdit* edit, double stored);
// Leaving a field: a text other than the stored value's is read by
// refusalOf; a refusal is told and the stored value shown again, else the
// value is stored. True when stored.
bool LeaveSectionField(QLineEdit* edit, double stored,
                       const std::function<QString(const QString&, double&)>& refusalOf,
                       const std::function<void(double)>& store, const std::function<void(const QString&)>& tell);

// Over the axis grid's seven columns (X full, X effective, Y full, N, P, Y
// effective left and right): the four axis headings (X, Y, N, P) one line
// above the column sub-headings "Full", "Effective", "Full", "Effective
// left", "Effective right" (none over N and P).
using VeskAxisHeadings = std::array<TVeskLabel*, 4>;
using VeskColumnHeadings = std::array<TVeskLabel*, 7>;
void BuildSectionAxisHeadings(QWidget* panel, QGridLayout* axisGrid, VeskAxisHeadings& axes,
                              VeskColumnHeadings& columns);
// Each heading shows with its column's I field; heading(a) is the text of
// axis a; the sub-headings show only where the kind has them.
void ArrangeSectionAxisHeadings(const VeskAxisHeadings& axes, const VeskColumnHeadings& columns,
                                const std::function<QString(int)>& heading,
                                const std::function<bool(VeskSectionField)>& visible, bool subHeadings);
// The labels shown bold while field i has the focus: a left-column field's
// unit (and its caption when leftCaptions), a right-column field's caption
// and unit, an axis field's row caption, column sub-heading (N and P take
// the Y column's "Full") and axis heading.
QList<QLabel*> SectionFocusLabels(const QGridLayout* axisGrid, const VeskSectionFieldEdits& fields,
                                  const VeskSectionFieldLabels& captions, const VeskSectionFieldLabels& units,
                                  const VeskAxisHeadings& axes, const VeskColumnHeadings& columns, int i,
                                  bool leftCaptions);

// The Calculate button's picture of a section shape: 0 tee, 1 flat, 2 round
// (tube or bar), 3 angle, 4 I section, 5 rectangular hollow, 6 channel,
// 7 lipped channel, 8 lipped Z; a null icon for any other number.
QIcon SectionShapePicture(int shape);

// Both size lists show a size whose preference is off on the settings'
// non-preferred colour (grey without settings).
void MarkNonPreferredSize(QComboBox* list, int index, bool preferred, const VeskSystemDataClass* settings);

using VeskSectionSortItems = std::array<QAction*, kSectionSortKeyCount>;
using VeskSectionSortActions = std::array<std::array<QAction*, 2>, kSectionSortKeyCount>;
// The menu of the 64 orders: an item a key, "Ascending" and "Descending"
// under it, each calling sortBy with its order number (2k, 2k + 1).
QMenu* BuildSectionSortMenu(QWidget* owner, VeskSectionSortItems& items, VeskSectionSortActions& actions,
                            const std::function<void(int)>& sortBy);
// The items the kind offers, under its captions; the ticks of the order.
void ArrangeSectionSortMenu(const VeskSectionSortItems& items, const VeskSectionSortActions& actions, int order,
                            bool enabled, const std::function<bool(int)>& visible,
                            const std::function<QString(int)>& caption);

// The settings' first digit count of the field's rule plus its extra.
int SectionFieldDecimals(const VeskSectionDecimals& decimals, const VeskSystemDataClass* settings);

// A material's 3D section view added to panel's layout and shown: spin
// camera, its own tools hidden, menu its right-click menu.
TFrameVeskOpenGLViewer* AddSectionView3D(QWidget* panel, QMenu* menu, VeskSystemDataClass* settings);

// The section preview of a material editor: the 2D surface while the
// settings' Draw2D is on, else the 3D view in panel (made once the window
// shows, its tools hidden, its menu the preview's); item reads "Draw 3D" or
// "Draw 2D".
void ArrangeSectionPreview(QWidget* panel, QWidget* surface2D, TFrameVeskOpenGLViewer*& view3D, QMenu* menu,
                           QAction* item, VeskSystemDataClass* settings, bool windowShown);

// The 230 x 230 preview panel and its 2D surface, which paint draws; the
// surface's right-click menu has the one item that calls toggle.
struct VeskSectionPreviewParts {
  QWidget* panel = nullptr;
  TVeskOutlineView* surface = nullptr;
  QMenu* menu = nullptr;
  QAction* item = nullptr;
};
VeskSectionPreviewParts BuildSectionPreview(QWidget* owner, QWidget* parent, const std::function<void()>& paint,
                                            const std::function<void()>& toggle);
// The section (none: an empty picture) in the view in use: the 2D surface
// framed on its bounding rectangle, or the 3D view.
void ShowSectionPreview(VeskCommonMaterialDataClass* data, TVeskOutlineView* surface, TFrameVeskOpenGLViewer* view3D,
                        const VeskSystemDataClass* settings);
void PaintSectionPreview(TVeskOutlineView* surface, VeskCommonMaterialDataClass* data,
                         const VeskSystemDataClass* settings);

// The children of a material: its treatments, its dynamic factors, its size
// format; each under the opener's child protocol. The dialog's result.
int RunMaterialTreatments(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material);
int RunMaterialDynamics(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material);
int RunMaterialSizeFormat(TFormVeskLibraryDialog& owner, SpanMaterialTypeSet family, VeskMaterialClass* material);
