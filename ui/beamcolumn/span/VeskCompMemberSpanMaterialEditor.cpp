/*
 * Shows and edits the section material of the current span, or of the whole mark where a frame or
 * a mark without spans is shown, with a 2D or 3D preview. A refresh runs from RefreshControls
 * through ShowSpan and FillMaterialList to the page fills, muted by MuteChangeEvents. A list or
 * spin edit writes the data, records an undo command with the old and new value and arms Timer1,
 * which updates the alternatives, has the host validate and redraws. p_VeskMaterial, read back
 * from the material list, decides which page is shown and filled.
 */
#include "VeskCompMemberSpanMaterialEditor.h"

#include <QApplication>
#include <QDir>
#include <QDoubleValidator>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QPicture>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "CompCrossSectionPreview.h"
#include "ConcreteMaterial.h"
#include "ConcreteMaterialGrade.h"
#include "ConcreteMaterialSize.h"
#include "Dimension.h"
#include "ManufacturedCode.h"
#include "SpanMaterialPageRules.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberLamination.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompEditDoubleCommand.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMaterialLists.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberSpanEditBooleanCommand.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMemberSpanEditIntegerCommand.h"
#include "VeskCompMemberSpanEditStringCommand.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOrientationOpenGL.h"
#include "VeskSectionEditorParts.h"
#include "VeskSystemData.h"

using namespace span_material_rules;

namespace {

constexpr int kPageWidth = 200;
// Width of both preview panels in pixels. Their height is three quarters of it in whole numbers:
// 190 * 3 / 4 gives 142.
constexpr int kPreviewSize = 190;

// The kinds whose section rotation may be edited. HasSpanKind adds the frame's geometry
// alternative, which has spans to show here but keeps its rotation box disabled.
bool DesignableKind(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompAltSize || t == mt_CompAltGeo || t == mt_CompDraft || t == mt_CompDraftAltSize ||
         t == mt_CompDraftAltGeo;
}

bool HasSpanKind(MemberTypeSet t) { return DesignableKind(t) || t == mt_CompFrameAltGeo; }

// Without settings the widget's own window colour stands in, so the preview can be drawn before a
// job is given.
QColor BackgroundColour(const VeskSystemDataClass* s, const QWidget& w) {
  return s ? TColorToQColor(s->systemData.BackgroundColour) : w.palette().color(QPalette::Window);
}


// Fifteen significant digits drop the noise of binary fractions: 0.1 + 0.2 reads "0.3", and a
// whole 240 reads "240" without decimals.
QString SizeText(double size) { return QString::number(size, 'g', 15); }

// A list's items: each text with its library object.
using ListItems = std::vector<std::pair<QString, const void*>>;

// Compares address and text, position by position. The address alone would miss a renamed library
// object, the text alone two objects of the same name, and a changed sort order shows up as a
// difference too.
bool ListHolds(const QComboBox* box, const ListItems& items) {
  if (box->count() != int(items.size())) return false;
  for (int i = 0; i < box->count(); ++i)
    if (box->itemData(i).value<void*>() != items[size_t(i)].second || box->itemText(i) != items[size_t(i)].first)
      return false;
  return true;
}

// Fills a list with the items, the current one selected. A list that holds
// them already keeps them: refilling costs more than comparing.
void SetListItems(QComboBox* box, const ListItems& items, const void* current) {
  // Clearing a filled list and adding to an empty one both move the current index, and those
  // signals must not pass for a choice of the user.
  const QSignalBlocker block(box);
  if (!ListHolds(box, items)) {
    box->clear();
    for (const auto& [text, object] : items) AddListItem(box, text, object);
  }
  SelectListItem(box, current);
}

template <class T>
void FillItems(QComboBox* box, const std::vector<T*>& objects, const T* current,
               const std::function<QString(const T*)>& text) {
  // The items keep plain addresses that SelectedItem later casts back to T. The list owns nothing,
  // so a library object must not be deleted while a list that still shows it can be used.
  ListItems items;
  items.reserve(objects.size());
  for (T* item : objects) items.emplace_back(text(item), item);
  SetListItems(box, items, current);
}

// A control's pictures of its last few looks: a span change mostly goes
// back to a look it had. Each starts clear, or of the colour given.
template <class... Look>
class KeptPicture {
 public:
  // Returns the kept picture for this look, or has draw make a new one. The look must name
  // everything that changes the drawing; whatever is left out would show an old picture after it
  // changed. The returned reference points into p_Kept and holds only until the next call.
  template <class Draw>
  const QPixmap& Of(const QWidget& w, const QSize& size, const std::tuple<Look...>& look, Draw&& draw,
                    const QColor& clear = Qt::transparent) {
    const qreal ratio = w.devicePixelRatioF();
    // Size and pixel ratio belong to the key as well, so a resized control, or one moved to a
    // screen of another scale, gets a new picture instead of a stretched one.
    const auto key = std::make_tuple(look, size, ratio);
    for (size_t i = 0; i < p_Kept.size(); ++i)
      if (p_Kept[i].first == key) {
        // Moves the hit to the front and keeps the order of the rest: with A, B, C, D kept and C
        // asked for, the list becomes C, A, B, D. The last entry is thus the one not used for
        // longest.
        std::rotate(p_Kept.begin(), p_Kept.begin() + std::ptrdiff_t(i), p_Kept.begin() + std::ptrdiff_t(i) + 1);
        return p_Kept.front().second;
      }
    // The picture is made in device pixels and then told its ratio, so the drawing code goes on in
    // widget units: a control of 100 by 20 at ratio 1.5 gets 150 by 30 pixels.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(clear);
    draw(picture);
    // The least recently used look makes room before the new one goes in front, so the list never
    // exceeds kLooks.
    if (p_Kept.size() == kLooks) p_Kept.pop_back();
    p_Kept.insert(p_Kept.begin(), {key, picture});
    return p_Kept.front().second;
  }

 private:
  // Each control has a store of its own, so this bounds the pixmap memory per control. A fifth
  // look drops the one unused longest.
  static constexpr size_t kLooks = 4;
  std::vector<std::pair<std::tuple<std::tuple<Look...>, QSize, qreal>, QPixmap>> p_Kept;
};

// Draws with the control's style on a picture, starting from what a
// painter on the control itself starts with.
template <class Draw>
void PaintAsOn(QPixmap& picture, const QWidget& w, Draw&& draw) {
  // The painter draws on the picture but takes its style from the control. Its constructor asks
  // for a non-const widget, hence the cast.
  QStylePainter painter(&picture, const_cast<QWidget*>(&w));
  painter.setPen(QPen(w.palette().brush(w.foregroundRole()), 1));
  painter.setBackground(w.palette().brush(w.backgroundRole()));
  painter.setFont(w.font());
  draw(painter);
}

// Text kept on a clear picture and laid on the box comes out as drawn on it
// only in black or white.
bool KeepsText(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role) {
  // Compares the whole colour including alpha: a near-black such as 1, 1, 1 or a half transparent
  // black does not pass, and its text is drawn directly each time.
  const QRgb text = palette.color(group, role).rgba();
  return text == qRgba(0, 0, 0, 255) || text == qRgba(255, 255, 255, 255);
}

QPalette::ColorGroup GroupOf(QStyle::State state) {
  // Disabled wins over active: a disabled control in the active window still takes its colours
  // from the Disabled group.
  return !(state & QStyle::State_Enabled) ? QPalette::Disabled
         : (state & QStyle::State_Active) ? QPalette::Active
                                          : QPalette::Inactive;
}

// The section box's frame: the style stretches a small picture over the
// whole box, which costs more than painting every control in it.
class SectionGroupBox : public QGroupBox {
 public:
  explicit SectionGroupBox(QWidget* parent) : QGroupBox(parent) {
    // It paints what lies beneath it as well: its picture is then copied
    // straight, not laid over the window pixel by pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  // Fetches the frame's picture for the present look and copies it to the exposed rectangles.
  // Because of the opaque attribute Qt clears nothing beforehand, so every exposed pixel has to be
  // covered here, by the picture itself or by the window brush under it.
  void paintEvent(QPaintEvent* event) override {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // What the style reads when drawing the frame. The palette's cache key changes whenever the
    // palette is altered, which also covers the window colour painted into the picture.
    const auto look = std::make_tuple(int(option.state), option.palette.cacheKey(), option.text,
                                      int(option.subControls), int(option.features), int(option.textAlignment),
                                      option.textColor.rgba(), font(), style());
    // The window beneath, as the box's palette gives it.
    const QBrush window = palette().brush(QPalette::Window);
    // Only a solid, fully opaque window colour can be baked into the picture. A pattern or
    // gradient depends on where it is painted, so it is filled at paint time.
    const bool plain = window.style() == Qt::SolidPattern && window.color().alpha() == 255;
    const QPixmap& frame = p_Frame.Of(
        *this, option.rect.size(), look,
        [&](QPixmap& picture) {
          // Drawn on a clear picture first and that laid on the window, as
          // the screen had it.
          QPixmap clear(picture.size());
          clear.setDevicePixelRatio(picture.devicePixelRatio());
          clear.fill(Qt::transparent);
          PaintAsOn(clear, *this,
                    [&](QStylePainter& painter) { painter.drawComplexControl(QStyle::CC_GroupBox, option); });
          // Here the picture keeps its transparent parts; the loop below fills the window brush
          // first and lays the picture over it.
          if (!plain) {
            picture = clear;
            return;
          }
          QPainter painter(&picture);
          painter.drawPixmap(0, 0, clear);
        },
        plain ? window.color() : QColor(Qt::transparent));
    // One rectangle at a time: the picture is then copied straight, where
    // the region left between opaque children would have it filled span by
    // span.
    QPainter painter(this);
    for (const QRect& r : event->region()) {
      painter.setClipRect(r);
      if (!plain) painter.fillRect(r, window);
      painter.drawPixmap(0, 0, frame);
    }
  }

 private:
  // The types stand in the order of the look tuple in paintEvent. A value added there needs its
  // type here as well.
  KeptPicture<int, qint64, QString, int, int, int, QRgb, QFont, const QStyle*> p_Frame;
};

// The text of a control: shaping and drawing it cost more than the rest of
// a span change, and most texts look the same after it.
template <class Button>
class KeptButton : public Button {
 public:
  using Button::Button;

 protected:
  // Push buttons are kept as one whole picture. For check boxes and radio buttons the indicator is
  // drawn each time, the label comes from the picture if its colour allows it, and the focus frame
  // goes on top.
  void paintEvent(QPaintEvent*) override {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    QStylePainter painter(this);
    if constexpr (std::is_same_v<Button, QPushButton>) {
      // The whole button: its text lies on its own opaque face.
      painter.drawPixmap(0, 0, Picture(option, QStyle::CE_PushButton, option));
    } else {
      // The mark is drawn as it is: kept on a clear picture its rounded
      // corners would come out a shade off.
      constexpr bool radio = std::is_same_v<Button, QRadioButton>;
      // A copy of the option whose rectangle is narrowed first to the indicator and then to the
      // contents; the sub-element rectangles themselves are still worked out from the whole
      // control in option.
      QStyleOptionButton part = option;
      part.rect = this->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                                &option, this);
      painter.drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, part);
      part.rect = this->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                                &option, this);
      const QStyle::ControlElement label = radio ? QStyle::CE_RadioButtonLabel : QStyle::CE_CheckBoxLabel;
      // A grey (disabled) text is drawn as it is.
      if (KeepsText(option.palette, GroupOf(option.state), QPalette::WindowText))
        painter.drawPixmap(0, 0, Picture(option, label, part));
      else
        painter.drawControl(label, part);
      // The focus frame is drawn directly, because the label element that is kept does not include
      // it.
      if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common base part, such as state, palette and direction, into the focus
        // option; the button's own fields have no place there.
        focus.QStyleOption::operator=(option);
        focus.rect = this->style()->subElementRect(radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect,
                                                   &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
      }
    }
  }

 private:
  // Keeps one element of the control. option describes the whole control and sets the picture's
  // size, part says where the element lies in it, so the picture can always be laid at 0, 0.
  const QPixmap& Picture(const QStyleOptionButton& option, QStyle::ControlElement element,
                         const QStyleOptionButton& part) {
    // part.rect is in the key because the label can move without a change of size, for example
    // when the style gives the indicator another width.
    const auto look = std::make_tuple(int(option.state), option.palette.cacheKey(), option.text, option.icon.cacheKey(),
                                      option.iconSize, int(option.features), int(option.direction), part.rect,
                                      this->font(), this->style());
    return p_Picture.Of(*this, option.rect.size(), look, [&](QPixmap& picture) {
      PaintAsOn(picture, *this, [&](QStylePainter& painter) { painter.drawControl(element, part); });
    });
  }

  KeptPicture<int, qint64, QString, qint64, QSize, int, int, QRect, QFont, const QStyle*> p_Picture;
};

using PushButton = KeptButton<QPushButton>;
using CheckBox = KeptButton<QCheckBox>;
using RadioButton = KeptButton<QRadioButton>;

// A drop-down list: its text lies on its own opaque face, as a push
// button's does.
class KeptComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // An editable box draws its text in a line edit of its own, and a placeholder is not part of
    // currentText, so neither look could be told by the key below. Both go to Qt's own painting.
    if (isEditable() || (currentIndex() < 0 && !placeholderText().isEmpty())) {
      QComboBox::paintEvent(event);
      return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const auto look = std::make_tuple(int(option.state), option.palette.cacheKey(), option.currentText,
                                      option.currentIcon.cacheKey(), option.iconSize, option.frame,
                                      int(option.subControls), int(option.activeSubControls), int(option.direction),
                                      font(), style());
    const QPixmap& picture = p_Picture.Of(*this, option.rect.size(), look, [&](QPixmap& target) {
      PaintAsOn(target, *this, [&](QStylePainter& painter) {
        // The label element draws its text with the painter's pen, so the pen has to be set before
        // it to the text colour of the palette.
        painter.setPen(palette().color(QPalette::Text));
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
      });
    });
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
  }

 private:
  KeptPicture<int, qint64, QString, qint64, QSize, bool, int, int, int, QFont, const QStyle*> p_Picture;
};

