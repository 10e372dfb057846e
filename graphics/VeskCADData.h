#pragma once
// The CAD output collector. The drawing code that paints on screen or paper
// runs once more with a collector passed to it; every routine that receives
// one adds entities (polylines, filled regions, circles, texts, block
// references) to the CAD drawing held here, in the canvas pixels or the world
// coordinates the caller passes. When the drawing is complete the collector
// writes it in the chosen format: DXF, SVG, PDF or PNG.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "VeskDXFVersions.h"
#include "VeskObject.h"

class QPainter;
class QTransform;
class QSvgRenderer;
class TVeskCanvas;

// The export formats a user can choose, with the extension each writes.
enum CADExportTypeSet : std::uint8_t {
  cet_DXF,   // ".dxf"
  cet_DWG,   // ".dwg"
  cet_HPGL,  // ".plt"
  cet_PDF,   // ".pdf"
  cet_CGM,   // ".cgm"
  cet_SVG,   // ".svg"
  cet_SWF,   // ".swf"
  cet_PNG,   // ".png"
  cet_EMF,   // ".emf"
  cet_WMF,   // ".wmf"
};
QString GetExportFileExtension(CADExportTypeSet exportClass);
// DWG alone cannot be written here: no library on this system writes it.
bool CADExportAvailable(CADExportTypeSet exportClass);
// The open and save filter entry of each format from DXF to SWF, in the
// order of the formats: "AutoCAD® DXF (*.dxf)|*.dxf" ...
const QStringList& CADFileFilterList();
// A format's entry without its mask: "AutoCAD® DXF".
QString CADFileFilterCaption(CADExportTypeSet exportClass);
// The formats every "To CAD" list offers, in its order: the vector formats
// the CAD file editor writes, DXF to SWF and then EMF and WMF (DWG listed,
// and disabled with its reason); and their save filters in that order.
const std::vector<CADExportTypeSet>& CADExportFormats();
const QStringList& CADExportFilterList();
// Why a format cannot be written here (a disabled command's reason);
// empty for one that can.
QString CADExportUnavailableReason(CADExportTypeSet exportClass);

// A CAD file that cannot be written in the chosen format.
class ECADExportError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A CAD file that is damaged or holds more than a drawing can: numbers that
// are not finite or out of range, blocks that insert themselves or nest too
// deeply, too many entities or layouts.
class ECADFileError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// A read of a CAD file stopped by its caller before the end.
class ECADLoadStopped : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// What a CAD drawing may hold; a file beyond these is refused, and no value
// beyond them is written.
inline constexpr double CADMaxCoordinate = 1e10;  // drawing units, also radii, heights, widths, angles
inline constexpr double CADMaxScale = 1e6;        // of a block reference
inline constexpr int CADMaxBlockDepth = 32;       // block references within block references
inline constexpr qint64 CADMaxEntities = 1000000;  // entities and vertices read from one file
// What drawing one layout through its blocks and viewports may cost: an
// entity weighs its points (vertices, boundary, the points a curve is cut
// into), at least one, a text its letters and its font, a viewport the
// model it shows besides; and a line its length and a fill its area at the
// scale that fits the layout into a picture 1000 pixels across (about 16
// pixels of a line, or 128 filled, weigh as much as a point). Each unit is
// about half a microsecond of drawing.
inline constexpr qint64 CADMaxWork = 4000000;
inline constexpr int CADMaxLayouts = 256;
// A text's width is judged, without its font, from its letters: average
// glyphs are about 0.6 of the height wide.
inline constexpr double CADLetterWidth = 0.6;

// ---------------------------------------------------------------------------
// The CAD drawing.

// The entity colour follows its layer.
inline constexpr int CADColorByLayer = 256;
// The nearest colour of the 256-colour CAD index palette (1 to 255).
int NearestCADColorIndex(TColor color);

struct TVeskCADLayer {
  QString Name;
  TColor Color = 0;
  // 7 for the drawing's foreground colour, drawn black on white (and in the
  // default colour when one is given); 0 when Color holds the colour.
  int ColorIndex = 0;
  // Off or frozen layers are not drawn; layers not plotted are not printed.
  bool Visible = true;
  bool Frozen = false;
  bool Plot = true;
};

