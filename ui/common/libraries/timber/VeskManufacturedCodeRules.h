#pragma once
// The cell checks, row colours and captions of the manufactured timber code
// editors, without widgets: the code grids of I-beam, ZorIred and webbed
// beam codes, the load-duration (K1), bearing, K12 and CHI tables, the F't
// web boxes, the hole and nail boxes and the cross-laminated caption.
// Every number is read by the suite's one reader (finite only); a text that
// is no number is refused like a value out of range, so nothing passes
// unchecked into the library.
#include <QColor>
#include <QString>
#include <cstdint>
#include <vector>

#include "VeskMaterialTypes.h"

class ManufacturedCodeClass;
class TimberMaterialClass;
class VeskSystemDataClass;
struct ManufacturedDataRecord;

// The answer of a check: whether the text is taken, its value, and the
// message shown on refusal (empty: refused silently).
struct VeskCodeCellVerdict {
  bool valid = true;
  double value = 0;
  QString message;
};

// What a code grid's column holds.
enum class VeskCodeColumnKind { cck_Name, cck_Whole, cck_Real, cck_Computed, cck_Check, cck_Button };

// One column of a code grid: its heading lines ("\n" between them), kind,
// width in pixels (0: takes what the others leave) and the field it edits.
struct VeskCodeColumn {
  const char* heading;
  VeskCodeColumnKind kind;
  int width;
  int field;
};

// The fields the code grids show.
enum VeskCodeField : int {
  cf_Name,
  cf_BaseLength,
  cf_Depth,
  cf_FlangeWidth,
  cf_FlangeDepthTop,
  cf_FlangeDepthBottom,
  cf_WebThick,
  cf_Weight,
  cf_MomentMax,
  cf_MomentCalculated,
  cf_ShearMax,
  cf_EI,
  cf_GJ,
  cf_GAW,
  cf_EndReactMax,
  cf_InterReactNoStiff,
  cf_InterReactStiff,
  cf_YMod,
  cf_FB,
  cf_Preference,
  cf_ApplyCalculated,
  cf_PropertiesButton,
  cf_PanelWidth,
  cf_PanelDepth,
  cf_Layers,
  cf_PanelShear,
  cf_EIx,
  cf_EIy,
  cf_GAx,
  cf_MomentX,
  cf_MomentY,
  cf_ETopLam,
  cf_LayersButton,
};

// The three code grids.
enum class VeskCodeGridKind { cgk_IBeam, cgk_ZorIred, cgk_WebbedBeam, cgk_CrossLam };

class VeskManufacturedCodeRules {
 public:
  static const std::vector<VeskCodeColumn>& Columns(VeskCodeGridKind kind);
  // What a worked-out cell reads when the library did not work it out.
  static QString kNotWorkedOut() { return QStringLiteral("not checked"); }
  // The grid's word for its codes in messages: "manufactured", "Zorired",
  // "Webbed Beam".
  static QString CodeNoun(VeskCodeGridKind kind);
  // The first of the two columns under the grid's group heading
  // ("Internal reaction", or "Resistive moment" for panels).
  static int InternalReactionColumn(VeskCodeGridKind kind);
  static QString GroupHeading(VeskCodeGridKind kind);

  // A code cell: the name (not blank, no other code of the material with
  // exactly this name), a whole number or a number greater than 0.
  static VeskCodeCellVerdict CheckCodeCell(VeskCodeGridKind kind, int column, const QString& text,
                                           const TimberMaterialClass* material, const ManufacturedCodeClass* code);
  // The value the cell shows of the code for the design method.
  static QString CellText(VeskCodeGridKind kind, int column, const ManufacturedCodeClass* code,
                          DesignMethodTypeSet method);
  // Writes an accepted value; true when the code's geometry changed (the
  // ZorIred moment is then worked out again).
  static bool WriteCell(VeskCodeGridKind kind, int column, ManufacturedCodeClass* code, DesignMethodTypeSet method,
                        const QString& text);
  // A row carrying a code lets the column be edited.
  static bool ColumnEditable(VeskCodeGridKind kind, int column);

  // K1 (0.1 to 2.5, ends allowed), bearing (a whole number above 0, at most
  // 200), K12 (between 0.1 and 1.5, ends refused), CHI (between 0.2 and
  // 1.5, ends refused), F't web (above 0).
  static VeskCodeCellVerdict CheckK1(const QString& text);
  static VeskCodeCellVerdict CheckBearing(const QString& text);
  static VeskCodeCellVerdict CheckK12(const QString& text);
  static VeskCodeCellVerdict CheckChi(const QString& text);
  static VeskCodeCellVerdict CheckFtWeb(const QString& text, DesignMethodTypeSet method);

  static const ManufacturedDataRecord& DesignData(const TimberMaterialClass* material, DesignMethodTypeSet method);
  static void SetDesignData(TimberMaterialClass* material, DesignMethodTypeSet method,
                            const ManufacturedDataRecord& data);

  // The hole editor's boxes (whole numbers): end offset 100 to 1000,
  // spacing the code's minimum to 1000, diameter 10 to the code's maximum.
  enum HoleBox { hb_EndOffset, hb_Spacing, hb_Diameter };
  static VeskCodeCellVerdict CheckHoleBox(HoleBox box, const QString& text, std::int32_t spacingMin,
                                          std::int32_t depthMax);
  // Nail diameter 2 to 6 (mm), nail spacing a whole number 10 to 200.
  static VeskCodeCellVerdict CheckNailDiameter(const QString& text);
  static VeskCodeCellVerdict CheckNailSpacing(const QString& text);

  // " Timber cross lam properties editor (X axis - ... | Y axis - ...)".
  static QString CrossLamCaption(CrossLamPNMethodTypeSet pn, CrossLamPAMethodTypeSet pa);
};

// The colours of a code row and of its cells.
struct VeskCodeRowColours {
  QColor background;
  QColor font;
  // A preferred code's row in the window colour, another in the settings'
  // non-preferred colour; a cell whose value fails its check in the error
  // colours over both.
  static VeskCodeRowColours Of(const VeskSystemDataClass* settings, bool preferred, bool cellValid,
                               const QColor& window);
};