// A label of black text, kept as the buttons' texts are. Its picture is
// drawn with the steps QLabel takes for plain text, straight onto the
// picture: rendering the label from inside its own paint event would
// re-enter painting, which leaves the label unpainted that time.
class KeptLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // A label has no style option at hand here, so its colour group is derived the way GroupOf
    // does it: disabled first, then whether the window is active.
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : isActiveWindow() ? QPalette::Active
                                                          : QPalette::Inactive;
    // Anything the steps of DrawText do not cover, or a text colour that would not survive being
    // kept, is left to QLabel itself.
    if (!PlainText() || !KeepsText(palette(), group, foregroundRole())) {
      QLabel::paintEvent(event);
      return;
    }
    // The values DrawText and QLabel's frame depend on. Whether there is a buddy counts too,
    // because only then is an ampersand taken as a mnemonic.
    const auto look = std::make_tuple(text(), int(group), palette().cacheKey(), font(), int(alignment()), indent(),
                                      margin(), wordWrap(), int(textFormat()), contentsRect(), frameStyle(),
                                      int(layoutDirection()), style(), buddy() != nullptr);
    const QPixmap& picture = p_Picture.Of(*this, size(), look, [&](QPixmap& target) {
      PaintAsOn(target, *this, [&](QStylePainter& painter) { DrawText(painter); });
    });
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture);
  }

 private:
  // Text QLabel draws itself, without a text document: no pictures, no rich
  // text, nothing to select or focus, no style sheet.
  bool PlainText() const {
    if (!pixmap().isNull() || !picture().isNull() || movie()) return false;
    const Qt::TextFormat format = textFormat();
    // Automatic format counts as plain only while the text does not look like rich text, so the
    // same label can change between both ways of painting when its text changes.
    if (format != Qt::PlainText && !(format == Qt::AutoText && !Qt::mightBeRichText(text()))) return false;
    if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) return false;
    // A style sheet wraps the style in one of its own that adds boxes and colours of its rules,
    // which the steps below would miss.
    return focusPolicy() == Qt::NoFocus && !style()->inherits("QStyleSheetStyle");
  }

  void DrawText(QStylePainter& painter) {
    drawFrame(&painter);
    // The direction comes from the text itself, not from the layout, so a right-to-left text is
    // aligned correctly in a left-to-right window.
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    // QLabel expands tabs in any text.
    Qt::Alignment align = alignment() | Qt::Alignment(Qt::TextExpandTabs);
    if (wordWrap()) align |= Qt::Alignment(Qt::TextWordWrap);
    align = QStyle::visualAlignment(direction, align);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A negative indent means none was set. Only a framed label then gets half the width of an x,
    // less the margin; without a frame m stays negative and the text area keeps its full size.
    int m = indent();
    if (m < 0 && frameWidth()) m = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    if (m > 0) {
      // The indent is taken from the edge the text is aligned to. A text aligned left and centred
      // vertically with m = 4 loses 4 pixels on the left and nothing else.
      if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
      if (align & Qt::AlignRight) area.setRight(area.right() - m);
      if (align & Qt::AlignTop) area.setTop(area.top() + m);
      if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
    }
    int flags = int(align) | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    // A label with a buddy shows its mnemonic as QLabel does.
    if (buddy() && text().contains(u'&')) {
      // The ampersand is always consumed as a mnemonic here, but its underline is hidden while the
      // style says that shortcuts are not to be shown.
      flags |= Qt::TextShowMnemonic;
      if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    }
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), text(), foregroundRole());
  }

  KeptPicture<QString, int, qint64, QFont, int, int, int, bool, int, QRect, int, int, const QStyle*, bool> p_Picture;
};

// A form row's label for the field, as the form makes it.
void AddRow(QFormLayout* form, const QString& text, QWidget* field) {
  // A form sets the buddy only for labels it makes from a plain text. This label is made by hand,
  // so it needs the buddy set to carry the mnemonic and to match the form's own labels.
  auto* label = new KeptLabel(text);
  label->setBuddy(field);
  form->addRow(label, field);
}

}  // namespace

// The build steps depend on each other: BuildLayout makes the empty pages that the page builders
// fill, and BuildMenus hangs menus on the preview, the material list and the steel size list. A
// step moved forward would use a control that is still null.
TFrameVeskCompMemberSpanMaterialEditor::TFrameVeskCompMemberSpanMaterialEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberSpanMaterialEditor"));
  helpKeyword = QStringLiteral("Material_Editor");
  BuildLayout();
  BuildTimberPages();
  BuildSteelAndConcretePages();
  BuildMenus();
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Single shot: one run handles a whole burst of edits, and the next edit after it has to arm the
  // timer anew.
  Timer1->setSingleShot(true);
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // The default chooser, kept as a replaceable member. The section dialogs reach it through a step
  // that reads the member at the time of the call.
  chooseCADFile = [this](QString& fileName, const QString& markName) {
    return ChooseCompCADFile(this, veskJob(), nullptr, veskSystemData(), fileName, markName);
  };
  PlugSectionDialogs();
}

TFrameVeskCompMemberSpanMaterialEditor::~TFrameVeskCompMemberSpanMaterialEditor() {
  // The frame can go while Timer1 is still pending. The override cursor belongs to the
  // application, so without this the wait cursor would stay on for the whole program.
  if (p_Hourglass) QApplication::restoreOverrideCursor();
}

// ---- layout ----

void TFrameVeskCompMemberSpanMaterialEditor::BuildLayout() {
  // Stacks the preview, the family buttons, the material list, the pages and the controls common
  // to them in one group box. The object names given along the way let code outside find the
  // controls.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  SectionEditBox = new SectionGroupBox(this);
  SectionEditBox->setObjectName(QStringLiteral("SectionEditBox"));
  outer->addWidget(SectionEditBox);
  auto* box = new QVBoxLayout(SectionEditBox);
  box->setContentsMargins(4, 4, 4, 4);
  box->setSpacing(3);

  Panel2D = new QFrame(SectionEditBox);
  Panel2D->setObjectName(QStringLiteral("Panel2D"));
  Panel2D->setAutoFillBackground(true);
  Panel2D->setFixedSize(kPreviewSize, kPreviewSize * 3 / 4);
  auto* p2 = new QVBoxLayout(Panel2D);
  p2->setContentsMargins(1, 1, 1, 1);
  pbCrossSection = new TVeskCompPaintBoxView(Panel2D);
  pbCrossSection->setObjectName(QStringLiteral("pbCrossSection"));
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  // Its buffer covers it whole: a repaint leaves the frame alone.
  pbCrossSection->setAttribute(Qt::WA_OpaquePaintEvent);
  // The box calls back while it paints, and the section is looked up then, so it draws whatever
  // span is current at that moment.
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { pbCrossSectionPaint(); };
  p2->addWidget(pbCrossSection);
  Panel3D = new QFrame(SectionEditBox);
  Panel3D->setObjectName(QStringLiteral("Panel3D"));
  Panel3D->setAutoFillBackground(true);
  Panel3D->setFixedSize(kPreviewSize, kPreviewSize * 3 / 4);
  auto* p3 = new QVBoxLayout(Panel3D);
  p3->setContentsMargins(1, 1, 1, 1);
  // The 3D panel starts hidden and empty. EnsureOpenGLView adds the view to its layout when 3D is
  // first wanted.
  Panel3D->hide();
  box->addWidget(Panel2D, 0, Qt::AlignHCenter);
  box->addWidget(Panel3D, 0, Qt::AlignHCenter);

  MaterialTypePanel = new QWidget(SectionEditBox);
  MaterialTypePanel->setObjectName(QStringLiteral("MaterialTypePanel"));
  // The panel takes the focus itself so that RefreshOnBeforeSpanChange can move it here and make a
  // focused edit finish.
  MaterialTypePanel->setFocusPolicy(Qt::StrongFocus);
  auto* types = new QHBoxLayout(MaterialTypePanel);
  types->setContentsMargins(0, 0, 0, 0);
  rbTimber = new RadioButton(QStringLiteral("Timber"), MaterialTypePanel);
  rbTimber->setObjectName(QStringLiteral("rbTimber"));
  rbSteel = new RadioButton(QStringLiteral("Steel"), MaterialTypePanel);
  rbSteel->setObjectName(QStringLiteral("rbSteel"));
  rbConcrete = new RadioButton(QStringLiteral("Concrete"), MaterialTypePanel);
  rbConcrete->setObjectName(QStringLiteral("rbConcrete"));
  // Spans are not switched to concrete here; concrete spans made elsewhere
  // still check it and show their page.
  rbConcrete->setVisible(false);
  for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete}) {
    types->addWidget(rb);
    // The clicked signal comes from the user or a programmatic click only, so checking a button in
    // ShowSpan does not run the family switch.
    connect(rb, &QRadioButton::clicked, this, [this] { rbClick(); });
  }
  types->addStretch(1);
  box->addWidget(MaterialTypePanel);

  auto* materialRow = new QHBoxLayout;
  cbMaterialList = new KeptComboBox(SectionEditBox);
  cbMaterialList->setObjectName(QStringLiteral("cbMaterialList"));
  cbMaterialList->setToolTip(QStringLiteral("Select a material"));
  // The activated signal is sent for choices of the user and not when code sets the index, so
  // filling the list cannot start an edit.
  connect(cbMaterialList, &QComboBox::activated, this, [this] { cbMaterialListChange(); });
  btnAutoSelect = new PushButton(QStringLiteral("Au&to select"), SectionEditBox);
  btnAutoSelect->setObjectName(QStringLiteral("btnAutoSelect"));
  connect(btnAutoSelect, &QPushButton::clicked, this, [this] { btnAutoSelectClick(); });
  materialRow->addWidget(cbMaterialList, 1);
  materialRow->addWidget(btnAutoSelect);
  box->addLayout(materialRow);

  pcMain = new QTabWidget(SectionEditBox);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  pcMain->setFixedWidth(kPageWidth);
  // The tabs are never picked by hand: the page follows from the material in SelectMaterialPage.
  pcMain->tabBar()->hide();
  pcMain->setDocumentMode(true);
  // Takes the member pointer by reference, so one call makes the page, stores it in the frame and
  // adds its tab.
  auto page = [this](QWidget*& ts, const char* name, const char* caption) {
    ts = new QWidget(pcMain);
    ts->setObjectName(QString::fromLatin1(name));
    pcMain->addTab(ts, QString::fromLatin1(caption));
  };
  page(tsTimber, "tsTimber", "Tm");
  page(tsTimberIBeam, "tsTimberIBeam", "TI");
  page(tsTimberRound, "tsTimberRound", "TR");
  page(tsTimberCLTBeam, "tsTimberCLTBeam", "TC");
  page(tsSteel, "tsSteel", "St");
  page(tsConcrete, "tsConcrete", "Con");
  box->addWidget(pcMain, 1);

  chbApplyMaterialToAllSpans = new CheckBox(QStringLiteral("Apply properties to all spans"), SectionEditBox);
  chbApplyMaterialToAllSpans->setObjectName(QStringLiteral("chbApplyMaterialToAllSpans"));
  connect(chbApplyMaterialToAllSpans, &QCheckBox::clicked, this, [this] { chbApplyMaterialToAllSpansClick(); });
  box->addWidget(chbApplyMaterialToAllSpans);
  auto* rotateRow = new QHBoxLayout;
  auto* rotateLabel = new KeptLabel(QStringLiteral("Rotate"), SectionEditBox);
  sebRotateSection = new QDoubleSpinBox(SectionEditBox);
  sebRotateSection->setObjectName(QStringLiteral("sebRotateSection"));
  sebRotateSection->setDecimals(1);
  sebRotateSection->setSingleStep(5);
  sebRotateSection->setRange(-360, 360);
  // With tracking off, typed digits give no valueChanged one by one: typing 45 does not turn the
  // section by 4 degrees first. The arrows still report each step.
  sebRotateSection->setKeyboardTracking(false);
  sebRotateSection->installEventFilter(this);
  connect(sebRotateSection, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    if (MuteChangeEvents || !CurrentMember()) return;
    // Each click shows at once; leaving the edit records one command.
    CurrentMember()->setMemberRotation(value);
    // For a frame's geometry alternative the rotation goes to its source mark as well, so both
    // stay turned alike; the check keeps a frame itself from being set twice.
    if (VeskCompMemberClass* frame = FrameMember(); frame && frame != CurrentMember()) frame->setMemberRotation(value);
    ArmTimer(sebRotateSection);
  });
  rotateLabel->setBuddy(sebRotateSection);
  rotateRow->addWidget(rotateLabel);
  rotateRow->addWidget(sebRotateSection);
  rotateRow->addStretch(1);
  box->addLayout(rotateRow);
  chbLaminateHorizontally = new CheckBox(QStringLiteral("Laminate horizontally"), SectionEditBox);
  chbLaminateHorizontally->setObjectName(QStringLiteral("chbLaminateHorizontally"));
  connect(chbLaminateHorizontally, &QCheckBox::clicked, this, [this] { chbLaminateHorizontallyClick(); });
  box->addWidget(chbLaminateHorizontally);
}

namespace {

// The range given here is where the edit starts. For the number-of edits ApplyNumberOfLimits later
// replaces the upper end by what the section allows.
QSpinBox* MakeSpin(QWidget* page, const char* name, int low, int high, const char* hint = nullptr) {
  auto* spin = new QSpinBox(page);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(low, high);
  // Typed numbers arrive as a whole when the entry is finished, not at each digit, so an
  // unfinished number is never written to the span.
  spin->setKeyboardTracking(false);
  if (hint) spin->setToolTip(QString::fromUtf8(hint));
  return spin;
}

QComboBox* MakeList(QWidget* page, const char* name, const char* hint = nullptr) {
  auto* box = new KeptComboBox(page);
  box->setObjectName(QString::fromLatin1(name));
  if (hint) box->setToolTip(QString::fromUtf8(hint));
  return box;
}

QLabel* Label(QWidget* page, const char* text) { return new KeptLabel(QString::fromUtf8(text), page); }

QLabel* SystemNoteLabel(QWidget* page, const char* name) {
  auto* note = new QLabel(page);
  // Starts empty and hidden; SetControlsDisplayNumberOf gives it its text and shows it when the
  // mark calls for the note.
  note->setObjectName(QString::fromLatin1(name));
  note->setVisible(false);
  return note;
}

// Why a greyed spacing is greyed: it is the gap between the pieces side by
// side, which one piece has not.
const char* kPieceSpacingHint = "Spacing between the pieces side by side: with one piece there is none. The spacing "
                                "of the member in its load-sharing system is SPC on the span geometry.";

// A panel of a label, an edit and a unit label on one row.
QWidget* RowPanel(QWidget* page, const char* name, std::initializer_list<QWidget*> widgets) {
  auto* panel = new QWidget(page);
  panel->setObjectName(QString::fromLatin1(name));
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : widgets) {
    // The widgets were made as children of the page. Moving them into the panel means that hiding
    // it, as UpdateMoisturePanels does, takes the label, the edit and the unit along.
    w->setParent(panel);
    row->addWidget(w);
  }
  row->addStretch(1);
  return panel;
}

}  // namespace

// Adds a dialog button to a page's grid and to p_PageButtons, through which SetButtonsDisplay
// enables it. ButtonOf reads the caption again to find the dialog, so the caption and the click
// handler given here have to mean the same one.
QPushButton* TFrameVeskCompMemberSpanMaterialEditor::AddPageButton(QWidget* page, const QString& caption,
                                                                    const QString& hint, std::function<void()> click) {
  // The grid was stored as a property of the page by PageLayout, which must therefore have run for
  // this page; without it the cast gives null and the next use of grid fails.
  auto* grid = static_cast<QGridLayout*>(page->property("buttons").value<QObject*>());
  auto* button = new PushButton(caption, page);
  // The name comes from the page name without its first two letters and the caption without
  // spaces: "tsTimberIBeam" and "Crossing data" give "btnTimberIBeamCrossingdata". This keeps
  // equal captions on different pages apart.
  button->setObjectName(QStringLiteral("btn") + page->objectName().mid(2) + QString(caption).remove(QLatin1Char(' ')));
  if (!hint.isEmpty()) button->setToolTip(hint);
  // Off until SetButtonsDisplay has asked the dialogs' rules.
  button->setEnabled(false);
  connect(button, &QPushButton::clicked, this, [click = std::move(click)] { click(); });
  // The count before adding gives the place in two columns: the first button goes to row 0, column
  // 0, the second to column 1, the third, with n = 2, to row 1, column 0.
  const int n = grid->count();
  grid->addWidget(button, n / 2, n % 2);
  p_PageButtons.append(button);
  return button;
}

// Registers a spin edit with the functions that read and write its value, its undo kind and the
// labels to embolden. From then on SpinEnter, SpinChanged and SpinExit serve it without knowing
// the field. numberOf marks the edits whose value decides whether a spacing applies.
void TFrameVeskCompMemberSpanMaterialEditor::BindSpin(QSpinBox* spin, VeskUndoRedoEditTypeSet kind,
                                                      std::function<int()> read, std::function<void(int)> write,
                                                      bool numberOf, QList<QLabel*> labels) {
  // The filter brings the focus events from which the undo command is made; valueChanged alone
  // would give one command per click.
  spin->installEventFilter(this);
  p_Spins.append({spin, kind, std::move(read), std::move(write), numberOf, std::move(labels)});
  connect(spin, &QSpinBox::valueChanged, this, [this, spin] { SpinChanged(spin); });
}