// How a drawing is drawn beyond its own colours: in one colour (black and
// white, or grey), with a default colour for the drawing's colour 7 and for
// entities of no known layer, zero-width lines widened, line widths scaled,
// and, for printing, without the layers that are not plotted.
struct TVeskCADRenderOptions {
  enum Mode : std::uint8_t { Colours, Monochrome, Grey };
  Mode mode = Colours;
  bool useDefaultColor = false;
  TColor defaultColor = 0;
  double zeroWidth = 0;       // device pixels; 0 keeps the one-pixel line
  double widthScale = 1;      // on the entities' own widths
  bool plotting = false;
};

struct TVeskCADLineType {
  QString Name;
  QString Description;
  QList<double> Pattern;  // dashes positive, gaps negative; empty = continuous
};

struct TVeskCADStyle {
  QString Name;
  QString FontName;
};

struct TVeskCADBlock;

// A paper layout viewport's view beyond its rectangle, as its file gives
// it: the direction it looks from toward a target (the model's z: in plan),
// the view's centre in the view's own coordinates, the layers frozen in it
// alone, and a clipping boundary of the paper other than its rectangle.
struct TVeskCADViewportView {
  std::array<double, 3> direction{0, 0, 1};
  std::array<double, 3> target{0, 0, 0};
  QPointF centre;
  QStringList frozenLayers;
  // The boundary's points on the paper and the handle of the entity that
  // draws it; empty: the rectangle.
  QList<QPointF> clip;
  int clipHandle = -1;
  bool IsPlan() const { return direction[0] == 0 && direction[1] == 0 && direction[2] > 0 && target[2] == 0; }
};

enum TVeskCADEntityKind : std::uint8_t {
  cek_Polyline,  // light-weight polyline
  cek_Hatch,     // filled region with one closed boundary
  cek_Circle,
  cek_Text,      // single-line text
  cek_Insert,    // block reference
  cek_Point,
  cek_Image,     // a picture file: Points its lower left, lower right and upper left corners
  // A paper layout's view of the model space: Points its lower left and
  // upper right corners on the paper and the model's point seen at its
  // centre (in plan); Height the model's height seen across it; Angle the
  // model's turn on the paper (degrees, anticlockwise); View the rest.
  // Drawn only at the top of a paper layout.
  cek_Viewport,
};

struct TVeskCADEntity {
  TVeskCADEntityKind Kind = cek_Polyline;
  QString Layer;     // empty: the default layer "0"
  QString LineType;  // empty: by layer
  TColor Color = 0;
  int ColorIndex = CADColorByLayer;
  bool TrueColor = false;  // Color is written as well as ColorIndex
  double Width = 0;        // global width of a polyline
  bool Closed = false;
  QList<QPointF> Points;  // vertices, boundary, centre, insertion point
  // A hatch of several boundaries (islands, holes): where each after the
  // first begins in Points.
  QList<qsizetype> Loops;
  double Radius = 0;
  QString Text;
  // A text's point on its baseline: at its left end (0), its middle (1)
  // or its right end (2).
  std::uint8_t TextAlign = 0;
  double Height = 0;
  double Angle = 0;  // degrees
  QString Style;
  const TVeskCADBlock* Block = nullptr;
  double ScaleX = 1;
  double ScaleY = 1;
  double ScaleZ = 1;
  // The z of each point, in the entity's own coordinates; empty: all 0.
  QList<double> Z;
  // The extrusion direction. Circles, texts, 2D polylines, solids, hatches
  // and block references lie in the plane it is normal to, their points in
  // that plane's coordinates (the arbitrary axis rule of DXF); the drawing's
  // z (the default) keeps them in the drawing's own coordinates. Lines, 3D
  // polylines, 3D faces and points always keep the default.
  std::array<double, 3> Normal{0, 0, 1};
  bool HasDefaultNormal() const { return Normal[0] == 0 && Normal[1] == 0 && Normal[2] == 1; }
  double ZAt(qsizetype i) const { return i < Z.size() ? Z[i] : 0; }
  // An image's picture, read from the file it links; none when that
  // cannot be read here (the image is then not drawn).
  QImage Picture;
  QString PictureFile;  // as the drawing names it
  QString PicturePath;  // where it was read
  // The file's handle of the entity (group 5), -1 without one.
  int Handle = -1;
  // A viewport's view beyond its rectangle; none: in plan, clipped to its
  // rectangle, every layer as the drawing has it.
  std::shared_ptr<TVeskCADViewportView> View;
};

