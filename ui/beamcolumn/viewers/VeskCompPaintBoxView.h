#pragma once
// The paint box widget of the beam/column viewers and pictures.
#include "VeskPaintBoxView.h"

class TVeskCompPaintBoxView : public TVeskPaintBoxView {
  Q_OBJECT
 public:
  using TVeskPaintBoxView::TVeskPaintBoxView;
};