// Finds the binding by address, and null tells that the object is no bound edit. The pointer leads
// into p_Spins, which grows only while the pages are built, so it holds for the length of an event
// handler.
const TFrameVeskCompMemberSpanMaterialEditor::SpinBinding* TFrameVeskCompMemberSpanMaterialEditor::BindingOf(
    const QObject* spin) const {
  for (const SpinBinding& b : p_Spins)
    if (b.spin == spin) return &b;
  return nullptr;
}

namespace {

// A page's edits above its buttons.
QFormLayout* PageLayout(QWidget* page) {
  // Must be called once for each page before its rows and buttons are added; the stretch at the
  // end keeps both at the top when the page is higher than its contents.
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(2, 2, 2, 2);
  auto* form = new QFormLayout;
  form->setContentsMargins(0, 0, 0, 0);
  form->setVerticalSpacing(2);
  v->addLayout(form);
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  v->addLayout(grid);
  v->addStretch(1);
  // A page is a plain widget, so the grid travels with it as a property for AddPageButton to pick
  // up.
  page->setProperty("buttons", QVariant::fromValue<QObject*>(grid));
  return form;
}

}  // namespace

// The timber part of the current material data, or null when there is none. Looked up on every
// call, because another span can become current between two events; Steel and Concrete work alike.
MemberSpanTimberDataClass* TFrameVeskCompMemberSpanMaterialEditor::Timber() const {
  VeskCompMaterialDataClass* m = CurrentMaterialData();
  return m ? m->timberData() : nullptr;
}

MemberSpanSteelDataClass* TFrameVeskCompMemberSpanMaterialEditor::Steel() const {
  VeskCompMaterialDataClass* m = CurrentMaterialData();
  return m ? m->steelData() : nullptr;
}

MemberSpanConcreteDataClass* TFrameVeskCompMemberSpanMaterialEditor::Concrete() const {
  VeskCompMaterialDataClass* m = CurrentMaterialData();
  return m ? m->concreteData() : nullptr;
}

void TFrameVeskCompMemberSpanMaterialEditor::BuildTimberPages() {
  // These readers and writers are shared by the timber pages. They ask Timber() at the time of the
  // call, so they follow the current span; without data the readers give 0 and the writers do
  // nothing.
  auto numberOf = [this] { return Timber() ? int(Timber()->numberOf()) : 0; };
  auto setNumberOf = [this](int v) { if (Timber()) Timber()->setNumberOf(v); };
  auto spacing = [this] { return Timber() ? int(Timber()->spacing()) : 0; };
  auto setSpacing = [this](int v) { if (Timber()) Timber()->setSpacing(v); };
  auto application = [this] { return Timber() ? Timber()->structuralApplication() : 0; };
  auto setApplication = [this](int v) { if (Timber()) Timber()->setStructuralApplication(v); };
  auto emc = [this] { return Timber() ? Timber()->EMC() : 0; };
  auto setEmc = [this](int v) { if (Timber()) Timber()->setEMC(v); };
  const char* applicationHint =
      "Structural Application, refer to Table 2.5 AS1720 1997| 1=in houses, 2=in structures other than houses, 3=in "
      "post disaster buildings.";

  // Sawn and glued timber.
  QFormLayout* f = PageLayout(tsTimber);
  // Six is the widest range of this edit. For a given section ApplyNumberOfLimits sets the maximum
  // to what its data allows, but never below 1.
  sebTimberNumberOf = MakeSpin(tsTimber, "sebTimberNumberOf", 1, 6, "Select the number of Timbers that you wish to use");
  sebTimberSpacing = MakeSpin(tsTimber, "sebTimberSpacing", 0, 1000, "Selct spacing between elements");
  cbTimberDepth = MakeList(tsTimber, "cbTimberDepth", "Select a depth");
  cbTimberWidth = MakeList(tsTimber, "cbTimberWidth", "Select a width");
  cbTimberGrade = MakeList(tsTimber, "cbTimberGrade", "Select a grade");
  sebStructuralApplication = MakeSpin(tsTimber, "sebStructuralApplication", 1, 3, applicationHint);
  lbStructural = Label(tsTimber, "Structural");
  lbApplication = Label(tsTimber, "application");
  sebEMC = MakeSpin(tsTimber, "sebEMC", 15, 25, "Equlibrium Moisture Content, min 15%, max 25%.");
  sebEMC->setValue(15);
  lbEMCUnit = Label(tsTimber, "%");
  PanelEMC = RowPanel(tsTimber, "PanelEMC", {Label(tsTimber, "EMC"), sebEMC, lbEMCUnit});
  chbTimberRemainGreen = new CheckBox(tsTimber);
  chbTimberRemainGreen->setObjectName(QStringLiteral("chbTimberRemainGreen"));
  chbTimberRemainGreen->setToolTip(
      QStringLiteral("If ticked, K4 factor is not applied.  If not ticked K4 is then applied"));
  PanelTimberGreen = RowPanel(tsTimber, "PanelTimberGreen",
                              {chbTimberRemainGreen, Label(tsTimber, "Timber will"), Label(tsTimber, "remain green")});
  AddRow(f, QStringLiteral("Number of"), sebTimberNumberOf);
  AddRow(f, QStringLiteral("Spacing"), sebTimberSpacing);
  lbTimberSystemNote = SystemNoteLabel(tsTimber, "lbTimberSystemNote");
  f->addRow(lbTimberSystemNote);
  AddRow(f, QStringLiteral("Depth"), cbTimberDepth);
  AddRow(f, QStringLiteral(" Width "), cbTimberWidth);
  AddRow(f, QStringLiteral("Grade"), cbTimberGrade);
  // The caption of this row is split over two labels because the page is narrow. Both are moved
  // into one small widget that the form takes as the row's label.
  auto* app = new QWidget(tsTimber);
  auto* appRow = new QVBoxLayout(app);
  appRow->setContentsMargins(0, 0, 0, 0);
  appRow->setSpacing(0);
  lbStructural->setParent(app);
  lbApplication->setParent(app);
  appRow->addWidget(lbStructural);
  appRow->addWidget(lbApplication);
  f->addRow(app, sebStructuralApplication);
  f->addRow(PanelEMC);
  f->addRow(PanelTimberGreen);
  BindSpin(sebTimberNumberOf, uret_TimberNumberOf, numberOf, setNumberOf, true);
  BindSpin(sebTimberSpacing, uret_TimberSpacing, spacing, setSpacing);
  // The labels passed here turn bold while the edit has the focus, if the settings show focus
  // colours.
  BindSpin(sebStructuralApplication, uret_StructuralApplication, application, setApplication, false,
           {lbStructural, lbApplication});
  BindSpin(sebEMC, uret_EMC, emc, setEmc, false, {lbEMCUnit});
  for (QComboBox* box : {cbTimberDepth, cbTimberWidth, cbTimberGrade})
    connect(box, &QComboBox::activated, this, [this, box] { TimberListChange(box); });
  connect(chbTimberRemainGreen, &QCheckBox::clicked, this,
          [this] { TimberFlagClick(chbTimberRemainGreen, uret_TimberRemainGreen); });
  AddPageButton(tsTimber, QStringLiteral("Lamination"), QStringLiteral("Select a connection type for multiple members"),
                [this] { btnLaminationClick(); });
  AddPageButton(tsTimber, QStringLiteral("Crossing data"), QStringLiteral("Set the crossing member properties"),
                [this] { btnCrossingDataClick(); });
  AddPageButton(tsTimber, QStringLiteral("Facia data"), QStringLiteral("Set the facia properties"),
                [this] { btnFaciaDataClick(); });
  AddPageButton(tsTimber, QStringLiteral("Properties"), QString(), [this] { btnPropertiesClick(smt_Timber); });
  AddPageButton(tsTimber, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsTimber, QStringLiteral("Member notch"), QString(), [this] { btnMemberNotchClick(); });
  AddPageButton(tsTimber, QStringLiteral("Curved beam"), QString(), [this] { btnCurvedBeamClick(); });
  AddPageButton(tsTimber, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Timber); });
  // The 0 stands for timber and leads to the Taper dialog; the steel and concrete pages pass 1 and
  // 2 to the same handler.
  AddPageButton(tsTimber, QStringLiteral("Taper"), QString(), [this] { btnCopeClick(0); });
  AddPageButton(tsTimber, QStringLiteral("Holes"),
                QStringLiteral("Define the size and position of a hole or rectangle"), [this] { btnHolesClick(); });

  // Manufactured timber.
  f = PageLayout(tsTimberIBeam);
  sebITimberNumberOf = MakeSpin(tsTimberIBeam, "sebITimberNumberOf", 1, 6);
  sebITimberSpacing = MakeSpin(tsTimberIBeam, "sebITimberSpacing", 0, 1000);
  cbManufacturedCode = MakeList(tsTimberIBeam, "cbManufacturedCode", "Select a manufactured code form the list");
  sebStructuralApplicationIB = MakeSpin(tsTimberIBeam, "sebStructuralApplicationIB", 1, 3, applicationHint);
  AddRow(f, QStringLiteral("Number of"), sebITimberNumberOf);
  AddRow(f, QStringLiteral("Spacing"), sebITimberSpacing);
  lbITimberSystemNote = SystemNoteLabel(tsTimberIBeam, "lbITimberSystemNote");
  f->addRow(lbITimberSystemNote);
  AddRow(f, QStringLiteral("Manufactured code"), cbManufacturedCode);
  AddRow(f, QStringLiteral("Structural application"), sebStructuralApplicationIB);
  // This page edits the same fields as the sawn page, with the same undo kinds and functions. The
  // edits themselves are separate controls, and FillTimberPages fills only those of the page in
  // use.
  BindSpin(sebITimberNumberOf, uret_TimberNumberOf, numberOf, setNumberOf, true);
  BindSpin(sebITimberSpacing, uret_TimberSpacing, spacing, setSpacing);
  BindSpin(sebStructuralApplicationIB, uret_StructuralApplication, application, setApplication);
  connect(cbManufacturedCode, &QComboBox::activated, this, [this] { TimberListChange(cbManufacturedCode); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Holes"),
                QStringLiteral("Define the size and position of a hole or rectangle"), [this] { btnHolesClick(); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Crossing data"), QStringLiteral("Set the crossing member properties"),
                [this] { btnCrossingDataClick(); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Facia data"), QStringLiteral("Set the facia properties"),
                [this] { btnFaciaDataClick(); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Properties"), QString(), [this] { btnPropertiesClick(smt_Timber); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Timber); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Taper"), QString(), [this] { btnCopeClick(0); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Member notch"), QString(), [this] { btnMemberNotchClick(); });
  AddPageButton(tsTimberIBeam, QStringLiteral("Reinforcement"), QString(), [this] { btnTimberReinforcementClick(); });

  // Round timber: the left end diameters are the depths, the right end
  // diameters the widths.
  f = PageLayout(tsTimberRound);
  sebEMCRT = MakeSpin(tsTimberRound, "sebEMCRT", 15, 25, "Equlibrium Moisture Content, min 15%, max 25%.");
  sebEMCRT->setValue(15);
  lbEMCUnitRT = Label(tsTimberRound, "%");
  PanelEMCRT = RowPanel(tsTimberRound, "PanelEMCRT", {Label(tsTimberRound, "EMC"), sebEMCRT, lbEMCUnitRT});
  chbTimberRemainGreenRT = new CheckBox(QStringLiteral("Timber will remain green"), tsTimberRound);
  chbTimberRemainGreenRT->setObjectName(QStringLiteral("chbTimberRemainGreenRT"));
  PanelTimberGreenRT = RowPanel(tsTimberRound, "PanelTimberGreenRT", {chbTimberRemainGreenRT});
  chbPoleShaved = new CheckBox(QStringLiteral("Pole shaved"), tsTimberRound);
  chbPoleShaved->setObjectName(QStringLiteral("chbPoleShaved"));
  // The left end list is filled and stored as the depth, the right end list as the width, so round
  // timber runs through the same code as sawn timber in TimberListChange.
  cbRoundTimberMinimumDiameter =
      MakeList(tsTimberRound, "cbRoundTimberMinimumDiameter", "Select a diameter for left end");
  cbRoundTimberMaximumDiameter =
      MakeList(tsTimberRound, "cbRoundTimberMaximumDiameter", "Select a diameter for right end");
  cbRoundTimberGrade = MakeList(tsTimberRound, "cbRoundTimberGrade", "Select a grade");
  sebStructuralApplicationRT = MakeSpin(tsTimberRound, "sebStructuralApplicationRT", 1, 3, applicationHint);
  f->addRow(PanelEMCRT);
  f->addRow(PanelTimberGreenRT);
  f->addRow(chbPoleShaved);
  AddRow(f, QStringLiteral("Left end diameter"), cbRoundTimberMinimumDiameter);
  AddRow(f, QStringLiteral("Right end diameter"), cbRoundTimberMaximumDiameter);
  AddRow(f, QStringLiteral("Grade"), cbRoundTimberGrade);
  AddRow(f, QStringLiteral("Structural application"), sebStructuralApplicationRT);
  BindSpin(sebEMCRT, uret_EMC, emc, setEmc, false, {lbEMCUnitRT});
  BindSpin(sebStructuralApplicationRT, uret_StructuralApplication, application, setApplication);
  for (QComboBox* box : {cbRoundTimberMinimumDiameter, cbRoundTimberMaximumDiameter, cbRoundTimberGrade})
    connect(box, &QComboBox::activated, this, [this, box] { TimberListChange(box); });
  connect(chbTimberRemainGreenRT, &QCheckBox::clicked, this,
          [this] { TimberFlagClick(chbTimberRemainGreenRT, uret_TimberRemainGreen); });
  connect(chbPoleShaved, &QCheckBox::clicked, this, [this] { TimberFlagClick(chbPoleShaved, uret_PoleShaved); });
  AddPageButton(tsTimberRound, QStringLiteral("Properties"), QString(), [this] { btnPropertiesClick(smt_Timber); });
  AddPageButton(tsTimberRound, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsTimberRound, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Timber); });
  AddPageButton(tsTimberRound, QStringLiteral("Taper"), QString(), [this] { btnCopeClick(0); });
  AddPageButton(tsTimberRound, QStringLiteral("Holes"),
                QStringLiteral("Define the size and position of a hole or rectangle"), [this] { btnHolesClick(); });

  // Cross-laminated timber.
  f = PageLayout(tsTimberCLTBeam);
  cbManufacturedCodeCLT = MakeList(tsTimberCLTBeam, "cbManufacturedCodeCLT");
  sebStructuralApplicationCLT = MakeSpin(tsTimberCLTBeam, "sebStructuralApplicationCLT", 1, 3, applicationHint);
  ebUserDepthCLT = new QLineEdit(tsTimberCLTBeam);
  ebUserDepthCLT->setObjectName(QStringLiteral("ebUserDepthCLT"));
  // The depth follows from the chosen code, so it is shown but not typed; TimberListChange renews
  // it after another code is picked.
  ebUserDepthCLT->setReadOnly(true);
  ebUserWidthCLT = new QLineEdit(tsTimberCLTBeam);
  ebUserWidthCLT->setObjectName(QStringLiteral("ebUserWidthCLT"));
  // Typing: only numbers of the range read as acceptable.
  auto* widthRange = new QDoubleValidator(kMinCLTWidth, kMaxCLTWidth, 3, ebUserWidthCLT);
  widthRange->setNotation(QDoubleValidator::StandardNotation);
  ebUserWidthCLT->setValidator(widthRange);
  // The width is a text edit without a spin binding. The event filter catches its loss of focus
  // and calls ebUserWidthCLTExit, where the text is read.
  ebUserWidthCLT->installEventFilter(this);
  AddRow(f, QStringLiteral("Manufactured code"), cbManufacturedCodeCLT);
  AddRow(f, QStringLiteral("Structural application"), sebStructuralApplicationCLT);
  AddRow(f, QStringLiteral("Depth"), ebUserDepthCLT);
  AddRow(f, QStringLiteral("Width"), ebUserWidthCLT);
  BindSpin(sebStructuralApplicationCLT, uret_StructuralApplication, application, setApplication);
  connect(cbManufacturedCodeCLT, &QComboBox::activated, this, [this] { TimberListChange(cbManufacturedCodeCLT); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Facia data"), QStringLiteral("Set the facia properties"),
                [this] { btnFaciaDataClick(); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Properties"), QString(), [this] { btnPropertiesClick(smt_Timber); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Timber); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Taper"), QString(), [this] { btnCopeClick(0); });
  AddPageButton(tsTimberCLTBeam, QStringLiteral("Member notch"), QString(), [this] { btnMemberNotchClick(); });
}

void TFrameVeskCompMemberSpanMaterialEditor::BuildSteelAndConcretePages() {
  QFormLayout* f = PageLayout(tsSteel);
  sebSteelNumberOf = MakeSpin(tsSteel, "sebSteelNumberOf", 1, 4, "Selct number of sections to use");
  sebSteelSpacing = MakeSpin(tsSteel, "sebSteelSpacing", 0, 1000, "Selct spacing between elements");
  cbSteelSizes = MakeList(tsSteel, "cbSteelSizes", "Select steel size");
  cbSteelGrade = MakeList(tsSteel, "cbSteelGrade", "Select a grade");
  AddRow(f, QStringLiteral("Number of"), sebSteelNumberOf);
  AddRow(f, QStringLiteral("Spacing"), sebSteelSpacing);
  AddRow(f, QStringLiteral("Size"), cbSteelSizes);
  AddRow(f, QStringLiteral("Grade"), cbSteelGrade);
  // The two functions fetch the steel data anew each time. The last argument marks the number of
  // pieces, so that leaving the edit also updates whether the spacing below can be used.
  BindSpin(
      sebSteelNumberOf, uret_SteelNumberOf, [this] { return Steel() ? int(Steel()->numberOf()) : 0; },
      [this](int v) { if (Steel()) Steel()->setNumberOf(v); }, true);
  BindSpin(
      sebSteelSpacing, uret_SteelSpacing, [this] { return Steel() ? int(Steel()->spacing()) : 0; },
      [this](int v) { if (Steel()) Steel()->setSpacing(v); });
  // One handler serves both lists: it tells them apart by their address, and the lambda passes
  // along the box that was used.
  for (QComboBox* box : {cbSteelSizes, cbSteelGrade})
    connect(box, &QComboBox::activated, this, [this, box] { SteelOrConcreteListChange(box); });
  AddPageButton(tsSteel, QStringLiteral("Properties"), QStringLiteral("View the current section size properties"),
                [this] { btnPropertiesClick(smt_Steel); });
  AddPageButton(tsSteel, QStringLiteral("Design factors"),
                QStringLiteral("Allows you to defined design factors that VESKcomp would otherwise calculate (only "
                               "applicable to Limit state design)"),
                [this] { btnDesignFactorsClick(); });
  AddPageButton(tsSteel, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsSteel, QStringLiteral("Crossing data"), QStringLiteral("Set the crossing member properties"),
                [this] { btnCrossingDataClick(); });
  AddPageButton(tsSteel, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Steel); });
  AddPageButton(tsSteel, QStringLiteral("Haunch"), QString(), [this] { btnHaunchClick(); });
  AddPageButton(tsSteel, QStringLiteral("Cope"), QString(), [this] { btnCopeClick(1); });
  AddPageButton(tsSteel, QStringLiteral("Holes"),
                QStringLiteral("Define the size and position of a hole or rectangle"), [this] { btnHolesClick(); });

  f = PageLayout(tsConcrete);
  sebConcreteNumberOf = MakeSpin(tsConcrete, "sebConcreteNumberOf", 1, 4);
  sebConcreteSpacing = MakeSpin(tsConcrete, "sebConcreteSpacing", 0, 1000);
  cbConcreteSizes = MakeList(tsConcrete, "cbConcreteSizes", "Select concrete size");
  cbConcreteGrade = MakeList(tsConcrete, "cbConcreteGrade");
  AddRow(f, QStringLiteral("Number of"), sebConcreteNumberOf);
  AddRow(f, QStringLiteral("Spacing"), sebConcreteSpacing);
  AddRow(f, QStringLiteral("Size"), cbConcreteSizes);
  AddRow(f, QStringLiteral("Grade"), cbConcreteGrade);
  BindSpin(
      sebConcreteNumberOf, uret_ConcreteNumberOf, [this] { return Concrete() ? int(Concrete()->numberOf()) : 0; },
      [this](int v) { if (Concrete()) Concrete()->setNumberOf(v); }, true);
  BindSpin(
      sebConcreteSpacing, uret_ConcreteSpacing, [this] { return Concrete() ? int(Concrete()->spacing()) : 0; },
      [this](int v) { if (Concrete()) Concrete()->setSpacing(v); });
  for (QComboBox* box : {cbConcreteSizes, cbConcreteGrade})
    connect(box, &QComboBox::activated, this, [this, box] { SteelOrConcreteListChange(box); });
  AddPageButton(tsConcrete, QStringLiteral("Properties"), QString(), [this] { btnPropertiesClick(smt_Concrete); });
  AddPageButton(tsConcrete, QStringLiteral("Reinforcement"), QString(), [this] { btnConcreteReinforcementClick(); });
  AddPageButton(tsConcrete, QStringLiteral("Dynamics"), QString(), [this] { btnDynamicsClick(); });
  AddPageButton(tsConcrete, QStringLiteral("Concrete data"), QString(), [this] { btnConcreteDataClick(); });
  AddPageButton(tsConcrete, QStringLiteral("Treatment"), QString(), [this] { btnTreatmentClick(smt_Concrete); });
  AddPageButton(tsConcrete, QStringLiteral("Cope"), QString(), [this] { btnCopeClick(2); });
}

void TFrameVeskCompMemberSpanMaterialEditor::BuildMenus() {
  // Makes a named menu entry that runs the given function. The pointer is returned because the
  // entries' texts, ticks and enabled states are changed later.
  auto item = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return a;
  };
  ppmDraw2D3D = new QMenu(this);
  ppmDraw2D3D->setObjectName(QStringLiteral("ppmDraw2D3D"));
  MenuItemDraw2D3D = item(ppmDraw2D3D, "MenuItemDraw2D3D", "Draw 3D", [this] { ToggleDraw2D(); });
  MenuItemDrawTransparent =
      item(ppmDraw2D3D, "MenuItemDrawTransparent", "Draw crossection transparent", [this] { ToggleTransparent(); });
  MenuItemShowCoordinateSystem = item(ppmDraw2D3D, "MenuItemShowCoordinateSystem", "Show Coordinate System",
                                      [this] { ToggleCoordinateSystem(); });
  ppmDraw2D3D->addSeparator();
  MenuItemBuildUplSection =
      item(ppmDraw2D3D, "MenuItemBuildUplSection", "Build up section...", [this] { MenuItemBuildUpSectionClick(); });
  ppmDraw2D3D->addSeparator();
  MenuItemSelectCADFile =
      item(ppmDraw2D3D, "MenuItemSelectCADFile", "Select CAD file...", [this] { MenuItemSelectCADFileClick(); });
  MenuItemClearCADFile =
      item(ppmDraw2D3D, "MenuItemClearCADFile", "Clear CAD file", [this] { MenuItemClearCADFileClick(); });
  MenuItemShowCrossSectionCAD = item(ppmDraw2D3D, "MenuItemShowCrossSectionCAD", "Show cross section CAD",
                                     [this] { ToggleCrossSectionCAD(); });
  // Both previews open the same menu. The position arrives in the coordinates of the clicked
  // widget, so that widget has to map it to the screen.
  for (QWidget* view : {static_cast<QWidget*>(pbCrossSection), static_cast<QWidget*>(Panel3D)}) {
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& p) { ppmDraw2D3D->popup(view->mapToGlobal(p)); });
  }
  // Texts such as "Draw 3D" and "Draw 2D" depend on settings that can change elsewhere, so they
  // are brought up to date each time the menu opens.
  connect(ppmDraw2D3D, &QMenu::aboutToShow, this, [this] { UpdatePreviewPanels(); });

  ppmMaterials = new QMenu(this);
  ppmMaterials->setObjectName(QStringLiteral("ppmMaterials"));
  MenuItemSortAscending = item(ppmMaterials, "MenuItemSortAscending", "Sort ascending", [this] { SortMaterialList(0); });
  MenuItemSortDescending =
      item(ppmMaterials, "MenuItemSortDescending", "Sort descending", [this] { SortMaterialList(1); });
  MenuItemSortUserOrder =
      item(ppmMaterials, "MenuItemSortUserOrder", "Sort in user order", [this] { SortMaterialList(2); });
  for (QAction* a : {MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUserOrder}) a->setCheckable(true);
  ppmMaterials->addSeparator();
  MenuItemEditMaterialListOrder = item(ppmMaterials, "MenuItemEditMaterialListOrder", "Edit material list order...",
                                       [this] { MenuItemEditMaterialListOrderClick(); });
  // With this policy Qt sends a signal instead of opening a menu, which leaves room to set the
  // ticks before the menu shows.
  cbMaterialList->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(cbMaterialList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    UpdateMaterialSortMenu();
    ppmMaterials->popup(cbMaterialList->mapToGlobal(p));
  });

  // Its entries are made with the first steel page shown, the only way to
  // it.
  ppmSizes = new QMenu(this);
  ppmSizes->setObjectName(QStringLiteral("ppmSizes"));
  // The signal comes only while the list has the custom menu policy, which FillSteelPage gives it
  // from two sizes on.
  connect(cbSteelSizes, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    UpdateSteelSortMenu();
    ppmSizes->popup(cbSteelSizes->mapToGlobal(p));
  });
}