struct TVeskCADBlock {
  QString Name;
  QPointF Base;
  double BaseZ = 0;
  std::vector<std::unique_ptr<TVeskCADEntity>> Entities;
  // Extent of the entities; an empty rectangle when there are none.
  QRectF Extents() const;
};

struct TVeskCADLayout {
  QString Name;
  std::vector<std::unique_ptr<TVeskCADEntity>> Entities;
};

// An orthographic view of a drawing from a direction in space: the plan
// turned about the drawing's z axis by `turn`, then tilted about the
// screen's horizontal axis by `tilt` (90: seen from the front, z upward).
// Degrees; both 0 is the plan.
struct TVeskCADView {
  double turn = 0, tilt = 0;
  bool IsPlan() const { return turn == 0 && tilt == 0; }
  // The screen's right, up and toward-the-viewer directions in drawing
  // coordinates: rows of the rotation from the drawing to the screen.
  std::array<std::array<double, 3>, 3> Rotation() const;
};

class TVeskCADDrawing {
 public:
  TVeskCADDrawing();

  std::vector<std::unique_ptr<TVeskCADLayer>> layers;
  std::vector<TVeskCADLineType> lineTypes;
  std::vector<TVeskCADStyle> styles;
  std::vector<std::unique_ptr<TVeskCADLayout>> layouts;  // the model first
  int currentLayout = 0;  // the layout drawn and measured
  // The drawing's units as its file gives them ($INSUNITS: 1 inches,
  // 4 millimetres, 6 metres ...; 0 unspecified) and its measurement system
  // ($MEASUREMENT: 0 imperial, 1 metric; -1 not given).
  int insUnits = 0;
  int measurement = -1;
  // Millimetres in one drawing unit: from the units, else inches for an
  // imperial drawing, else millimetres.
  double MillimetresPerUnit() const;
  // Millimetres in one unit of an $INSUNITS code; 0 for unspecified and
  // for codes of no length known here.
  static double MillimetresOfUnits(int insUnits);
  // The limits the file gives the model ($LIMMIN, $LIMMAX) and the paper
  // ($PLIMMIN, $PLIMMAX); empty when it gives none.
  QRectF modelLimits, paperLimits;
  // A layout's box: its limits, else the extent of its entities.
  QRectF LayoutBox(int layout) const;
  // When set, only this box of the current layout is drawn, and it is the
  // drawing's frame (what Render fits and a picture's size); empty: none.
  QRectF drawingBox;
  // The box drawn: the drawing box, else the extents.
  QRectF Frame() const;
  // Every block made for the drawing; the block table holds the ones
  // registered by name.
  std::vector<std::unique_ptr<TVeskCADBlock>> blocks;
  std::vector<const TVeskCADBlock*> blockTable;
  // The kinds of entity a file read holds that are not drawn here (as the
  // file names them: "MESH", "3DSOLID"), each once, in order; an image
  // whose picture cannot be read as "IMAGE" and the name the file gives it;
  // a viewport of no size or outside a paper layout as "VIEWPORT".
  QStringList notDrawn;
  // The files the drawing's images were read from (each within its folder),
  // each once under each name the images give it (a link by its own name).
  QStringList pictureFiles;

  const TVeskCADBlock* FindBlock(const QString& name) const;
  const TVeskCADLineType* FindLineType(const QString& name) const;
  // Extent of the entities of the current layout, in plan.
  QRectF Extents() const;
  // The lowest and highest z of the current layout's entities (0 and 0
  // when it has none).
  std::pair<double, double> ZRange() const;
  // The frame as a view shows it: the frame's box from the lowest to the
  // highest z, turned to the screen (x right, y up); the frame for the plan.
  QRectF ViewFrame(const TVeskCADView& view) const;
  // Draws the current layout into a rectangle of a painter (in the
  // painter's own coordinates, whatever it maps them to), y upward, its
  // proportions kept. A paper layout draws the model space through each of
  // its viewports as the viewport looks at it, without the layers frozen
  // in it, clipped to its boundary, and the rectangle as a thin line when
  // the viewport's layer is shown and no boundary entity draws it.
  void Render(QPainter& painter, const QRectF& target) const;
  void Render(QPainter& painter, const QRectF& target, const TVeskCADRenderOptions& options) const;
  // Seen from a view: its ViewFrame fitted into the rectangle, turned about
  // the frame's centre. The plan draws as Render does; a turned view draws
  // the whole layout, the drawing box only shaping its frame.
  void Render(QPainter& painter, const QRectF& target, const TVeskCADRenderOptions& options,
              const TVeskCADView& view) const;
  // Draws the current layout at a fixed scale: drawing units times
  // pixelsPerUnit, the drawing's top left corner at origin.
  void RenderAtScale(QPainter& painter, const QPointF& origin, double pixelsPerUnit,
                     const TVeskCADRenderOptions& options) const;
  const TVeskCADLayer* FindLayer(const QString& name) const;

