// The Favorite page's construction, fills, paging and name edits. The grids' mouse handling and
// drops are in FavoritePageDrop.cpp.
#include "ui/FavoritePage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/UserDialogs.h"
#include "db/M_database.h"
#include "db/RecordLatin1.h"
#include "files/PartitionMaps.h"
#include "ui/FavoriteGridModel.h"
#include "ui/GridCellDelegate.h"

namespace {
// The head of the names' column; its spaces place the words in the column.
QString ListCaption() {
  //: Head of a list of services; the spaces place it in its column and may be changed
  return FavoritePage::tr("      Service    List");
}

QString DragHint(bool languageMode) {
  //: Status bar hint; the & is a plain ampersand, not a shortcut key
  if (languageMode) return FavoritePage::tr("Use Drag&Drop to set the language.");
  //: Status bar hint; the & is a plain ampersand, not a shortcut key
  return FavoritePage::tr("Use Drag&Drop to set the favorite.");
}

// The page button shows the page it is on, of the eight pages of four favorite groups.
QString NextPageCaption(int page) {
  if (page == 8) return FavoritePage::tr("Previous Page (%1/%2)").arg(8).arg(8);
  return FavoritePage::tr("Next Page (%1/%2)").arg(page).arg(8);
}
}  // namespace

FavoritePage::FavoritePage(PageHost& form) : PageBase(form, PageTab::Favorite) {
  setObjectName("P_Fav");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  auto* left = new QWidget(this);
  left->setObjectName("P_FavService");
  left->setFixedWidth(200);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  m_XSG_FavSer = MakeGrid("XSG_FavSer", ListCaption(), left);
  leftLayout->addWidget(m_XSG_FavSer);
  layout->addWidget(left);

  auto* right = new QWidget(this);
  right->setObjectName("P_FavGroups");
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QHBoxLayout;
  m_SB_NextPage = new QToolButton(right);
  m_SB_NextPage->setObjectName("SB_NextPage");
  m_SB_NextPage->setText(tr("Next Page"));
  //: Tool tip: shows the next four favorite groups
  m_SB_NextPage->setToolTip(tr("Next Favorite"));
  connect(m_SB_NextPage, &QToolButton::clicked, this, &FavoritePage::SB_NextPageClick);
  bar->addWidget(m_SB_NextPage);
  // Kept hidden: the language-service switch has no function of its own (so its texts are not
  // offered for translation).
  auto* langPanel = new QWidget(right);
  langPanel->setObjectName("P_LangService");
  auto* langLayout = new QHBoxLayout(langPanel);
  for (const char* name : {"SB_LangState", "SB_SwitchFavLang"}) {
    auto* b = new QToolButton(langPanel);
    b->setObjectName(name);
    langLayout->addWidget(b);
    m_SB_SwitchFavLang = b;  // the last one
  }
  langPanel->hide();
  bar->addWidget(langPanel);
  bar->addStretch(1);
  rightLayout->addLayout(bar);

  auto* groups = new QHBoxLayout;
  for (int tag = 1; tag <= 4; ++tag) {
    auto* column = new QVBoxLayout;
    auto* edit = new QLineEdit(right);
    edit->setObjectName(QStringLiteral("E_Fav%1").arg(tag));
    edit->setProperty("tag", tag);
    // The name field holds 15 characters and its terminating NUL.
    edit->setMaxLength(15);
    //: Shown in a favorite group's name field before a file is open
    edit->setText(tr("Favorite name"));
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, tag] { E_Fav1KeyUp(tag); });
    m_E_Fav[static_cast<size_t>(tag - 1)] = edit;
    const QByteArray name = QStringLiteral("XSG_Fav%1").arg(tag).toLatin1();
    PageGridView* grid = MakeGrid(name.constData(), tag == 4 ? tr("Service List") : ListCaption(), right);
    m_XSG_Fav[static_cast<size_t>(tag - 1)] = grid;
    column->addWidget(edit);
    column->addWidget(grid, 1);
    groups->addLayout(column, 1);
  }
  rightLayout->addLayout(groups, 1);
  layout->addWidget(right, 1);
  BuildContextMenu();
  // The drag-and-drop hint belongs to this page: it goes when another page is shown or the
  // document is closed (a hint the user has since replaced is left alone).
  connect(form.PageControl(), &QTabWidget::currentChanged, this, [this](int tab) {
    if (TabAt(tab) != PageTab::Favorite) ClearDragHint();
  });
}