// Collects the buttons of one caption over the pages, since pages share captions: "Properties"
// stands on all six and gives six buttons. The text must match exactly, including case and spaces.
QList<QPushButton*> TFrameVeskCompMemberSpanMaterialEditor::PageButtons(const QString& caption) const {
  QList<QPushButton*> found;
  for (QPushButton* b : p_PageButtons)
    if (b->text() == caption) found.append(b);
  return found;
}

// ---- the objects of the job model ----

VeskCompModelClass* TFrameVeskCompMemberSpanMaterialEditor::compModel() const {
  // A model of another kind, or none at all, ends as null here, and the lookups built on this one
  // pass the null on. Callers therefore test the final object instead of each step.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

VeskCompSystemDataClass* TFrameVeskCompMemberSpanMaterialEditor::compSettings() const {
  return veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
}

VeskCompMemberClass* TFrameVeskCompMemberSpanMaterialEditor::CurrentMember() const {
  VeskCompModelClass* model = compModel();
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

// The mark that holds the frame's own material: a frame mark itself, or the source of a frame's
// geometry alternative. For other kinds it is null, which is how the rest of the code tells that
// no frame is involved.
VeskCompMemberClass* TFrameVeskCompMemberSpanMaterialEditor::FrameMember() const {
  VeskCompMemberClass* m = CurrentMember();
  if (!m) return nullptr;
  if (m->memberType() == mt_CompFrame) return m;
  if (m->memberType() == mt_CompFrameAltGeo) return dynamic_cast<VeskCompMemberClass*>(m->sourceMember());
  return nullptr;
}

// Only the kinds of HasSpanKind are asked for a span; for any other the answer is null and the
// material of the mark itself is used.
VeskCompMemberSpanClass* TFrameVeskCompMemberSpanMaterialEditor::CurrentSpan() const {
  VeskCompMemberClass* m = CurrentMember();
  return m && HasSpanKind(m->memberType()) ? m->currentMemberSpan() : nullptr;
}

// The order matters. A frame's geometry alternative passes HasSpanKind too, so asking for the span
// first would edit the alternative's span instead of the material held by the frame.
VeskCompMaterialDataClass* TFrameVeskCompMemberSpanMaterialEditor::CurrentMaterialData() const {
  if (VeskCompMemberClass* frame = FrameMember()) return frame->materialData();
  if (VeskCompMemberSpanClass* span = CurrentSpan()) return span->materialData();
  VeskCompMemberClass* m = CurrentMember();
  return m ? m->materialData() : nullptr;
}

// No mark counts as locked, so callers that only ask whether editing is barred need no test of
// their own for a missing mark.
bool TFrameVeskCompMemberSpanMaterialEditor::MemberLocked() const {
  VeskCompMemberClass* m = CurrentMember();
  return !m || m->locked();
}

VeskMaterialCollectionClass* TFrameVeskCompMemberSpanMaterialEditor::materialCollection() const {
  return JobMaterialCollection(veskModel());
}

bool TFrameVeskCompMemberSpanMaterialEditor::SpanEditable() const {
  return CurrentMaterialData() && !MemberLocked();
}

// The mark whose alternatives have to follow an edit. For a frame's geometry alternative that is
// the source frame, since its material is the one being edited.
VeskCompMemberClass* TFrameVeskCompMemberSpanMaterialEditor::AlternativesOwner() const {
  VeskCompMemberClass* frame = FrameMember();
  return frame ? frame : CurrentMember();
}

// ---- the refresh cycle ----

void TFrameVeskCompMemberSpanMaterialEditor::RefreshControls() {
  // Brings the frame up to the current job, in a fixed order: the library is sorted before the
  // list is filled from it, controls are enabled before ShowSpan and SetControlsDisplay narrow
  // that again, and the preview comes after the data is shown.
  VeskSystemDataClass* s = veskSystemData();
  // Styling every control again costs more than the rest of a refresh: it
  // is redone only when the settings' look changed.
  const QString look = s ? QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                               .arg(s->systemData.ShowFocusColor)
                               .arg(s->systemData.ShowFocusBorder)
                               .arg(s->systemData.ShowFocusLabel)
                               .arg(s->systemData.FocusColor)
                               .arg(s->systemData.FocusFontColor)
                               .arg(s->systemData.FocusBorderColor)
                               .arg(s->systemData.ReturnIsTab)
                         : QString();
  if (look != p_StyledLook || !s) {
    TFrameVeskBaseEmptyEditor::RefreshControls();
    p_StyledLook = look;
  } else {
    // Mutes the handlers when the base refresh, and with it the restyling, is left out. The last
    // line of the method lifts the mute in either case.
    MuteChangeEvents = true;
  }
  if (VeskMaterialCollectionClass* c = materialCollection(); c && s) c->SortMaterials(s->systemData.DisplayMaterialInOrder);
  UpdateMaterialSortMenu();
  UpdatePreviewPanels();
  if (OpenGL3DView) OpenGL3DView->setCameraMoveType(mSpin);
  ApplyBackgroundColour();
  VeskCompMemberClass* m = CurrentMember();
  EnableEditControls(m != nullptr);
  {
    // Without the block, setting the value would write the rotation straight back to the mark.
    const QSignalBlocker block(sebRotateSection);
    sebRotateSection->setValue(m ? std::round(m->memberRotation()) : 0);
  }
  {
    const QSignalBlocker block(chbApplyMaterialToAllSpans);
    chbApplyMaterialToAllSpans->setChecked(m && m->applyMaterialToAllSpans());
  }
  // Without a mark there is nothing to fill: EnableEditControls has already switched the edits off
  // and emptied them.
  if (m) ShowSpan();
  // The fills above end in ValidateAndRefresh, which returns at once while muted, so the preview
  // has to be redrawn here.
  RedrawPreview();
  SetControlsDisplay();
  MuteChangeEvents = false;
}

// Switches the edits on or off as a whole. Switching on is skipped if they are on already, as
// going through every child costs time; switching off runs each time and empties them as well.
void TFrameVeskCompMemberSpanMaterialEditor::EnableEditControls(bool enable) {
  if (enable && p_EditControlsEnabled) return;
  p_EditControlsEnabled = enable;
  for (QWidget* w : SectionEditBox->findChildren<QWidget*>()) {
    if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QLineEdit*>(w)) {
      // The line edits inside spin and combo boxes follow their owner. Handled on their own here,
      // they would be cleared behind the owner's back.
      if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parent())) continue;
      if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parent())) continue;
      w->setEnabled(enable);
      if (enable) continue;
      const QSignalBlocker block(w);
      if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // A spin box shows its special text in place of its minimum. An edit with the range 1 to 6
        // can thus read "0" without a mark, although its value is 1.
        spin->setSpecialValueText(QStringLiteral("0"));
        spin->setValue(spin->minimum());
      } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        dspin->setValue(0);
      } else if (auto* list = qobject_cast<QComboBox*>(w)) {
        list->setCurrentIndex(-1);
      } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->clear();
      }
    }
  }
  // Takes the "0" off again; left in place, a real value of 1 would read "0".
  if (enable)
    for (const SpinBinding& b : p_Spins) b.spin->setSpecialValueText(QString());
}

