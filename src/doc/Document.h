// The open document: the channel database with its system settings record, the edit history,
// the path, the kind, the backups this run has kept and the modified state, in one object.
//
// Every change to the database or the settings record goes through Change(): the operation runs,
// and what it changed is recorded as one undo step with one caption. Nothing else records into
// the history or decides whether the document is modified. The window, its actions and the pages
// follow the document's signals:
//
//   key -> page -> Document::Change() -> EditHistory::Record() -> changed / historyChanged /
//   modifiedChanged -> window (title, Undo/Redo, Save) and page frame (refresh after a command)
//
// Qt Core only: the command line and the tests use it without a window.
#pragma once
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "doc/DocumentIO.h"
#include "doc/EditHistory.h"
#include "doc/ReplacedFileBackups.h"

class m_DataBase;

// What a `changed` signal reports.
struct DocumentChange {
  enum class Kind {
    Edit,     // a page changed what it shows and has shown it (source is that page)
    Command,  // a command changed the tables: every page shows them anew
    History,  // undo or redo: `place` is where the change was made
    Opened,   // another file became the document
    Closed,   // no document any more
  };
  Kind kind = Kind::Edit;
  const void* source = nullptr;  // the page or command that made an Edit
  EditContext place;             // History: where the undone or redone change was made
  bool undone = false;           // History: an undo (else a redo)
  QString caption;               // History: the step's caption ("Service Name")
};

// The Undo and Redo commands as the history offers them now.
struct HistoryState {
  bool canUndo = false;
  bool canRedo = false;
  int undoCount = 0;
  int redoCount = 0;
  QString undoText = QStringLiteral("Undo");  // "Undo <caption>"
  QString redoText = QStringLiteral("Redo");
};

class Document : public QObject {
  Q_OBJECT
 public:
  explicit Document(QObject* parent = nullptr);
  ~Document() override;

  // The database of the document. The object stays the same for the document's whole life (an
  // open replaces its contents), so a page may keep a reference to it.
  m_DataBase& Database() { return *m_db; }
  const m_DataBase& Database() const { return *m_db; }

  bool IsOpen() const { return m_open; }
  const std::string& Path() const { return m_path; }
  // 17 for a data file, 4 for a default file.
  uint8_t Kind() const;
  // Unsaved changes: the state differs from the one last opened or saved.
  bool IsModified() const { return m_history.Unsaved(); }
  // The settings record was edited since the file was opened; it stays set after a save, and
  // decides whether a save writes the record rather than the area the file was opened with.
  bool SettingsModified() const { return m_history.SettingsModified(); }
  HistoryState History() const;
  // The files this run has kept as NAME.bak before replacing them.
  ReplacedFileBackups& Backups() { return m_backups; }

  // ---- Files ------------------------------------------------------------------------------
  // Reads `path` once into a fresh database. Only a complete load replaces the open document
  // (database, path, kind, a new history, not modified) and emits Opened; a failure leaves the
  // open document, its path, kind and state exactly as they were.
  DocResult Open(const std::string& path, KindWanted wanted, const std::string& workDir);
  // Saves the document at `path` in its current kind. The first save of the run over an existing
  // file keeps the old file as NAME.bak when `keepBackup` (a backup that cannot be written stops
  // the save). A save makes the saved state the clean point; a failure changes nothing.
  DocResult Save(const std::string& path, const std::string& workDir, bool keepBackup);
  // Saves the document at `path` as a file of kind `kind` (17 data, 4 default), then opens the
  // saved file as the document, so the window shows what was written. A failed save keeps the
  // kind it had.
  DocResult SaveAs(const std::string& path, uint8_t kind, const std::string& workDir, bool keepBackup);
  // No document: the database is cleared, the history forgotten.
  void Close();
  // Reads another file for the list tools and the command line (see ReadDatabaseFile).
  static LoadedDatabase ReadOther(const std::string& path, const std::string& workDir = std::string());

  // ---- Changes ----------------------------------------------------------------------------
  // Runs `operation` (a callable taking no argument) on the open document's database and records
  // what it changed as one undo step named `caption`, then emits the signals. `source` is the page
  // making the change (Kind::Edit) or null for a command after which every page shows the
  // tables anew (Kind::Command). Changes typed into one field (`typingField`) join one step
  // until EndTyping(). Returns what the operation returns. Without an open document nothing runs
  // and a default value is returned.
  template <class Operation>
  auto Change(const std::string& caption, Operation&& operation, const void* source = nullptr,
              const void* typingField = nullptr) -> std::invoke_result_t<Operation>;

  // The entry being typed in a field has ended (the focus left it): the next change is a step of
  // its own.
  void EndTyping();
  // True while the newest step is the open entry of `field`.
  bool IsTyping(const void* field) const { return m_history.IsTyping(field); }
  // A number typed into `field` was refused: the database goes back to what it held before this
  // entry began; the step is dropped. False when no entry of that field was open.
  bool RevertTyping(const void* field);

  // Undo or redo one step; nothing (and no signal) when there is none.
  bool Undo();
  bool Redo();

  // The tab the user works on, kept with each step so that undo can show the page again.
  void SetPlace(int pageTab) { m_pageTab = pageTab; }

  // ---- Receiver transfers -------------------------------------------------------------------
  // The header's default flag, which a download sets for its session (file state, not part of
  // the history).
  void SetDefaultFlag(uint8_t flag);

 Q_SIGNALS:
  void changed(const DocumentChange& change);
  void historyChanged(const HistoryState& state);
  void modifiedChanged(bool modified);
  void pathChanged(const QString& path);
  // The document was written to `path` (a save, or the save of a Save As).
  void saved(const QString& path);

 private:
  EditContext CurrentPlace() const;
  // Records what the operation changed and emits the signals.
  void Commit(const std::string& caption, const void* source, const void* typingField);
  // Emits historyChanged and, when it flipped, modifiedChanged.
  void AnnounceHistory();
  void SetPath(const std::string& path);

  std::unique_ptr<m_DataBase> m_db;
  EditHistory m_history;
  ReplacedFileBackups m_backups;
  std::string m_path;
  bool m_open = false;
  bool m_changing = false;  // inside Change(): a nested change joins the outer one
  bool m_wasModified = false;
  int m_pageTab = -1;
};

template <class Operation>
auto Document::Change(const std::string& caption, Operation&& operation, const void* source,
                      const void* typingField) -> std::invoke_result_t<Operation> {
  using Result = std::invoke_result_t<Operation>;
  if (!m_open) {
    if constexpr (std::is_void_v<Result>)
      return;
    else
      return Result{};
  }
  if (m_changing) return std::forward<Operation>(operation)();
  m_changing = true;
  struct Done {
    Document* d;
    const std::string& caption;
    const void* source;
    const void* field;
    ~Done() {
      d->m_changing = false;
      d->Commit(caption, source, field);
    }
  } done{this, caption, source, typingField};
  return std::forward<Operation>(operation)();
}
