// The optimiser: removes the transponders no service uses and merges transponders that describe
// the same carrier.
#include <algorithm>
#include <cstdlib>

#include "db/M_database.h"
#include "db/TransponderOptimizer.h"

namespace {
int TextValue(const std::string& text) { return std::atoi(text.c_str()); }
}  // namespace

OptimizeResult TransponderOptimizer::Run(const OptimizeOptions& options) {
  OptimizeResult result;
  if (options.unusedTp) result.unusedDeleted = RemoveUnusedTransponders();
  if (options.multipleTp)
    result.multipleMerged = RemoveMultipleTransponders(m_db.GetSelectedSatellite(), options);
  // Services may have been deleted or moved to another transponder.
  m_db.BuildServiceView();
  return result;
}

std::string TransponderOptimizer::Report(const OptimizeResult& result) {
  return "Multiple Transponder deleted : " + std::to_string(result.multipleMerged) +
         "\n\nUnused Transponder deleted   : " + std::to_string(result.unusedDeleted);
}

bool TransponderOptimizer::IsTransponderReferenced(int slot) const {
  // Satellite and terrestrial services number their transponders in tables of their own, so only
  // a service of the view's delivery kind can use a transponder of the view.
  const int delivery = m_db.GetViewDelivery();
  const std::vector<int>& used = m_db.UsedServiceSlots();
  return std::any_of(used.begin(), used.end(), [&](int s) {
    return m_db.GetServiceTransponder(s) == slot && m_db.GetServiceDelivery(s) == delivery;
  });
}

void TransponderOptimizer::MarkUnusedTransponders() {
  m_db.UnselectAllTransponders();
  for (int p = 1; p <= m_db.GetTransponderViewCount(); ++p) {
    const int tp = m_db.GetTransponderViewEntry(p);
    if (!IsTransponderReferenced(tp)) m_db.SetTransponderMark(tp, true);
  }
}

int TransponderOptimizer::RemoveUnusedTransponders() {
  MarkUnusedTransponders();
  const int n = m_db.CountMarkedTransponders();
  if (n > 0) m_db.DeleteMarkedTransponders();
  return n;
}

bool TransponderOptimizer::SameCarrier(int a, int fa, int b, const OptimizeOptions& options) const {
  const int tol = options.multipleTpFreq ? 1 : 0;
  const int fb = TextValue(m_db.GetTransponderFrequencyText(b));
  if (std::abs(fb - fa) > tol) return false;
  if (options.sameSymbolRate && m_db.GetTransponderSymbolRateText(a) != m_db.GetTransponderSymbolRateText(b))
    return false;
  if (options.samePolarity && m_db.GetTransponderPolarity(a) != m_db.GetTransponderPolarity(b)) return false;
  return !options.sameFec || m_db.GetTransponderFec(a) == m_db.GetTransponderFec(b);
}

int TransponderOptimizer::RemoveMultipleTransponders(int satellite, const OptimizeOptions& options) {
  std::vector<int> candidates;
  if (satellite >= 0 && satellite < dblayout::kSatelliteCount)
    for (int t : m_db.UsedTransponderSlots())
      if (m_db.GetTransponderSatellite(t) == satellite) candidates.push_back(t);
  // Every pair within the tolerance is merged, whichever of the two has the lower slot: a
  // candidate that outlives a merge is compared with the rest as well.
  int merges = 0;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const int a = candidates[i];
    const int fa = TextValue(m_db.GetTransponderFrequencyText(a));
    for (size_t j = i + 1; j < candidates.size();) {
      const int b = candidates[j];
      if (!SameCarrier(a, fa, b, options)) {
        ++j;
        continue;
      }
      ++merges;
      if (MergeTransponders(a, b) == a) break;
      candidates.erase(candidates.begin() + static_cast<long>(j));
    }
  }
  if (merges > 0) m_db.BuildTransponderView();
  return merges;
}

int TransponderOptimizer::MergeTransponders(int a, int b) {
  const int na = m_db.CountTransponderServices(a);
  if (na == 0) {
    m_db.DeleteTransponder(a, false);
    return a;
  }
  const int nb = m_db.CountTransponderServices(b);
  if (nb == 0) {
    m_db.DeleteTransponder(b, false);
    return b;
  }
  const int victim = na >= nb ? a : b;
  const int keeper = na >= nb ? b : a;
  m_db.DeleteTransponder(victim, false);
  for (int s : m_db.ServicesOnTransponder(victim, false)) {
    if (ServiceIdExistsOnTransponder(keeper, TextValue(m_db.GetServiceIdText(s))))
      m_db.DeleteService(s);
    else
      m_db.SetServiceTransponder(s, keeper);
  }
  return victim;
}

bool TransponderOptimizer::ServiceIdExistsOnTransponder(int transponder, int serviceId,
                                                        bool terrestrial) const {
  for (int s : m_db.ServiceOrder())
    if (m_db.GetServiceTransponder(s) == transponder &&
        (m_db.GetServiceDelivery(s) == DELIVERY_TERRESTRIAL) == terrestrial &&
        TextValue(m_db.GetServiceIdText(s)) == serviceId)
      return true;
  return false;
}