// Shows the current span's family and material and fills the list and the page for it. An
// ancillary mark has no choice of section here, so its controls are hidden and nothing further is
// done.
void TFrameVeskCompMemberSpanMaterialEditor::ShowSpan() {
  VeskCompMemberClass* m = CurrentMember();
  const bool visible = m && m->memberType() != mt_CompAnc;
  for (QWidget* w : std::initializer_list<QWidget*>{pcMain, cbMaterialList, chbLaminateHorizontally,
                                                    chbApplyMaterialToAllSpans, MaterialTypePanel, sebRotateSection,
                                                    btnAutoSelect})
    w->setVisible(visible);
  if (!visible) return;
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  if (data) {
    for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete}) {
      const QSignalBlocker block(rb);
      rb->setChecked(false);
    }
    // A family other than steel and concrete is shown as timber.
    QRadioButton* checked = data->spanMaterialType() == smt_Steel      ? rbSteel
                            : data->spanMaterialType() == smt_Concrete ? rbConcrete
                                                                       : rbTimber;
    {
      const QSignalBlocker block(checked);
      checked->setChecked(true);
    }
    // The material the data holds, found by family. If that family has no data object, the timber
    // data is tried; null leaves the selection to what the list does with it.
    VeskMaterialClass* material = nullptr;
    if (data->spanMaterialType() == smt_Steel && Steel())
      material = Steel()->material();
    else if (data->spanMaterialType() == smt_Concrete && Concrete())
      material = Concrete()->material();
    else if (Timber())
      material = Timber()->material();
    FillMaterialList(material);
    if (VeskCompMemberSpanClass* span = CurrentSpan()) m->setCurrentMemberSpan(span);
  } else {
    // With no data the remembered material must go too, or the page and enable rules would still
    // see the one of the mark shown before.
    p_VeskMaterial = nullptr;
    {
      const QSignalBlocker block(cbMaterialList);
      cbMaterialList->clear();
    }
    FillMaterialPages();
  }
  // FillMaterialList picks the page only when it found materials, so an empty list needs the page
  // chosen here by family.
  if (cbMaterialList->count() == 0) SelectMaterialPage();
}

// Lists the library's materials of the current family, makes the selected one p_VeskMaterial, then
// picks and fills its page. As FillMaterialPages comes last, every call also ends in a validation,
// unless the handlers are muted.
void TFrameVeskCompMemberSpanMaterialEditor::FillMaterialList(VeskMaterialClass* selected) {
  p_VeskMaterial = nullptr;
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  VeskMaterialCollectionClass* c = materialCollection();
  ListItems items;
  if (data && c) {
    // A generic lambda, because the three libraries are different types with the same calls. Their
    // materials are numbered from 1, and a missing library or entry is passed over.
    auto add = [&items](const auto* library) {
      if (!library) return;
      for (int i = 1; i <= library->numberOfMaterials(); ++i)
        if (auto* material = library->GetMaterial(i)) items.emplace_back(material->name(), material);
    };
    switch (data->spanMaterialType()) {
      case smt_Steel:
        add(c->steelCollection());
        break;
      case smt_Concrete:
        add(c->concreteCollection());
        break;
      default:
        add(c->timberCollection());
        break;
    }
  }
  SetListItems(cbMaterialList, items, items.empty() ? nullptr : selected);
  if (cbMaterialList->count() > 0) {
    // Read back from the list and not taken from the argument, so that the pages always belong to
    // the material the list really shows.
    p_VeskMaterial = SelectedItem<VeskMaterialClass>(cbMaterialList);
    // The limits come before the page is filled. A spin box cuts a value to its range, so with a
    // maximum of 2 left over from the last section, 4 pieces would be shown as 2.
    ApplyNumberOfLimits();
    UpdateLaminateEnabled();
    SelectMaterialPage();
  }
  FillMaterialPages();
}

// Picks the page from the kind of p_VeskMaterial or, without one, from the family of the data.
// Without a material the page is then emptied, so it does not show values of an earlier one.
void TFrameVeskCompMemberSpanMaterialEditor::SelectMaterialPage() {
  QWidget* page = tsTimber;
  if (auto* timber = dynamic_cast<TimberMaterialClass*>(p_VeskMaterial)) {
    // The first test that holds wins. A material that is both timberMCL and manufactured gets
    // tsTimberCLTBeam, and FillTimberPages tests in the same order; the two must stay alike or the
    // wrong page would be filled.
    page = timber->timberMCL()        ? tsTimberCLTBeam
           : timber->manufactured()   ? tsTimberIBeam
           : timber->roundTimber()    ? tsTimberRound
                                      : tsTimber;
  } else if (dynamic_cast<SteelMaterialClass*>(p_VeskMaterial)) {
    page = tsSteel;
  } else if (dynamic_cast<ConcreteMaterialClass*>(p_VeskMaterial)) {
    page = tsConcrete;
  } else if (VeskCompMaterialDataClass* data = CurrentMaterialData()) {
    page = data->spanMaterialType() == smt_Steel ? tsSteel : data->spanMaterialType() == smt_Concrete ? tsConcrete : tsTimber;
  }
  pcMain->setCurrentWidget(page);
  EnablePageEdits();
  if (p_VeskMaterial) return;
  for (QWidget* w : page->findChildren<QWidget*>()) {
    const QSignalBlocker block(w);
    if (auto* list = qobject_cast<QComboBox*>(w)) list->clear();
    // Only edits lying directly on the page are cleared, which leaves out the inner edits of spin
    // and combo boxes.
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && w->parent() == page) edit->clear();
  }
}

void TFrameVeskCompMemberSpanMaterialEditor::EnablePageEdits() {
  QWidget* page = pcMain->currentWidget();
  // Editing needs a mark that is not locked, data to write to and a material to choose sizes from.
  const bool enable = SpanEditable() && p_VeskMaterial;
  // The buttons follow their own rules.
  for (QWidget* w : page->findChildren<QWidget*>())
    if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) ||
        (qobject_cast<QLineEdit*>(w) && w->parent() == page))
      if (w->isEnabled() != enable) w->setEnabled(enable);
}

// Fills the page by the type of p_VeskMaterial, while each fill takes its values from the data.
// Without a material nothing is filled, but the validation still runs, so the host learns of an
// empty span as well.
void TFrameVeskCompMemberSpanMaterialEditor::FillMaterialPages() {
  if (dynamic_cast<TimberMaterialClass*>(p_VeskMaterial))
    FillTimberPages();
  else if (dynamic_cast<SteelMaterialClass*>(p_VeskMaterial))
    FillSteelPage();
  else if (dynamic_cast<ConcreteMaterialClass*>(p_VeskMaterial))
    FillConcretePage();
  ValidateAndRefresh();
}

namespace {

void SetSpin(QSpinBox* spin, int value) {
  // Showing a value must not count as an edit: unblocked, SpinChanged would write it back and arm
  // the timer.
  const QSignalBlocker block(spin);
  spin->setValue(value);
}

void SetCheck(QCheckBox* box, bool value) {
  const QSignalBlocker block(box);
  box->setChecked(value);
}

QString DimensionItemText(const VeskObjectClass* d) { return SizeText(static_cast<const DimensionClass*>(d)->size()); }

}  // namespace

// Fills only the page that SelectMaterialPage shows for this material. The lists get the objects
// the data holds now as their current items, so this also serves to bring the page back after an
// undo or a span change.
void TFrameVeskCompMemberSpanMaterialEditor::FillTimberPages() {
  MemberSpanTimberDataClass* t = Timber();
  auto* material = dynamic_cast<TimberMaterialClass*>(p_VeskMaterial);
  if (!t || !material) return;
  // This setting shortens the lists to preferred entries; the same flag makes TimberListChange
  // prune them after a choice.
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  const std::function<QString(const ManufacturedCodeClass*)> codeText = [](const ManufacturedCodeClass* c) {
    return c->name();
  };
  const std::function<QString(const TimberGradeClass*)> gradeText = [](const TimberGradeClass* g) { return g->name(); };
  const std::function<QString(const DepthDimensionClass*)> depthText = [](const DepthDimensionClass* d) {
    return DimensionItemText(d);
  };
  const std::function<QString(const WidthDimensionClass*)> widthText = [](const WidthDimensionClass* w) {
    return DimensionItemText(w);
  };
  if (material->timberMCL()) {
    FillItems(cbManufacturedCodeCLT, ListedCodes(material, t->materialCode(), preferred), t->materialCode(), codeText);
    SetSpin(sebStructuralApplicationCLT, t->structuralApplication());
    ebUserDepthCLT->setText(SizeText(t->userDepth()));
    ebUserWidthCLT->setText(SizeText(t->userWidth()));
  } else if (material->manufactured()) {
    SetSpin(sebITimberNumberOf, t->numberOf());
    SetSpin(sebITimberSpacing, t->spacing());
    FillItems(cbManufacturedCode, ListedCodes(material, t->materialCode(), preferred), t->materialCode(), codeText);
    SetSpin(sebStructuralApplicationIB, t->structuralApplication());
  } else if (material->roundTimber()) {
    FillItems(cbRoundTimberMinimumDiameter, ListedDepths(material, t->materialDepth(), preferred), t->materialDepth(),
              depthText);
    // The widths on offer depend on the depth in use, so the depth goes into the selection along
    // with the current width.
    FillItems(cbRoundTimberMaximumDiameter,
              ListedWidths(material, t->materialDepth(), t->materialWidth(), preferred), t->materialWidth(), widthText);
    FillItems(cbRoundTimberGrade, ListedGrades(material, t->materialGrade(), preferred), t->materialGrade(), gradeText);
    SetCheck(chbPoleShaved, t->poleShaved());
    SetCheck(chbTimberRemainGreenRT, t->timberRemainGreen());
    SetSpin(sebEMCRT, t->EMC());
    SetSpin(sebStructuralApplicationRT, t->structuralApplication());
    UpdateMoisturePanels();
  } else {
    SetSpin(sebTimberNumberOf, t->numberOf());
    SetSpin(sebTimberSpacing, t->spacing());
    FillItems(cbTimberDepth, ListedDepths(material, t->materialDepth(), preferred), t->materialDepth(), depthText);
    FillItems(cbTimberWidth, ListedWidths(material, t->materialDepth(), t->materialWidth(), preferred),
              t->materialWidth(), widthText);
    FillItems(cbTimberGrade, ListedGrades(material, t->materialGrade(), preferred), t->materialGrade(), gradeText);
    SetSpin(sebEMC, t->EMC());
    SetSpin(sebStructuralApplication, t->structuralApplication());
    SetCheck(chbTimberRemainGreen, t->timberRemainGreen());
    UpdateMoisturePanels();
  }
  SetCheck(chbLaminateHorizontally, t->laminateHorizontally());
}

// Shows exactly one of two rows on each page: the moisture content if the grade asks for it,
// otherwise the remain-green box. Both pages are set, as only one of them is visible anyway.
// Without timber data the remain-green row is shown.
void TFrameVeskCompMemberSpanMaterialEditor::UpdateMoisturePanels() {
  MemberSpanTimberDataClass* t = Timber();
  const bool emc = t && GradeAsksEMC(t->materialGrade());
  PanelEMC->setVisible(emc);
  PanelTimberGreen->setVisible(!emc);
  PanelEMCRT->setVisible(emc);
  PanelTimberGreenRT->setVisible(!emc);
}

void TFrameVeskCompMemberSpanMaterialEditor::FillSteelPage() {
  MemberSpanSteelDataClass* st = Steel();
  auto* material = dynamic_cast<SteelMaterialClass*>(p_VeskMaterial);
  if (!st || !material) return;
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  SetSpin(sebSteelNumberOf, st->numberOf());
  SetSpin(sebSteelSpacing, st->spacing());
  const std::function<QString(const SteelMaterialSizeClass*)> sizeText = [](const SteelMaterialSizeClass* s) {
    return s->name();
  };
  FillItems(cbSteelSizes, ListedSizes<SteelMaterialClass, SteelMaterialSizeClass>(material, st->materialSize(), preferred),
            st->materialSize(), sizeText);
  // The grades belong to the size, not to the material, and only those that are set are offered.
  // Without a size the list is empty and no grade is selected.
  ListItems grades;
  if (SteelMaterialSizeClass* size = st->materialSize())
    for (int i = 1; i <= size->numberOfGrades(); ++i)
      if (SteelMaterialGradeClass* g = size->GetGrade(i); g && g->isSet()) grades.emplace_back(g->name(), g);
  SetListItems(cbSteelGrade, grades, st->materialSize() ? st->materialGrade() : nullptr);
  // Sorting needs at least two sizes. Under the other policy the list sends no menu request, so
  // the sort menu cannot open for a single size.
  cbSteelSizes->setContextMenuPolicy(cbSteelSizes->count() >= 2 ? Qt::CustomContextMenu : Qt::NoContextMenu);
  UpdateSteelSortMenu();
  SetCheck(chbLaminateHorizontally, st->laminateHorizontally());
}

// Works like the steel page, with two differences: the grades are listed without a test whether
// they are set, and the sizes have no sort menu.
void TFrameVeskCompMemberSpanMaterialEditor::FillConcretePage() {
  MemberSpanConcreteDataClass* c = Concrete();
  auto* material = dynamic_cast<ConcreteMaterialClass*>(p_VeskMaterial);
  if (!c || !material) return;
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  SetSpin(sebConcreteNumberOf, c->numberOf());
  SetSpin(sebConcreteSpacing, c->spacing());
  const std::function<QString(const ConcreteMaterialSizeClass*)> sizeText = [](const ConcreteMaterialSizeClass* s) {
    return s->name();
  };
  FillItems(cbConcreteSizes,
            ListedSizes<ConcreteMaterialClass, ConcreteMaterialSizeClass>(material, c->materialSize(), preferred),
            c->materialSize(), sizeText);
  // Built by hand and not with FillItems, because the grades are reached one by one through the
  // size, counted from 1, and gaps are left out.
  ListItems grades;
  if (ConcreteMaterialSizeClass* size = c->materialSize())
    for (int i = 1; i <= size->numberOfGrades(); ++i)
      if (ConcreteMaterialGradeClass* g = size->GetGrade(i)) grades.emplace_back(g->name(), g);
  SetListItems(cbConcreteGrade, grades, c->materialSize() ? c->materialGrade() : nullptr);
}