void FavoritePage::BuildContextMenu() {
  m_PM_Fav = new QMenu(this);
  m_PM_Fav->setObjectName("PM_Fav");
  //: Context menu item: takes the services out of the favorite group
  QAction* del = m_PM_Fav->addAction(tr("Del"));
  del->setObjectName("PM_FavDel");
  connect(del, &QAction::triggered, this, [this] { PM_FavDelClick(m_menuGrid); });
  const char* const captions[] = {QT_TR_NOOP("Select All"), QT_TR_NOOP("Unselect All"),
                                  //: Inverts the marks of the group's services
                                  QT_TR_NOOP("Select Others")};
  for (int command = 0; command < 3; ++command) {
    QAction* item = m_PM_Fav->addAction(tr(captions[command]));
    item->setObjectName(QStringLiteral("PM_FavSelect%1").arg(command));
    connect(item, &QAction::triggered, this, [this, command] { PM_FavSelectClick(m_menuGrid, command); });
  }
  for (PageGridView* grid : m_XSG_Fav) {
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this, [this, grid](const QPoint& at) {
      if (!Loaded() || LanguageMode() || GroupOfTag(TagOf(grid)) < 0) return;
      m_menuGrid = grid;
      m_PM_Fav->popup(grid->viewport()->mapToGlobal(at));
    });
  }
}

PageGridView* FavoritePage::MakeGrid(const char* name, const QString& listCaption, QWidget* parent) {
  auto* grid = new PageGridView(*this, name, parent);
  grid->SetRangeSelect(true);
  grid->SetRowKeepsColumn(false);
  grid->horizontalHeader()->setSectionsClickable(false);
  auto* model = new FavoriteGridModel(m_db, listCaption, grid);
  grid->setModel(model);
  grid->setItemDelegate(new GridCellDelegate(
      [this, model](int row) { return m_db.IsServiceMarked(model->ServiceAtRow(row)); }, {}, grid));
  grid->SetColumnWidths({40, 330}, {{1, 0}});  // the names take the width of the list
  return grid;
}

bool FavoritePage::LanguageMode() const { return LanguageGroupsShown(m_db); }

void FavoritePage::Warn(const QString& text) {
  m_form.Dialogs().Notify(NoticeStyle{NoticeKind::Warning, ButtonSet::Ok}, text.toStdString());
}

int FavoritePage::PageCount() const {
  if (LanguageMode()) return 5;
  return files::kBuildModel == files::ReceiverModel::STi710X ? 8 : 2;
}

int FavoritePage::GroupOfTag(int tag) const {
  if (tag < 1 || tag > 4) return -1;
  const int group = 4 * (m_page - 1) + (tag - 1);
  if (LanguageMode()) return group < kLanguageGroupCount ? group : -1;
  return group < dblayout::kFavoriteGroupCount ? group : -1;
}

// The receiver's own names of its language groups: like the language names of the System page,
// they are not translated.
QString FavoritePage::LanguageGroupName(int group) {
  static const char* const kNames[kLanguageGroupCount] = {
      "English", "French", "Turkish", "Russian", "Arabic",  "Persian", "Hungarian", "Indonesia", "Greek",
      "Albania", "Polish", "Ukraine", "German",  "Italian", "Spanish", "Czech",     "Portuguese"};
  return group >= 0 && group < kLanguageGroupCount ? QString::fromLatin1(kNames[group]) : QString();
}

// ---- Fills -----------------------------------------------------------------------------------

void FavoritePage::RefreshFavoritePage() {
  if (!Loaded()) return;
  m_page = 1;
  const bool language = LanguageMode();
  if (!language) m_SB_NextPage->setText(NextPageCaption(1));
  if (m_db.FileKind() == 4) {
    QToolButton* sw = m_SB_SwitchFavLang;
    sw->setText(language ? "Language Setvice" : "Favorite Setvice");
    sw->setToolTip(language ? "Go to Favorite manage" : "Go to Language setvice manage");
  }
  FillFavoriteServiceList();
  FillFavoriteGroups();
  m_XSG_FavSer->SetRow(1);
  if (language) m_currentLanguageGroup = 0;
  m_form.ShowStatus(DragHint(language));
}

