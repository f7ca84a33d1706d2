// The five grids of the Favorite page: the service list `XSG_FavSer` and the group grids
// `XSG_Fav1` to `XSG_Fav4`. The page fills all five from the database's one service view, which
// it switches between them, so each grid keeps the service slots of its last fill; a cell's text
// is read from the database when it is painted.
#pragma once
#include <QPoint>
#include "ui/PageGridModel.h"
#include "ui/RowGridView.h"
#include <vector>

class m_DataBase;
class FavoriteGridView;

class FavoriteGridModel : public PageGridModel {
  Q_OBJECT
 public:
  FavoriteGridModel(m_DataBase& db, const QString& listCaption, QObject* parent = nullptr);

  // Takes the service view as it stands: one data row per view position, at least one.
  void FillFromServiceView();
  void Clear();
  // The service slot of a grid row (from 1), -1 for none.
  int ServiceAtRow(int gridRow) const;
  int ServiceCount() const { return static_cast<int>(m_slots.size()); }
  const std::vector<int>& Services() const { return m_slots; }
  QString CellText(int gridRow, int column) const override;

  int columnCount(const QModelIndex& parent = QModelIndex()) const override;

 protected:
  QVariant HeadData(int section, int role) const override;

 private:
  m_DataBase& m_db;
  QString m_listCaption;
  std::vector<int> m_slots;
};

// What the page does with the grids' mouse and drag-and-drop events. Rows are grid rows: 0 the
// head row, -1 outside any cell.
class FavoriteGridHandler {
 public:
  virtual ~FavoriteGridHandler() = default;
  virtual void FavGridMouseDown(FavoriteGridView* grid, int column, int row) = 0;
  virtual void FavGridClick(FavoriteGridView* grid) = 0;
  // Returns true when a press that started here may start dragging.
  virtual bool FavGridMouseMove(FavoriteGridView* grid, int column, int row, Qt::MouseButtons buttons) = 0;
  virtual void FavGridMouseUp(FavoriteGridView* grid) = 0;
  virtual void FavGridDblClick(FavoriteGridView* grid) = 0;
  // `source` is the object name of the grid the drag began in, empty for any other control.
  virtual bool FavGridDragOver(FavoriteGridView* grid, const QString& source) = 0;
  virtual void FavGridDragDrop(FavoriteGridView* grid, const QString& source, int row) = 0;
};

class FavoriteGridView : public RowGridView {
  Q_OBJECT
 public:
  // The mime type of a drag from a favorite grid; its data is the source grid's object name.
  static const char kSourceMime[];

  FavoriteGridView(FavoriteGridHandler& handler, const char* name, int tag, QWidget* parent = nullptr);

  int Tag() const { return m_tag; }
  FavoriteGridModel* GridModel() const { return static_cast<FavoriteGridModel*>(model()); }
  void SetRow(int row);
  void CellAt(const QPoint& viewportPos, int* column, int* row) const;
  QPoint CellCenter(int row, int column) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QString SourceOf(const QDropEvent* event) const;
  void StartDrag();

  FavoriteGridHandler& m_handler;
  int m_tag;
  QPoint m_pressPos;
  bool m_pressed = false;
};