// Sets the upper end of the number-of edit to what the section allows and brings a span with more
// pieces down to it. With a limit of 2 and 4 pieces held, the edit's maximum becomes 2, the data
// is set to 2 and an undo command takes it from 4 to 2.
void TFrameVeskCompMemberSpanMaterialEditor::ApplyNumberOfLimits() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  if (!data || !p_VeskMaterial) return;
  VeskMaterialDataClass* d = nullptr;
  QSpinBox* spin = nullptr;
  int limit = 1;
  VeskUndoRedoEditTypeSet kind = uret_TimberNumberOf;
  VeskCompMemberClass* m = CurrentMember();
  VeskCompMemberSpanClass* span = CurrentSpan();
  // When one material serves all spans, a haunch, built-up section or reinforcement anywhere on
  // the mark limits the number, so the mark is asked instead of the span.
  const bool onMember = m && m->applyMaterialToAllSpans();
  if (auto* timber = dynamic_cast<TimberMaterialClass*>(p_VeskMaterial); timber && Timber()) {
    d = Timber();
    // Manufactured timber has its own edit; the other timber kinds use the sawn page's, also where
    // their own page shows no number.
    spin = timber->manufactured() ? sebITimberNumberOf : sebTimberNumberOf;
    limit = Timber()->maxNumberOf();
  } else if (dynamic_cast<SteelMaterialClass*>(p_VeskMaterial) && Steel()) {
    d = Steel();
    spin = sebSteelNumberOf;
    kind = uret_SteelNumberOf;
    const bool haunch = onMember ? (m->hasHaunch() || m->hasBuildUpSection())
                                 : (span && (span->hasHaunch() || span->hasBuildUpSection()));
    limit = SteelNumberOfLimit(haunch, Steel()->maxNumberOf());
  } else if (dynamic_cast<ConcreteMaterialClass*>(p_VeskMaterial) && Concrete()) {
    d = Concrete();
    spin = sebConcreteNumberOf;
    kind = uret_ConcreteNumberOf;
    const bool reinforced = onMember ? m->hasReinforcement() : (span && data->hasReinforcement());
    limit = ConcreteNumberOfLimit(reinforced, Concrete()->maxNumberOf());
  }
  if (!d || !spin) return;
  {
    const QSignalBlocker block(spin);
    // Lowering the maximum below the present value changes the value, and its signal would write
    // to the data outside the command made below. The maximum stays at least 1, the edit's
    // minimum.
    spin->setMaximum(std::max(1, limit));
  }
  if (d->numberOf() <= limit) return;
  // The controller takes over the command; command and cmdmsi merely point to it. The values are
  // added afterwards, the old one before the data changes and the new one read back after it.
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditIntegerCommand>(veskModel(), kind), UndoRedoCopiesOf(veskSystemData()));
  cmdmsi = command;
  command->SetUndoValue(d->numberOf());
  d->setNumberOf(limit);
  command->SetRedoValue(d->numberOf());
  ArmTimer(nullptr);
}

// Whether pieces can lie flat depends on the kind of timber or steel. Concrete, or no material,
// leaves it off, as does a locked mark.
void TFrameVeskCompMemberSpanMaterialEditor::UpdateLaminateEnabled() {
  bool enable = false;
  if (auto* timber = dynamic_cast<TimberMaterialClass*>(p_VeskMaterial))
    enable = TimberCanLaminateHorizontally(timber->typeOfTimber());
  else if (auto* steel = dynamic_cast<SteelMaterialClass*>(p_VeskMaterial))
    enable = SteelCanLaminateHorizontally(steel->typeOfSteel());
  chbLaminateHorizontally->setEnabled(enable && !MemberLocked());
}

// The common end of the fills and of Timer1. The host is asked to validate unless only the span
// changed, when its data is the same as before; the preview is redrawn in either case. While muted
// nothing happens, so the caller of a muted fill must redraw by itself.
void TFrameVeskCompMemberSpanMaterialEditor::ValidateAndRefresh() {
  if (MuteChangeEvents) return;
  if (onValidateAndRefresh && !p_SpanChanged) onValidateAndRefresh(this);
  RedrawPreview();
}

// Applies the enable rules from general to special. EnablePageEdits switches a whole page, so
// SetControlsDisplayNumberOf has to come after it, or a spacing with one piece would be switched
// on again.
void TFrameVeskCompMemberSpanMaterialEditor::SetControlsDisplay() {
  const bool editable = SpanEditable();
  VeskCompMemberClass* m = CurrentMember();
  for (QRadioButton* rb : {rbTimber, rbSteel, rbConcrete}) rb->setEnabled(editable);
  cbMaterialList->setEnabled(editable);
  EnablePageEdits();
  sebRotateSection->setEnabled(editable && m && DesignableKind(m->memberType()));
  // A current span exists only with a mark, so m needs no test after the first condition. Sharing
  // one material takes at least two spans, the same span for all, and no geometry alternatives,
  // whose spans could differ.
  chbApplyMaterialToAllSpans->setEnabled(CurrentSpan() && !MemberLocked() && m->numberOfMemberSpans() >= 2 &&
                                         m->applySameSpan() && m->GetNumberOfAllAlternativeByType(mt_CompAltGeo) == 0);
  SetControlsDisplayNumberOf();
  UpdateLaminateEnabled();
  SetButtonsDisplay();
}

// Sets the spacing edits and the load-sharing note. It is separate from SetControlsDisplay because
// it also runs when the user leaves a number-of edit, where a change from one piece to two makes
// the spacing meaningful.
void TFrameVeskCompMemberSpanMaterialEditor::SetControlsDisplayNumberOf() {
  const bool editable = SpanEditable() && p_VeskMaterial;
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  MemberSpanTimberDataClass* t = Timber();
  // True only if the family is timber and its data exists, so the uses of t further down are
  // guarded by this one flag.
  const bool timber = data && data->spanMaterialType() == smt_Timber && t;
  const LaminationTypeSet lamination = timber && t->lamination() ? t->lamination()->laminationType() : lt_None;
  // The sawn page's spacing depends on the lamination as well as on the number; the manufactured
  // one below asks only for more than one piece.
  sebTimberSpacing->setEnabled(TimberSpacingEnabled(editable && timber, timber ? t->numberOf() : 0, lamination));
  sebITimberSpacing->setEnabled(editable && timber && t->numberOf() > 1);
  for (QSpinBox* spacing : {sebTimberSpacing, sebITimberSpacing})
    spacing->setToolTip(timber && t->numberOf() < 2 ? QString::fromUtf8(kPieceSpacingHint)
                                                    : QStringLiteral("Selct spacing between elements"));
  // k9 of Australian timber counts the member's system (its grid lines)
  // and their spacing; a member without one is told where to give it.
  const VeskCompMemberClass* m = CurrentMember();
  const VeskCompMemberSpanClass* span = CurrentSpan();
  // The material is taken from the data and not from p_VeskMaterial; null outside timber, which
  // also switches the note off.
  const TimberMaterialClass* kind = timber ? t->material() : nullptr;
  const QStringList note =
      kind && m && m->materialCodeType() == mct_Australia
          ? TimberNoSystemNote(kind->glueLam() || (kind->LVLTimber() && kind->lamsVertical()),
                               span && span->isCantilever(), m->numberOfGridElements())
          : QStringList();
  // The page is narrow: the note in short, whole in its tip.
  for (QLabel* label : {lbTimberSystemNote, lbITimberSystemNote}) {
    // An empty list means there is nothing to tell, and the label is hidden so it takes no row on
    // the page. The tip holds the whole note, one entry to a line.
    label->setText(note.isEmpty() ? QString()
                                  : QStringLiteral("k9: no load-sharing system;\ngive it with \"Set grid\" and SPC."));
    label->setToolTip(note.join(QLatin1Char('\n')));
    label->setVisible(!note.isEmpty());
  }
  sebSteelSpacing->setEnabled(editable && Steel() && Steel()->numberOf() > 1);
  sebConcreteSpacing->setEnabled(editable && Concrete() && Concrete()->numberOf() > 1);
}

// ---- the edit protocol ----

void TFrameVeskCompMemberSpanMaterialEditor::MarkValidateMaterials() {
  // Marks the mark's materials as needing a check at the next validation. The edits set it before
  // they change the data.
  if (VeskCompMemberClass* m = CurrentMember()) m->compData.ValidateMaterials = true;
}

// Called after an edit has been written. The slow part, updating the alternatives, validating and
// redrawing, waits for the timer, and the wait cursor shows that it is due.
void TFrameVeskCompMemberSpanMaterialEditor::ArmTimer(QObject* sender) {
  p_CurrentSender = sender;
  // Override cursors are stacked, one restore for each set. The flag keeps it to a single one
  // however many edits arrive before the timer fires.
  if (!p_Hourglass) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p_Hourglass = true;
  }
  // A burst of edits arms it once: it fires 50 ms after the first.
  if (!Timer1->isActive()) Timer1->start();
}

void TFrameVeskCompMemberSpanMaterialEditor::Timer1Timer() {
  Timer1->stop();
  // The alternatives take over the edited material first, so that the validation that follows sees
  // them in their new state.
  if (VeskCompMemberClass* owner = AlternativesOwner()) owner->UpdateAlternativeMaterialData();
  ValidateAndRefresh();
  if (p_Hourglass) {
    QApplication::restoreOverrideCursor();
    p_Hourglass = false;
  }
}

// The common way to record a choice made by name. The same reader gives the name before and after
// set runs, so undo and redo hold what the data really took, which need not be what was asked for.
// validate tells whether the materials must be checked again.
void TFrameVeskCompMemberSpanMaterialEditor::EditName(QObject* sender, VeskUndoRedoEditTypeSet kind, bool validate,
                                                      const std::function<QString()>& name,
                                                      const std::function<void()>& set) {
  if (validate) MarkValidateMaterials();
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditStringCommand>(veskModel(), kind), UndoRedoCopiesOf(veskSystemData()));
  cmdmss = command;
  // Must come before set() runs, or the command would hold the new name twice and undo would
  // change nothing.
  command->SetUndoValue(name());
  set();
  command->SetRedoValue(name());
  p_CurrentSender = sender;
}

void TFrameVeskCompMemberSpanMaterialEditor::PruneList(QComboBox* box, const std::function<bool(const void*)>& keep) {
  const QSignalBlocker block(box);
  // Runs from the end, since removing an item moves the later ones down by one; going forward
  // would skip the item after each one removed.
  for (int i = box->count() - 1; i >= 0; --i)
    if (!keep(box->itemData(i).value<void*>())) box->removeItem(i);
}

// Handles the lists of the four timber pages. The box tells which field is meant; its choice is
// written through EditName, lists that depend on it are renewed or pruned, and the timer is armed
// at the end for whichever it was.
void TFrameVeskCompMemberSpanMaterialEditor::TimberListChange(QComboBox* box) {
  MemberSpanTimberDataClass* t = Timber();
  auto* material = dynamic_cast<TimberMaterialClass*>(p_VeskMaterial);
  if (MuteChangeEvents || !t || !material) return;
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  // The round page uses depth and width for its two end diameters, so picking the matching pair of
  // lists lets both pages share the branches below.
  const bool round = box == cbRoundTimberMinimumDiameter || box == cbRoundTimberMaximumDiameter ||
                     box == cbRoundTimberGrade;
  QComboBox* depths = round ? cbRoundTimberMinimumDiameter : cbTimberDepth;
  QComboBox* widths = round ? cbRoundTimberMaximumDiameter : cbTimberWidth;
  if (box == cbTimberDepth || box == cbRoundTimberMinimumDiameter) {
    EditName(box, uret_DepthDimension, round, [t] { return t->materialDepthName(); },
             [&] { t->setMaterialDepth(SelectedItem<DepthDimensionClass>(box)); });
    DepthDimensionClass* depth = t->materialDepth();
    // Only a depth with preferred widths of its own calls for a new width list; for others the
    // list stays as it was. The widths are renewed after the depth is set, because the selection
    // is made for the new depth.
    if (preferred && depth && depth->numberOfPreferredWidths() > 0) {
      FillItems<WidthDimensionClass>(widths, ListedWidths(material, depth, t->materialWidth(), true),
                                     t->materialWidth(),
                                     [](const WidthDimensionClass* w) { return DimensionItemText(w); });
      // Leaves the chosen depth and the preferred ones. If 240 is picked and is not preferred, it
      // stays as long as it is the current one, while other depths without preference are dropped.
      PruneList(depths, [depth](const void* item) {
        auto* d = static_cast<const DepthDimensionClass*>(item);
        return d == depth || d->preference();
      });
    }
  } else if (box == widths) {
    EditName(box, uret_WidthDimension, round, [t] { return t->materialWidthName(); },
             [&] { t->setMaterialWidth(SelectedItem<WidthDimensionClass>(box)); });
    DepthDimensionClass* depth = t->materialDepth();
    if (preferred && depth && depth->numberOfPreferredWidths() > 0) {
      const WidthDimensionClass* current = t->materialWidth();
      // The rule for widths takes the depth too, since which widths are preferred depends on it.
      PruneList(widths, [current, depth](const void* item) {
        return WidthKeptByPrune(static_cast<const WidthDimensionClass*>(item), current, depth);
      });
    }
  } else if (box == cbTimberGrade || box == cbRoundTimberGrade) {
    // A grade always asks for a new material check, where sawn depths and widths do not. It can
    // also swap the moisture row for the remain-green row, hence the update at the end of this
    // branch.
    EditName(box, uret_TimberGrade, true, [t] { return t->materialGradeName(); },
             [&] { t->setMaterialGrade(SelectedItem<TimberGradeClass>(box)); });
    if (preferred) {
      const TimberGradeClass* current = t->materialGrade();
      PruneList(box, [current](const void* item) {
        auto* g = static_cast<const TimberGradeClass*>(item);
        return g == current || g->preference();
      });
    }
    UpdateMoisturePanels();
  } else if (box == cbManufacturedCode || box == cbManufacturedCodeCLT) {
    // The manufactured and the cross-laminated page store their choice in the same field, so one
    // branch serves both lists.
    EditName(box, uret_ManufacturedCode, true, [t] { return t->materialCodeName(); },
             [&] { t->setMaterialCode(SelectedItem<ManufacturedCodeClass>(box)); });
    if (preferred) {
      const ManufacturedCodeClass* current = t->materialCode();
      PruneList(box, [current](const void* item) {
        auto* c = static_cast<const ManufacturedCodeClass*>(item);
        return c == current || c->preference();
      });
    }
    // The depth shown beside the code belongs to the code just chosen and would otherwise keep the
    // old number until the next refill.
    if (box == cbManufacturedCodeCLT) ebUserDepthCLT->setText(SizeText(t->userDepth()));
  }
  ArmTimer(box);
}

// Serves the four lists of the steel and concrete pages. A choice of size refills the page, since
// the grades offered are those of the size; a choice of grade changes nothing else on it.
void TFrameVeskCompMemberSpanMaterialEditor::SteelOrConcreteListChange(QComboBox* box) {
  if (MuteChangeEvents) return;
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  if (MemberSpanSteelDataClass* st = Steel(); st && (box == cbSteelSizes || box == cbSteelGrade)) {
    if (box == cbSteelSizes) {
      EditName(box, uret_SteelMaterialSize, true, [st] { return st->materialSGName(); },
               [&] { st->setMaterialSize(SelectedItem<SteelMaterialSizeClass>(box)); });
      if (preferred) {
        const SteelMaterialSizeClass* current = st->materialSize();
        PruneList(box, [current](const void* item) {
          auto* s = static_cast<const SteelMaterialSizeClass*>(item);
          return s == current || s->preference();
        });
      }
      // Comes after the new size is set. The fill itself does not validate, that is left to the
      // timer.
      FillSteelPage();
    } else {
      EditName(box, uret_SteelMaterialGrade, true, [st] { return st->materialGradeName(); },
               [&] { st->setMaterialGrade(SelectedItem<SteelMaterialGradeClass>(box)); });
    }
  } else if (MemberSpanConcreteDataClass* c = Concrete(); c && (box == cbConcreteSizes || box == cbConcreteGrade)) {
    if (box == cbConcreteSizes) {
      EditName(box, uret_ConcreteMaterialSize, true, [c] { return c->materialSGName(); },
               [&] { c->setMaterialSize(SelectedItem<ConcreteMaterialSizeClass>(box)); });
      FillConcretePage();
      if (preferred) {
        const ConcreteMaterialSizeClass* current = c->materialSize();
        PruneList(box, [current](const void* item) {
          auto* s = static_cast<const ConcreteMaterialSizeClass*>(item);
          return s == current || s->preference();
        });
      }
    } else {
      EditName(box, uret_ConcreteMaterialGrade, true, [c] { return c->materialGradeName(); },
               [&] { c->setMaterialGrade(SelectedItem<ConcreteMaterialGradeClass>(box)); });
    }
  } else {
    // Neither family has both data and a matching list, so nothing was changed and the timer must
    // not be armed.
    return;
  }
  ArmTimer(box);
}