 private:
  void ClipToDrawingBox(QPainter& painter, const QTransform& view) const;
};

// The work of drawing a layout of the drawing, as CADMaxWork counts it;
// more than CADMaxWork for blocks that insert themselves or nest too deeply.
qint64 CADLayoutWork(const TVeskCADDrawing& drawing, int layout);
// Why a drawing beyond CADMaxWork is refused, for the readers' messages.
QString CADTooMuchWorkReason();

// "Not drawn here: MESH, 3DSOLID." for a drawing of kinds left out;
// empty when everything it holds is drawn.
QString CADNotDrawnNote(const TVeskCADDrawing& drawing);
// "Not saved here: IMAGE." when a file of the format would leave out what
// the drawing holds (the vector formats but DXF keep no pictures), and for
// HP-GL/2 a text cut to its label's most characters (kHPGLLabelLimit);
// empty when it keeps everything.
QString CADNotSavedNote(const TVeskCADDrawing& drawing, CADExportTypeSet format);
// The scale a drawing or picture of that size (its units) is plotted at
// when the format cannot hold it at a unit to a millimetre (an HP-GL/2 plot
// over 26.8 km): "It is drawn at 1:2, ..."; empty when it is drawn at a
// unit to a millimetre, and for the other formats.
QString CADPlotScaleNote(const QSizeF& size, CADExportTypeSet format);

// How finely a file's curves are cut into straight parts as it is read:
// arcs and ellipses by parts of a whole turn, splines by parts of each span
// between two knots; each 5 to 255. Circles stay exact.
struct TVeskCADCurveParts {
  static constexpr int kMin = 5, kMax = 255;
  int circle = 36;  // ten degrees a part
  int spline = 8;
};

// A CAD file read to be drawn into a picture or imported as blocks: a DXF
// file becomes a CAD drawing (model space first, paper space second), an
// HP-GL/2 plot or a binary CGM picture a drawing of its model, an SVG file
// stays a picture.
class TVeskCADImage {
 public:
  enum TVeskCADImageKind : std::uint8_t { cik_DXF, cik_SVG, cik_HPGL, cik_CGM };
  explicit TVeskCADImage(TVeskCADImageKind kind);
  ~TVeskCADImage();
  TVeskCADImage(const TVeskCADImage&) = delete;
  TVeskCADImage& operator=(const TVeskCADImage&) = delete;

  TVeskCADImageKind kind() const { return p_Kind; }
  // A CAD drawing (DXF, HP-GL/2, CGM), not a picture.
  bool isDrawing() const { return p_Kind != cik_SVG; }
  // The parts the next LoadFromFile cuts curves into.
  TVeskCADCurveParts curveParts;
  // An image's picture is read from the file it names, taken in this
  // file's folder: a name that leads out of the folder (an absolute one, or
  // through "..", or a link) or a file that is no readable picture leaves
  // the image undrawn.
  // False when the file cannot be opened or is no regular file (never opened
  // then, so a FIFO does not block); a damaged or hostile file raises
  // ECADFileError and leaves the image empty. A drawing is read by its
  // file's extension (".plt", ".cgm", else DXF), which sets its kind.
  // progress hears how far a drawing has been read; when it answers false
  // the read stops, the image is left empty and ECADLoadStopped is raised.
  bool LoadFromFile(const QString& fileName, const std::function<bool(int percent)>& progress = {});
  TVeskCADDrawing& drawing() { return p_Drawing; }
  const TVeskCADDrawing& drawing() const { return p_Drawing; }
  // The width and height of the picture.
  QSizeF size() const;
  void Draw(QPainter& painter, const QRectF& target) const;

 private:
  static TVeskCADImageKind DrawingKindOf(const QString& fileName);
  bool LoadPlotFile(const QString& fileName, const std::function<bool(int percent)>& progress);
  TVeskCADImageKind p_Kind;
  TVeskCADDrawing p_Drawing;
  std::unique_ptr<QSvgRenderer> p_Svg;
};

