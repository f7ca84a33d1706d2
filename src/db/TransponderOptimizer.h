// The optimiser: removes the transponders no service uses and merges transponders of one
// satellite that describe the same carrier.
#pragma once
#include <string>

class m_DataBase;

// The option values that steer the optimiser.
struct OptimizeOptions {
  bool multipleTp = false;      // run the multiple pass
  bool multipleTpFreq = false;  // 1 MHz frequency tolerance
  bool unusedTp = false;        // run the unused pass
  bool sameSymbolRate = false;
  bool samePolarity = false;
  bool sameFec = false;
};

struct OptimizeResult {
  int unusedDeleted = 0;
  int multipleMerged = 0;
};

class TransponderOptimizer {
 public:
  explicit TransponderOptimizer(m_DataBase& db) : m_db(db) {}

  // Both passes as the options ask, on the transponder view and the selected satellite; the
  // service view is rebuilt afterwards.
  OptimizeResult Run(const OptimizeOptions& options);
  // The text of the result box.
  static std::string Report(const OptimizeResult& result);

  // The unused pass: deletes the view's transponders that no used service of the view's delivery
  // kind refers to.
  int RemoveUnusedTransponders();
  void MarkUnusedTransponders();
  bool IsTransponderReferenced(int slot) const;

  // The multiple pass over one satellite's transponders; returns the number of merges.
  int RemoveMultipleTransponders(int satellite, const OptimizeOptions& options);
  // Deletes one of the two and moves its services to the other; returns the slot deleted.
  int MergeTransponders(int a, int b);
  // Services of the satellite table (or, with terrestrial set, of the terrestrial table) only.
  bool ServiceIdExistsOnTransponder(int transponder, int serviceId, bool terrestrial = false) const;

 private:
  // b describes the carrier of a (whose frequency is fa): b's frequency lies within the tolerance of
  // fa, above or below, and the fields the options name are equal.
  bool SameCarrier(int a, int fa, int b, const OptimizeOptions& options) const;

  m_DataBase& m_db;
};
