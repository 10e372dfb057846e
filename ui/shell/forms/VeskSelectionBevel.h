#pragma once
// A rectangular frame placed over a view to mark a region of it: moved by
// dragging inside it, resized by eight square handles on its corners and
// edge midpoints. Its geometry is in the client pixels of its parent, the
// view it lies over, and it is clipped to that parent.
#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

enum THandleType : std::uint8_t {
  ht_ResizeTL,
  ht_ResizeTR,
  ht_ResizeBL,
  ht_ResizeBR,
  ht_ResizeTop,
  ht_ResizeRight,
  ht_ResizeBottom,
  ht_ResizeLeft,
  ht_Move,
};

// One handle; its centre is in the bevel's client pixels.
class CCEditFormHandleClass {
 public:
  THandleType handleType() const { return p_HandleType; }
  void setHandleType(THandleType value) { p_HandleType = value; }
  QPoint worldPos() const { return p_WorldPos; }
  void setWorldPos(const QPoint& value) { p_WorldPos = value; }
  std::int32_t width() const { return p_Width; }
  void setWidth(std::int32_t value) { p_Width = value; }
  std::int32_t height() const { return p_Height; }
  void setHeight(std::int32_t value) { p_Height = value; }

  // An 8 x 8 handle of the given kind at (0, 0).
  static std::unique_ptr<CCEditFormHandleClass> CreateHandle(THandleType AHandleType);
  // The handle's square, filled with the button face, outlined in the
  // painter's pen.
  void Draw(QPainter& Canvas, const QColor& buttonFace) const;
  // Strictly inside the square: an 8-pixel handle answers on 7 x 7 pixels.
  bool PointOverHandle(const QPoint& point) const;

 private:
  THandleType p_HandleType = ht_ResizeTL;
  QPoint p_WorldPos;
  std::int32_t p_Width = 8;
  std::int32_t p_Height = 8;
};

// Owns its handles; 1-based.
class CCEditFormHandleListClass {
 public:
  int Count() const { return int(p_Items.size()); }
  // None outside 1..Count.
  CCEditFormHandleClass* GetItem(int i) const;
  // Replaces the handle at i (1..Count), or appends at Count + 1.
  void SetItem(int i, std::unique_ptr<CCEditFormHandleClass> Value);
  void Add(std::unique_ptr<CCEditFormHandleClass> handle) { p_Items.push_back(std::move(handle)); }

 private:
  std::vector<std::unique_ptr<CCEditFormHandleClass>> p_Items;
};

class TVeskSelectionBevel : public QWidget {
  Q_OBJECT
 public:
  using TMouseEventHandler = std::function<void(TVeskSelectionBevel* sender, QMouseEvent* event)>;

  explicit TVeskSelectionBevel(QWidget* parent = nullptr);
  ~TVeskSelectionBevel() override;

  // Recomputes every handle's centre from the bevel's size; run at the start
  // of every paint, so hit tests use the positions of the last paint.
  void UpdateHandles();

  const CCEditFormHandleListClass& handleList() const { return *p_HandleList; }
  bool mouseIsDown() const { return p_MouseDown; }
  CCEditFormHandleClass* currentHandle() const { return p_CurrentHandle; }

  // Raised before the bevel's own handling.
  TMouseEventHandler OnMouseDown;
  TMouseEventHandler OnMouseMove;
  TMouseEventHandler OnMouseUp;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void MouseDown(const QPoint& at, const QPoint& screen);
  void MouseMove(const QPoint& screen);
  void MouseUp();

  bool p_MouseDown = false;
  CCEditFormHandleClass* p_CurrentHandle = nullptr;  // in p_HandleList
  QPoint p_CurrentPoint;
  QPoint p_LastPoint;
  std::unique_ptr<CCEditFormHandleListClass> p_HandleList;
};