void FavoritePage::FillFavoriteServiceList() {
  m_db.SetViewMode(VIEW_ALL);
  m_db.BuildServiceView();
  ModelOf(m_XSG_FavSer)->FillFromServiceView();
}

void FavoritePage::FillFavoriteGroups() {
  for (QLineEdit* edit : m_E_Fav) {
    const QSignalBlocker block(edit);
    edit->clear();
  }
  const bool language = LanguageMode();
  for (int tag = 1; tag <= 4; ++tag) {
    const int group = GroupOfTag(tag);
    QLineEdit* edit = NameEdit(tag);
    PageGridView* grid = GroupGrid(tag);
    const bool shown = group >= 0;
    edit->setEnabled(shown);
    grid->setEnabled(shown);
    // Language names are fixed: the file has no field that would keep a new one.
    edit->setReadOnly(language);
    if (!shown) {
      ModelOf(grid)->Clear();
      continue;
    }
    const QSignalBlocker block(edit);
    if (language) {
      edit->setText(LanguageGroupName(group));
      ModelOf(grid)->Clear();  // the database holds no services for a language group
    } else {
      edit->setText(FromRecord(m_db.GetFavoriteGroupName(group)));
      FillFavoriteGroupGrid(1u << group);
    }
  }
}

void FavoritePage::ShowGroupView(uint32_t bit) {
  m_db.SetViewMode(VIEW_FAVORITE);
  m_db.SetViewFavoriteMask(bit);
  m_db.BuildFavoriteServiceView(bit);
}

void FavoritePage::FillFavoriteGroupGrid(uint32_t bit) {
  const int group = m_db.FavoriteGroupOfBit(bit);
  if (group < 0) return;
  PageGridView* grid = GroupGrid(group % 4 + 1);
  ShowGroupView(bit);
  ModelOf(grid)->FillFromServiceView();
}

void FavoritePage::SB_NextPageClick() {
  if (!Loaded()) return;
  if (m_page < PageCount())
    ++m_page;
  else
    m_page = 1;
  m_SB_NextPage->setText(NextPageCaption(m_page));
  FillFavoriteGroups();
}

// ---- Name edits ------------------------------------------------------------------------------

bool FavoritePage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
    const int tag = watched->property("tag").toInt();
    if (tag >= 1 && tag <= 4 && watched == NameEdit(tag)) E_Fav1KeyUp(tag);
  }
  return QWidget::eventFilter(watched, event);
}

void FavoritePage::E_Fav1KeyUp(int tag) {
  if (!Loaded() || LanguageMode()) return;
  const int group = GroupOfTag(tag);
  if (group < 0) return;
  const std::string text = ToRecord(NameEdit(tag)->text());
  if (text == m_db.GetFavoriteGroupName(group)) return;  // nothing typed
  Edit(
      tr("Favorite Name", "undo step").toStdString(),
      [&] { return m_db.SetFavoriteGroupName(1u << group, text); }, NameEdit(tag));
}

// ---- Window switches -------------------------------------------------------------------------

void FavoritePage::AfterListKindChange() {
  if (!Loaded()) return;
  FillFavoriteServiceList();
  FillFavoriteGroups();
  m_db.SetCurrentService(ModelOf(m_XSG_FavSer)->ServiceAtRow(m_XSG_FavSer->Row()));
}

void FavoritePage::AfterDeliveryChange() {
  if (!Loaded()) return;
  m_page = 1;
  if (!LanguageMode()) m_SB_NextPage->setText(NextPageCaption(1));
  FillFavoriteServiceList();
  FillFavoriteGroups();
  m_XSG_FavSer->SetRow(1);
}

void FavoritePage::ClearDragHint() {
  const QString hint = m_form.StatusText();
  if (hint == DragHint(false) || hint == DragHint(true)) m_form.ShowStatus(QString());
}

void FavoritePage::OnEditorReset() {
  ClearDragHint();
  m_page = 1;
  m_lastColumn = m_lastRow = -1;
  m_SB_NextPage->setText(NextPageCaption(1));
  ModelOf(m_XSG_FavSer)->Clear();
  for (PageGridView* grid : m_XSG_Fav) ModelOf(grid)->Clear();
}