// An empty image of the kind for the file's extension (".dxf", ".plt",
// ".cgm", ".svg"; case ignored), for the caller to load; none for a file
// that is missing or no regular file (a FIFO, a folder) and for kinds that
// cannot be read here (".dwg" and any other).
std::unique_ptr<TVeskCADImage> LoadCADImageFile(const QString& fileName);
// The extensions of those kinds: ".dxf", ".plt", ".cgm", ".svg".
const QStringList& CADReadableExtensions();
// Writes a drawing in a format of CADExportAvailable in one step, as the
// collector's SaveToFile does (the same errors; the file left as it was).
// An SVG or PDF file carries the title, else the file's base name; a DXF
// file is of the version given (VeskDXFVersions.h).
// A conversion to a later DXF version may be cancelled (cancelled, asked
// from the thread that saves; EDXFConversionCancelled, the file left as it
// was).
void SaveCADDrawingToFile(const TVeskCADDrawing& drawing, CADExportTypeSet format, const QString& fileName,
                          const QString& title = QString(), TVeskDXFVersion dxfVersion = TVeskDXFVersion::R2000,
                          const TVeskDXFConvertCancel& cancelled = {});
// Writes a CAD file read in a format of CADExportAvailable: a drawing as
// SaveCADDrawingToFile does; an SVG picture in every format but DXF, which
// needs a drawing's entities (ECADExportError).
void SaveCADImageToFile(const TVeskCADImage& image, CADExportTypeSet format, const QString& fileName,
                        TVeskDXFVersion dxfVersion = TVeskDXFVersion::R2000, const TVeskDXFConvertCancel& cancelled = {});
// The first layout that holds any entity becomes the current one.
void SelectFirstNonEmptyLayout(TVeskCADImage* image);
// A drawing a library or a page names, read whole, with its first layout that
// holds anything current; none for a file IsReadableNamedFile refuses (over
// the size limit too), of another kind, or a picture (SVG) when
// drawingsOnly, and whyNot, when given, hears why, naming the file. A
// damaged file raises ECADFileError.
std::unique_ptr<TVeskCADImage> ReadNamedDrawing(const QString& fileName, bool drawingsOnly = false,
                                                QString* whyNot = nullptr);
// The files a drawing or picture file reads beside itself (the pictures of
// a DXF drawing's images, an SVG picture's linked images and style sheets),
// each within its folder, as names relative to that folder (those the
// picture gives them); none for one that links none, cannot be read or is
// of another kind.
QStringList PictureLinkedFiles(const QString& fileName);
// A picture file a page shows as an image: a raster picture, or an SVG
// picture drawn at its own size on nothing (as the image reader draws one)
// but reading only what it links from its folder (LoadFromFile); none for a
// name IsReadableNamedFile refuses, a file no reader takes, a compressed SVG
// picture (its links cannot be checked), one whose images would take more
// than 256 MB decoded together, or one past the allocation limit.
QImage ReadPictureImage(const QString& fileName, int allocationLimitMb = 256);
// Draws a CAD file stretched into a rectangle with its proportions kept,
// centred in it; other files, and files IsReadableNamedFile refuses (over
// the size limit too), draw nothing. A damaged file raises
// ECADFileError and draws nothing.
void DrawPictureFile(TVeskCanvas& canvas, const TRect& rect, const QString& fileName);

// ---------------------------------------------------------------------------
// The collector.

class VeskCADDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCADDataClass)
 public:
  explicit VeskCADDataClass(VeskObjectClass* parent);
  ~VeskCADDataClass() override;

  TVeskCADDrawing& CADImage() { return *p_CADImage; }
  const TVeskCADDrawing& CADImage() const { return *p_CADImage; }
  CADExportTypeSet exportClass() const { return p_ExportClass; }
  void setExportClass(CADExportTypeSet value) { p_ExportClass = value; }
  QString fileName() const { return p_FileName; }
  void setFileName(const QString& value) { p_FileName = value; }
  // The title an SVG or PDF file carries; empty: the file's base name (a
  // drawing written to a temporary file first is given its own name).
  QString title() const { return p_Title; }
  void setTitle(const QString& value) { p_Title = value; }
  QString blockName() const { return p_BlockName; }
  void setBlockName(const QString& value) { p_BlockName = value; }
  QString layout() const { return p_Layout; }
  void setLayout(const QString& value) { p_Layout = value; }
  TVeskCADLayer* layer() const { return p_Layer; }
  void setLayer(TVeskCADLayer* value) { p_Layer = value; }
  // New entities go into this block instead of a layout when set.
  TVeskCADBlock* block() const { return pBlock; }
  void setBlock(TVeskCADBlock* value) { pBlock = value; }
  TVeskCADBlock* mainBlock() const { return pMainBlock; }
  void setMainBlock(TVeskCADBlock* value) { pMainBlock = value; }
  // Every y is negated on the way in (canvas pixels grow downward).
  bool reverseY() const { return pReverseY; }
  void setReverseY(bool value) { pReverseY = value; }

  // ---- tables ----
  // A layer of that name in the colour 8364031, added to the layer table.
  TVeskCADLayer* CreateAndAddLayer(const QString& name);
  // "psSolid", "psDash", "psDot", "psDashDot" and "psDashDotDot".
  void CreateDefaultLineTypes();
  void CreateLineType(int index);
  // A text style named after the canvas font.
  const TVeskCADStyle& CreateAndAddStyle(const TVeskCanvas& canvas);
  QString GetNextBlockName();
  QString GetNextImportBlockName();
  // A new block of the drawing, not yet in the block table.
  TVeskCADBlock* CreateBlock(const QString& name);

  // ---- entities ----
  // The entity goes into the named layout, or the first one; false and the
  // entity discarded when there is none.
  bool AddEntityToLayout(std::unique_ptr<TVeskCADEntity> entity, const QString& layoutName = QString());
  // Each returns the entity added, none when it found no layout.
  TVeskCADEntity* AddLine(const TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2);
  TVeskCADEntity* AddRectangle(const TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2);
  TVeskCADEntity* AddFilledRectangle(const TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2);
  TVeskCADEntity* AddPolygon(const TVeskCanvas& canvas, const QList<QPointF>& points);
  TVeskCADEntity* AddCircle(const TVeskCanvas& canvas, const QPointF& centre, double radius);
  // A text 0.7 of the font's pixel height high, in drawing units of
  // unitsPerPixel each: a drawing in world units passes the world size of a
  // canvas pixel, so the text keeps its size beside the geometry.
  TVeskCADEntity* AddText(const TVeskCanvas& canvas, const QString& text, double x, double y, double angle,
                          double unitsPerPixel = 1);
  // Registers the block by name unless a block of its name exists.
  void AddBlockEntities(TVeskCADBlock* block);
  // A reference scaled to width x height (1 for a size of 0), added to the
  // target block; without a target nothing is inserted.
  TVeskCADEntity* InsertBlock(TVeskCADBlock* block, double x, double y, double width, double height, double angle,
                              TVeskCADBlock* targetBlock);
  // The same reference, added where new entities go; it is returned to the
  // caller that asks for it.
  TVeskCADEntity* InsertBlockScaledToSize(TVeskCADBlock* block, double x, double y, double width, double height,
                                          double angle);

  // Reads a CAD drawing file and places every non-empty layout after the
  // first as a block scaled into the rectangle (canvas pixels). A damaged file raises
  // ECADFileError and adds nothing.
  void ImportCADFile(const TRect& rect, const QString& fileName);

  // Writes fileName in the format of exportClass. A format that cannot be
  // written, or a DXF drawing holding a value beyond the limits above, raises
  // ECADExportError, a failed write EFileWriteError; the previous file is
  // then left as it was.
  void SaveToFile();

 private:
  TVeskCADEntity* Add(std::unique_ptr<TVeskCADEntity> entity);
  std::unique_ptr<TVeskCADEntity> NewPenEntity(const TVeskCanvas& canvas, TVeskCADEntityKind kind);
  std::unique_ptr<TVeskCADEntity> NewReference(TVeskCADBlock* block, double x, double y, double width,
                                               double height, double angle);
  double Y(double y) const { return pReverseY ? -y : y; }

  std::unique_ptr<TVeskCADDrawing> p_CADImage;
  CADExportTypeSet p_ExportClass = cet_DXF;
  QString p_FileName;
  QString p_Title;
  QString p_BlockName;
  QString p_Layout;
  TVeskCADLayer* p_Layer = nullptr;
  TVeskCADBlock* pBlock = nullptr;
  TVeskCADBlock* pMainBlock = nullptr;
  bool pReverseY = false;
  int p_ImportIndex = 1;
  int p_BlockIndex = 1;
};