// Serves both remain-green boxes and the pole-shaved box; kind picks the field, and any kind other
// than uret_PoleShaved means remain green.
void TFrameVeskCompMemberSpanMaterialEditor::TimberFlagClick(QCheckBox* box, VeskUndoRedoEditTypeSet kind) {
  MemberSpanTimberDataClass* t = Timber();
  if (MuteChangeEvents || !t) return;
  const bool old = kind == uret_PoleShaved ? t->poleShaved() : t->timberRemainGreen();
  // A box that already agrees with the data makes no command, so the undo list gets no entry that
  // does nothing.
  if (box->isChecked() == old) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditBooleanCommand>(veskModel(), kind), UndoRedoCopiesOf(veskSystemData()));
  cmdmsb = command;
  command->SetUndoValue(old);
  if (kind == uret_PoleShaved)
    t->setPoleShaved(box->isChecked());
  else
    t->setTimberRemainGreen(box->isChecked());
  command->SetRedoValue(kind == uret_PoleShaved ? t->poleShaved() : t->timberRemainGreen());
  ArmTimer(box);
}

void TFrameVeskCompMemberSpanMaterialEditor::chbLaminateHorizontallyClick() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  if (MuteChangeEvents || !data) return;
  // Stays null for concrete, which has no such choice, and the test further down then ends the
  // handler without a command.
  VeskMaterialDataClass* d = nullptr;
  VeskUndoRedoEditTypeSet kind = uret_TimberLaminateHorizontally;
  if (data->spanMaterialType() == smt_Timber) {
    d = Timber();
  } else if (data->spanMaterialType() == smt_Steel) {
    d = Steel();
    kind = uret_SteelLaminateHorizontally;
  }
  if (!d || d->laminateHorizontally() == chbLaminateHorizontally->isChecked()) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditBooleanCommand>(veskModel(), kind), UndoRedoCopiesOf(veskSystemData()));
  cmdmsb = command;
  command->SetUndoValue(d->laminateHorizontally());
  d->setLaminateHorizontally(chbLaminateHorizontally->isChecked());
  // Read back from the data after setting it, so redo repeats the state that was really reached.
  command->SetRedoValue(d->laminateHorizontally());
  ArmTimer(chbLaminateHorizontally);
}

// Switches the material family of the current data. Several parts of the mark change with it, so
// one command with a snapshot before and after covers the lot, and the list, page and controls are
// then shown anew for the new family.
void TFrameVeskCompMemberSpanMaterialEditor::rbClick() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  VeskCompMemberClass* m = CurrentMember();
  if (MuteChangeEvents || !data || !m) return;
  const SpanMaterialTypeSet type = rbTimber->isChecked() ? smt_Timber : rbSteel->isChecked() ? smt_Steel : smt_Concrete;
  // Clicking the family already in use must not reset its data to defaults.
  if (type == data->spanMaterialType()) return;
  MarkValidateMaterials();
  // The switch also gives the spans, bearings and supports their new
  // family's defaults: one snapshot of the mark takes it all back.
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMember), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(veskModel());
  // Kept because the supports need to know the family they are leaving when they follow the switch
  // below.
  const SpanMaterialTypeSet before = data->spanMaterialType();
  data->setSpanMaterialType(type);
  m->UpdateDefaultMaterialData(veskSystemData());
  // The holder puts a family without a material back to the default
  // family; the user's choice holds.
  if (data->spanMaterialType() != type) data->setSpanMaterialType(type);
  // Runs after the family has been settled for good; called earlier, it would follow a family that
  // the holder had put back in the meantime.
  m->UpdateRigidDataMaterialType(veskSystemData());
  span_material_rules::SupportsFollowSpanFamily(*m, before, veskSystemData());
  // The second snapshot is taken only after the spans, bearings and supports have followed; taken
  // earlier, a redo would bring back just a part of the switch.
  command->SetRedoValue(veskModel());
  if (VeskCompMemberClass* owner = AlternativesOwner()) owner->UpdateAlternativeMaterialData();
  VeskMaterialClass* material = nullptr;
  if (type == smt_Steel && Steel())
    material = Steel()->material();
  else if (type == smt_Concrete && Concrete())
    material = Concrete()->material();
  else if (type == smt_Timber && Timber())
    material = Timber()->material();
  // Fills the list with the new family's library. A null material means the new data holds none,
  // and the page is then chosen by family.
  FillMaterialList(material);
  SelectMaterialPage();
  SetControlsDisplay();
}

// Takes over another library material. p_VeskMaterial changes first, since the limits, the page
// choice and the fills that follow all read it; the undo command records names that are read from
// the data before and after.
void TFrameVeskCompMemberSpanMaterialEditor::cbMaterialListChange() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  if (MuteChangeEvents || !data) return;
  p_VeskMaterial = SelectedItem<VeskMaterialClass>(cbMaterialList);
  MarkValidateMaterials();
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditStringCommand>(
          veskModel(), data->spanMaterialType() == smt_Steel      ? uret_SteelMaterial
                       : data->spanMaterialType() == smt_Concrete ? uret_ConcreteMaterial
                                                                  : uret_TimberMaterial),
      UndoRedoCopiesOf(veskSystemData()));
  cmdmss = command;
  // Reads the combined name for the family in use, or an empty text if its data is missing. One
  // reader for both values keeps undo and redo in the same form.
  auto name = [this, data]() -> QString {
    if (data->spanMaterialType() == smt_Steel) return Steel() ? Steel()->materialMSGName() : QString();
    if (data->spanMaterialType() == smt_Concrete) return Concrete() ? Concrete()->materialMSGName() : QString();
    return Timber() ? Timber()->materialMGDWName() : QString();
  };
  command->SetUndoValue(name());
  // The cast fits the type each family's data expects; a null selection is passed on as null and
  // leaves the data without a material.
  if (data->spanMaterialType() == smt_Steel && Steel())
    Steel()->setMaterial(dynamic_cast<SteelMaterialClass*>(p_VeskMaterial));
  else if (data->spanMaterialType() == smt_Concrete && Concrete())
    Concrete()->setMaterial(dynamic_cast<ConcreteMaterialClass*>(p_VeskMaterial));
  else if (Timber())
    Timber()->setMaterial(dynamic_cast<TimberMaterialClass*>(p_VeskMaterial));
  command->SetRedoValue(name());
  if (VeskCompMemberClass* owner = AlternativesOwner()) owner->UpdateAlternativeMaterialData();
  // Another material can allow fewer pieces. The limit must be in force before the page is filled,
  // for the reason given in FillMaterialList.
  ApplyNumberOfLimits();
  p_CurrentSender = cbMaterialList;
  FillMaterialPages();
  SelectMaterialPage();
  SetControlsDisplay();
  UpdateLaminateEnabled();
}

// Turns one material for all spans on or off. It does its work at once, without Timer1, and so
// sets and restores a wait cursor of its own.
void TFrameVeskCompMemberSpanMaterialEditor::chbApplyMaterialToAllSpansClick() {
  VeskCompMemberClass* m = CurrentMember();
  if (MuteChangeEvents || !m) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditBooleanCommand>(veskModel(), uret_ApplyMaterialToAllSpans),
      UndoRedoCopiesOf(veskSystemData()));
  cmdmb = command;
  command->SetUndoValue(m->applyMaterialToAllSpans());
  m->setApplyMaterialToAllSpans(chbApplyMaterialToAllSpans->isChecked());
  command->SetRedoValue(m->applyMaterialToAllSpans());
  // The alternatives and the rigid data follow the new setting before ShowSpan, whose fills end in
  // the host's validation.
  if (VeskCompMemberClass* owner = AlternativesOwner()) owner->UpdateAlternativeMaterialData();
  m->UpdateRigidDataMaterialType(veskSystemData());
  MarkValidateMaterials();
  ShowSpan();
  SetControlsDisplay();
  QApplication::restoreOverrideCursor();
}

// Turns focus events of the watched edits into the start and end of an edit. It only listens: the
// event goes on to the base class and to the control, so the control's own focus handling is
// unchanged.
bool TFrameVeskCompMemberSpanMaterialEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == sebRotateSection)
      RotateEnter();
    else if (BindingOf(watched))
      SpinEnter(watched);
  } else if (event->type() == QEvent::FocusOut) {
    if (watched == sebRotateSection)
      RotateExit();
    else if (BindingOf(watched))
      SpinExit(watched);
    else if (watched == ebUserWidthCLT)
      ebUserWidthCLTExit();
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

namespace {

void Highlight(const QList<QLabel*>& labels, bool on) {
  for (QLabel* l : labels) {
    QFont f = l->font();
    f.setBold(on);
    l->setFont(f);
  }
}

}  // namespace

// Remembers the value at the moment the edit gets the focus. This becomes the undo value, however
// many clicks follow before the focus leaves.
void TFrameVeskCompMemberSpanMaterialEditor::SpinEnter(QObject* spin) {
  const SpinBinding* b = BindingOf(spin);
  if (!b || !CurrentMaterialData()) return;
  p_previousIntValue = b->read();
  if (veskSystemData() && veskSystemData()->systemData.ShowFocusColor) Highlight(b->labels, true);
}

// Writes each new value to the data at once, so the preview can follow, but makes no command.
// While a refresh is running the mute keeps it from taking shown values for edits.
void TFrameVeskCompMemberSpanMaterialEditor::SpinChanged(QObject* spin) {
  const SpinBinding* b = BindingOf(spin);
  if (MuteChangeEvents || !b || !CurrentMaterialData()) return;
  // A click shows at once; leaving the edit records the one command.
  b->write(b->spin->value());
  ArmTimer(spin);
}

// Ends an edit and records it as one command. Clicking from 2 to 3 has already written 3, so only
// the command from 2 to 3 is added here. Typing 4 over 2 has written nothing yet, so the value is
// also set and the timer armed.
void TFrameVeskCompMemberSpanMaterialEditor::SpinExit(QObject* spin) {
  const SpinBinding* b = BindingOf(spin);
  if (!b) return;
  // Done before the tests below, so the labels lose their bold face even when nothing was changed
  // or the edit has been disabled.
  Highlight(b->labels, false);
  if (MuteChangeEvents || !CurrentMaterialData() || !b->spin->isEnabled()) return;
  // The event filter runs before the spin box handles the loss of focus, so typed text has to be
  // interpreted here. Unblocked, that would run SpinChanged, and the test for a typed value would
  // find it already written.
  const QSignalBlocker block(b->spin);
  b->spin->interpretText();
  const int value = b->spin->value();
  if (value == p_previousIntValue) return;
  const bool typed = b->read() != value;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMemberSpanEditIntegerCommand>(veskModel(), b->kind), UndoRedoCopiesOf(veskSystemData()));
  cmdmsi = command;
  command->SetUndoValue(p_previousIntValue);
  b->write(value);
  command->SetRedoValue(b->read());
  // The edit may be entered again, and a second command must start from the value this one ended
  // with.
  p_previousIntValue = b->read();
  if (typed) ArmTimer(spin);
  // The number of pieces decides whether a spacing applies, so the spacing edits and notes are set
  // anew when it changes.
  if (b->numberOf) SetControlsDisplayNumberOf();
}

void TFrameVeskCompMemberSpanMaterialEditor::RotateEnter() {
  if (VeskCompMemberClass* m = CurrentMember()) p_previousDouValue = m->memberRotation();
}

// The counterpart of SpinExit for the rotation, which is a decimal number and belongs to the mark,
// not to the span's material.
void TFrameVeskCompMemberSpanMaterialEditor::RotateExit() {
  VeskCompMemberClass* m = CurrentMember();
  if (MuteChangeEvents || !m || !sebRotateSection->isEnabled()) return;
  const QSignalBlocker block(sebRotateSection);
  sebRotateSection->interpretText();
  const double value = sebRotateSection->value();
  // Decimals are compared with a small tolerance, so rounding noise makes no command. The edit has
  // one decimal, and its smallest real step of 0.1 is far above it.
  if (std::abs(value - p_previousDouValue) <= 1e-6) return;
  const bool typed = std::abs(m->memberRotation() - value) > 1e-6;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditDoubleCommand>(veskModel(), uret_MemberRotation), UndoRedoCopiesOf(veskSystemData()));
  cmdmd = command;
  command->SetUndoValue(p_previousDouValue);
  m->setMemberRotation(value);
  // As when the arrows are used, a frame's geometry alternative passes the rotation on to its
  // source mark.
  if (VeskCompMemberClass* frame = FrameMember(); frame && frame != m) frame->setMemberRotation(value);
  command->SetRedoValue(m->memberRotation());
  p_previousDouValue = m->memberRotation();
  if (typed) ArmTimer(sebRotateSection);
}

void TFrameVeskCompMemberSpanMaterialEditor::ebUserWidthCLTExit() {
  MemberSpanTimberDataClass* t = Timber();
  if (MuteChangeEvents || !t || ebUserWidthCLT->isReadOnly() || !ebUserWidthCLT->isEnabled()) return;
  // The validator lets unfinished text stand while typing, so on leaving the edit an empty text or
  // a number out of range is still possible. The rule gives no value for a text it refuses.
  const std::optional<double> width = CrossLaminatedWidth(ebUserWidthCLT->text());
  if (!width) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer,
                      QStringLiteral("The value for width must be between %1 and %2.")
                          .arg(SizeText(kMinCLTWidth), SizeText(kMaxCLTWidth)));
    // After the message the edit goes back to the width the data still holds, so a refused text
    // does not stay on show.
    ebUserWidthCLT->setText(SizeText(t->userWidth()));
  } else {
    t->setUserWidth(*width);
  }
  ArmTimer(ebUserWidthCLT);
}

// ---- the sort menus ----

void TFrameVeskCompMemberSpanMaterialEditor::UpdateMaterialSortMenu() {
  const int order = veskSystemData() ? veskSystemData()->systemData.DisplayMaterialInOrder : 0;
  MenuItemSortAscending->setChecked(order == 0);
  MenuItemSortDescending->setChecked(order == 1);
  MenuItemSortUserOrder->setChecked(order == 2);
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  VeskMaterialCollectionClass* c = materialCollection();
  // Stays 0 without data or library, which switches the sort entries off; with a single material
  // there is nothing to sort either.
  int count = 0;
  if (data && c) {
    if (data->spanMaterialType() == smt_Steel && c->steelCollection())
      count = c->steelCollection()->numberOfMaterials();
    else if (data->spanMaterialType() == smt_Concrete && c->concreteCollection())
      count = c->concreteCollection()->numberOfMaterials();
    else if (data->spanMaterialType() == smt_Timber && c->timberCollection())
      count = c->timberCollection()->numberOfMaterials();
  }
  for (QAction* a : {MenuItemSortAscending, MenuItemSortDescending, MenuItemSortUserOrder}) a->setEnabled(count > 1);
  // This can only narrow what SetButtonsDisplay decided, never switch the entry on. That method in
  // turn looks at the sort entries, so they are set first.
  MenuItemEditMaterialListOrder->setEnabled(count > 1 && MenuItemEditMaterialListOrder->isEnabled());
}

// Stores the order in the settings, where the next refresh finds it again, sorts the library and
// fills the list anew with the same material selected.
void TFrameVeskCompMemberSpanMaterialEditor::SortMaterialList(int order) {
  VeskSystemDataClass* s = veskSystemData();
  VeskMaterialCollectionClass* c = materialCollection();
  if (!s || !c) return;
  s->systemData.DisplayMaterialInOrder = order;
  c->SortMaterials(order);
  UpdateMaterialSortMenu();
  // Sorting changes no material, so the refill must not set off a validation. The former state is
  // put back instead of false, in case the caller had muted the handlers already.
  const bool mute = MuteChangeEvents;
  MuteChangeEvents = true;
  FillMaterialList(p_VeskMaterial);
  MuteChangeEvents = mute;
}

// Makes one submenu with an ascending and a descending entry for each sort rule. They are built
// once, for one steel type, and UpdateSteelSortMenu later changes captions and visibility. The
// rules must therefore come in the same number and order for every type.
void TFrameVeskCompMemberSpanMaterialEditor::BuildSteelSortEntries() {
  const auto entries = SteelSortMenu(UB);
  for (const SteelSortEntry& e : entries) {
    SortEntry entry;
    entry.menu = ppmSizes->addMenu(e.caption);
    entry.menu->menuAction()->setCheckable(true);
    // A rule takes two neighbouring numbers: its own for ascending and the next one for
    // descending. A rule with ascending = 4 thus sorts by 4 or by 5.
    const int order = e.ascending;
    entry.ascending = entry.menu->addAction(QStringLiteral("Ascending"));
    entry.descending = entry.menu->addAction(QStringLiteral("Descending"));
    entry.ascending->setCheckable(true);
    entry.descending->setCheckable(true);
    connect(entry.ascending, &QAction::triggered, this, [this, order] { SortSteelSizes(order); });
    connect(entry.descending, &QAction::triggered, this, [this, order] { SortSteelSizes(order + 1); });
    p_SortEntries.append(entry);
  }
}

void TFrameVeskCompMemberSpanMaterialEditor::UpdateSteelSortMenu() {
  if (p_SortEntries.isEmpty()) BuildSteelSortEntries();
  auto* material = dynamic_cast<SteelMaterialClass*>(p_VeskMaterial);
  // All that the menu's look depends on: the material, its order, its type and whether it has
  // sizes to sort. If none of it changed, the menu entries need not be touched.
  const std::tuple<const void*, int, int, int> state{material, material ? material->displaySizeInOrder() : -1,
                                                     material ? int(material->typeOfSteel()) : -1,
                                                     material ? material->numberOfSizes() : 0};
  if (state == p_SortMenuState) return;
  p_SortMenuState = state;
  const auto entries = SteelSortMenu(material ? material->typeOfSteel() : UB);
  const int order = material ? material->displaySizeInOrder() : -1;
  const bool enable = material && material->numberOfSizes() > 1;
  for (int i = 0; i < p_SortEntries.size(); ++i) {
    const SortEntry& e = p_SortEntries[i];
    // Entry and rule are matched by position alone, which is why the number and order of the rules
    // must not vary with the steel type.
    const SteelSortEntry& rule = entries[size_t(i)];
    e.menu->setTitle(rule.caption);
    e.menu->menuAction()->setVisible(rule.visible);
    // The submenu is ticked when either of its two orders is in force: with order 5 and a rule
    // starting at 4, the submenu and its descending entry are ticked. The -1 used without a
    // material is meant to tick none.
    e.menu->menuAction()->setChecked(order == rule.ascending || order == rule.ascending + 1);
    e.ascending->setChecked(order == rule.ascending);
    e.descending->setChecked(order == rule.ascending + 1);
    e.menu->setEnabled(enable);
    e.ascending->setEnabled(enable);
    e.descending->setEnabled(enable);
  }
}

// Stores the order in the material, sets the ticks, sorts the sizes and lists them again with the
// span's size still selected. The span itself is not changed, so there is no command and no
// validation.
void TFrameVeskCompMemberSpanMaterialEditor::SortSteelSizes(int order) {
  auto* material = dynamic_cast<SteelMaterialClass*>(p_VeskMaterial);
  if (!material || material->numberOfSizes() <= 1) return;
  // Set before the menu is updated, because the ticks are read from the material.
  material->setDisplaySizeInOrder(order);
  // The chosen entry has toggled its own tick, also when its order was in
  // force already: the ticks are set again.
  p_SortMenuState = {nullptr, -2, -1, 0};
  UpdateSteelSortMenu();
  // The sizes are put in their new order in the library itself; the list is then built from it,
  // and SetListItems sees the changed order as a difference.
  material->SortSizes(order);
  MemberSpanSteelDataClass* st = Steel();
  const bool preferred = veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
  const SteelMaterialSizeClass* current = st ? st->materialSize() : nullptr;
  FillItems<SteelMaterialSizeClass>(
      cbSteelSizes, ListedSizes<SteelMaterialClass, SteelMaterialSizeClass>(material, current, preferred), current,
      [](const SteelMaterialSizeClass* s) { return s->name(); });
}

// ---- the preview ----

bool TFrameVeskCompMemberSpanMaterialEditor::Preview2D() const {
  // Decides which of the two previews is in use. The 2D one is taken for an ancillary mark,
  // without settings, when the settings ask for it, and when a cross section file is to be shown.
  VeskCompMemberClass* m = CurrentMember();
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  const VeskSystemDataClass* s = veskSystemData();
  // All three must hold: the setting is on, there is data, and the data has a file. Without a file
  // the 3D preview stays in use although the setting is on.
  const bool cad = compSettings() && compSettings()->compData.ShowCrossSectionCAD && data && data->hasCrossSectionFile();
  return (m && m->memberType() == mt_CompAnc) || !s || s->systemData.Draw2D || cad;
}

// Shows one of the two preview panels and sets texts and states of the preview menu. The texts
// name what a click will do, not the present state: while drawing in 2D the entry reads "Draw 3D".
void TFrameVeskCompMemberSpanMaterialEditor::UpdatePreviewPanels() {
  const VeskSystemDataClass* s = veskSystemData();
  VeskCompMemberClass* m = CurrentMember();
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  const bool anc = m && m->memberType() == mt_CompAnc;
  const bool twoD = Preview2D();
  Panel2D->setVisible(twoD);
  Panel3D->setVisible(!twoD);
  // The panel is made visible first; the view is then added to it if it does not exist yet.
  if (!twoD) EnsureOpenGLView();
  const bool draw2D = s && s->systemData.Draw2D;
  MenuItemDraw2D3D->setText(draw2D ? QStringLiteral("Draw 3D") : QStringLiteral("Draw 2D"));
  MenuItemDraw2D3D->setEnabled(!anc && data);
  MenuItemDrawTransparent->setText(s && s->systemData.DrawTransparent ? QStringLiteral("Draw crossection solid")
                                                                      : QStringLiteral("Draw crossection transparent"));
  // Transparency applies to concrete, where it lets the inside of the section be seen.
  MenuItemDrawTransparent->setEnabled(!anc && data && data->spanMaterialType() == smt_Concrete);
  MenuItemShowCoordinateSystem->setText(s && s->systemData.ShowCoordinateSystem
                                            ? QStringLiteral("Hide Coordinate System")
                                            : QStringLiteral("Show Coordinate System"));
  MenuItemShowCoordinateSystem->setEnabled(!twoD && data && !anc);
  const bool cad = compSettings() && compSettings()->compData.ShowCrossSectionCAD;
  MenuItemShowCrossSectionCAD->setText(cad ? QStringLiteral("Hide cross section CAD")
                                           : QStringLiteral("Show cross section CAD"));
  MenuItemShowCrossSectionCAD->setEnabled(data != nullptr);
  MenuItemSelectCADFile->setEnabled(data != nullptr);
  MenuItemClearCADFile->setEnabled(data && data->hasCrossSectionFile());
}

void TFrameVeskCompMemberSpanMaterialEditor::EnsureOpenGLView() {
  // A frame that never shows 3D needs no OpenGL.
  if (OpenGL3DView || !isVisible()) return;
  // The new view has no section yet, so a redraw follows to give it one. That redraw uses the view
  // just stored, and later calls return early because it exists.
  OpenGL3DView = AddSectionView3D(Panel3D, ppmDraw2D3D, veskSystemData());
  RedrawPreview();
}

void TFrameVeskCompMemberSpanMaterialEditor::showEvent(QShowEvent* event) {
  TFrameVeskBaseEmptyEditor::showEvent(event);
  // A refresh made while the frame was hidden could not create the 3D view, so this is where it is
  // made up for.
  if (!Preview2D()) EnsureOpenGLView();
}

// Checks the section, hands it to the preview in use and shows either the picture or an empty
// panel. It reads everything from the job model, so it can be called at any time, also without a
// mark.
void TFrameVeskCompMemberSpanMaterialEditor::RedrawPreview() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  VeskSystemDataClass* s = veskSystemData();
  const bool twoD = Preview2D();
  // A section that cannot be drawn, for want of data or settings or because its check fails, is
  // not handed to either view.
  const bool valid = data && s && data->Validate(nullptr, s, QString(), false);
  if (valid && twoD) {
    // The world rectangle is set to the section's bounds before the box repaints, so the drawing
    // fits the size of the current section.
    pbCrossSection->box().setWorldRect(data->boundingRectR());
  } else if (OpenGL3DView) {
    if (valid) {
      OpenGL3DView->setDrawingObject(data->currentData());
      OpenGL3DView->Refresh3DView(true);
    } else if (!(s && s->systemData.Draw2D)) {
      // The view must let go of the former section, or it would go on drawing one that is no
      // longer current. In 2D mode the hidden view is left alone.
      OpenGL3DView->setDrawingObject(nullptr);
    }
  }
  QFrame* panel = twoD ? Panel2D : Panel3D;
  // The 3D view can still be null here if the frame has not been shown, so it is tested again
  // before use.
  QWidget* view = twoD ? static_cast<QWidget*>(pbCrossSection) : static_cast<QWidget*>(OpenGL3DView);
  // The 3D view draws only a section that passes its check; the 2D one a
  // drawing file too.
  const bool picture = twoD ? CompCrossSectionHasPicture(data, CurrentMember(), s, compSettings()) : valid;
  ShowCompPicturePanel(*panel, view, picture, BackgroundColour(s, *this));
  if (!picture) return;
  if (twoD)
    pbCrossSection->update();
  else if (OpenGL3DView)
    OpenGL3DView->Refresh3DView(false);
}

// Runs inside the paint box's own painting, so it only draws; the checks and the world rectangle
// were dealt with in RedrawPreview.
void TFrameVeskCompMemberSpanMaterialEditor::pbCrossSectionPaint() {
  PaintCompCrossSection(pbCrossSection->box(), CurrentMaterialData(), CurrentMember(), veskSystemData(), compSettings());
}

void TFrameVeskCompMemberSpanMaterialEditor::ToggleDraw2D() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.Draw2D = !s->systemData.Draw2D;
  // The section is told to draw itself anew, then the panels are swapped before the redraw fills
  // the one now visible.
  if (VeskCompMaterialDataClass* data = CurrentMaterialData()) data->SetToRedraw();
  UpdatePreviewPanels();
  RedrawPreview();
}

void TFrameVeskCompMemberSpanMaterialEditor::ToggleTransparent() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.DrawTransparent = !s->systemData.DrawTransparent;
  // The section's 3D drawing was made with the former transparency, so it is dropped before the
  // view is refreshed.
  if (VeskCompMaterialDataClass* data = CurrentMaterialData()) data->ResetOpenGL();
  UpdatePreviewPanels();
  if (OpenGL3DView) OpenGL3DView->Refresh3DView(false);
  // The host shows the member elsewhere with the same setting and is told to refresh it, except
  // while this frame is itself being refreshed.
  if (onRefreshMember && !MuteChangeEvents) onRefreshMember(this);
}

void TFrameVeskCompMemberSpanMaterialEditor::ToggleCoordinateSystem() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.ShowCoordinateSystem = !s->systemData.ShowCoordinateSystem;
  // Sets the menu text to the opposite action. The axes are no part of the section, so its drawing
  // is kept and the view just repaints.
  UpdatePreviewPanels();
  if (OpenGL3DView) OpenGL3DView->Refresh3DView(false);
}

void TFrameVeskCompMemberSpanMaterialEditor::ToggleCrossSectionCAD() {
  if (!compSettings()) return;
  compSettings()->compData.ShowCrossSectionCAD = !compSettings()->compData.ShowCrossSectionCAD;
  // The setting can change which preview is used, as Preview2D shows, so the panels are set again
  // before the redraw.
  if (VeskCompMaterialDataClass* data = CurrentMaterialData()) data->SetToRedraw();
  UpdatePreviewPanels();
  RedrawPreview();
}

// ---- the host's operations ----

void TFrameVeskCompMemberSpanMaterialEditor::ShowFrame() {
  // The preview may have changed while the frame was away, so it is drawn again once the base
  // class has shown the frame.
  TFrameVeskBaseEmptyEditor::ShowFrame();
  RedrawPreview();
}

void TFrameVeskCompMemberSpanMaterialEditor::RefreshOnBeforeSpanChange() {
  // Moving the focus to the family panel sends the edit a FocusOut, which ends in SpinExit or
  // RotateExit. With one material for all spans the same section stays on show, so the focus may
  // stay where it is.
  VeskCompMemberClass* m = CurrentMember();
  // The focused spin edit records its command while the old span is current.
  if (!(m && m->applyMaterialToAllSpans())) MaterialTypePanel->setFocus();
}

void TFrameVeskCompMemberSpanMaterialEditor::RefreshOnAfterSpanChange() {
  VeskCompMemberClass* m = CurrentMember();
  // All spans share one material, so the page already shows what the new span has.
  if (m && m->applyMaterialToAllSpans()) return;
  // While this is set, ValidateAndRefresh leaves out the host's validation: going to another span
  // edits nothing. It must be cleared after the refresh, or later edits would not be validated.
  p_SpanChanged = true;
  RefreshData();
  p_SpanChanged = false;
}

void TFrameVeskCompMemberSpanMaterialEditor::RefreshOnSystemOptionsChanged() {
  VeskCompMaterialDataClass* data = CurrentMaterialData();
  // The 3D drawing of a concrete section depends on options such as transparency, so it is made
  // again; for the other families setting the panels is enough.
  if (data && data->spanMaterialType() == smt_Concrete) {
    data->ResetOpenGL();
    if (OpenGL3DView) OpenGL3DView->Refresh3DView(false);
  }
  UpdatePreviewPanels();
}

void TFrameVeskCompMemberSpanMaterialEditor::RefreshOnUserColorsChanged() {
  // The section's 3D drawing carries the old colours and is dropped, then the background is set
  // before the preview is drawn with it.
  if (VeskCompMaterialDataClass* data = CurrentMaterialData()) data->ResetOpenGL();
  ApplyBackgroundColour();
  RedrawPreview();
}

void TFrameVeskCompMemberSpanMaterialEditor::ApplyBackgroundColour() {
  // The 3D view fetches the colour for itself, while the 2D box is given it below.
  if (OpenGL3DView) OpenGL3DView->RefreshBackgroundColour();
  // The panels take the colour as the preview is redrawn: an empty one keeps
  // the window's.
  if (veskSystemData()) pbCrossSection->box().setColor(veskSystemData()->systemData.BackgroundColour);
}
